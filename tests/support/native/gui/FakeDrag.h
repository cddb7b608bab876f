#pragma once

#include "gui/CDragContainer.h"

#include <vector>

namespace Moxel {

/// Files or a text to hand to the drag operations of a frame.
class FakeDrag : public CDragContainer {
public:
    FakeDrag(Type itemType, std::vector<std::string> dragged) : type(itemType), items(std::move(dragged)) {}

    Type getType() const override { return type; }
    std::int32_t getCount() const override { return static_cast<std::int32_t>(items.size()); }

private:
    std::optional<std::string> readItem(std::int32_t index) const override { return items[index]; }

    Type type;
    std::vector<std::string> items;
};

}  // namespace Moxel
