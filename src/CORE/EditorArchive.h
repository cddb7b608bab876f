#pragma once

#include "CORE/Bytes.h"

namespace Resources {

/// [any] The archive of the editor's bitmaps and the factory presets ("presets/<name>.fxPreset"). Each deliverable
/// defines it, with `yox_resources(... ACCESSOR editorArchive ...)`.
Core::ByteSpan editorArchive();

}  // namespace Resources
