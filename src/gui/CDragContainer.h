#pragma once

#include "gui/CBaseObject.h"

#include <optional>
#include <string>

namespace Moxel {

/// [gui] What is being dragged over a frame, handed out one item at a time.
class CDragContainer : public CBaseObject {
public:
    enum class Type : std::int32_t { Error = -2, Other = -1, File = 0, Text = 1 };

    /// All items of a drag are of one type.
    virtual Type getType() const = 0;
    virtual std::int32_t getCount() const = 0;

    /// Null when there is none. A file is its UTF-8 path, with a shortcut resolved. The item lasts until the next call.
    const char* first(std::int32_t& size, Type& type) {
        nextIndex = 0;
        return next(size, type);
    }
    const char* next(std::int32_t& size, Type& type) {
        type = getType();
        item = nextIndex < getCount() ? readItem(nextIndex++) : std::nullopt;
        size = item ? static_cast<std::int32_t>(item->size()) : 0;
        return item ? item->c_str() : nullptr;
    }

private:
    virtual std::optional<std::string> readItem(std::int32_t index) const = 0;

    std::int32_t nextIndex = 0;
    std::optional<std::string> item;
};

}  // namespace Moxel
