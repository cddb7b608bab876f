#pragma once

#include <cstdint>

namespace Moxel {

/// The toolkit's `VirtualKey` for a Windows virtual-key code; kKeyNone for letters and most digits.
std::uint8_t translateVirtualKey(std::uintptr_t windowsKey);

}  // namespace Moxel
