#pragma once

#include "gui/CDragContainer.h"

#include <windows.h>

#include <objidl.h>
#include <wrl/client.h>

namespace Moxel {

/// [gui] The files or the text of an OLE data object, which may be null.
class CDragContainerWin32 final : public CDragContainer {
public:
    explicit CDragContainerWin32(IDataObject* dragged);

    Type getType() const override { return type; }
    std::int32_t getCount() const override { return count; }

private:
    std::optional<std::string> readItem(std::int32_t index) const override;

    Microsoft::WRL::ComPtr<IDataObject> data;
    Type type = Type::Error;
    std::int32_t count = 0;
};

}  // namespace Moxel
