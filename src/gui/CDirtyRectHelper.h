#pragma once

#include "gui/CRect.h"

#include <vector>

namespace Moxel {

/// A list of rectangles with a fixed capacity: adding never allocates.
class CDirtyRectHelper {
public:
    static constexpr int kDefaultCapacity = 64;

    /// Growing discards the content.
    void reserve(int capacity);
    void clear() { count = 0; }
    int getCount() const { return count; }
    bool isFull() const { return count >= static_cast<int>(items.size()); }
    /// Does nothing when the list is full.
    void add(const CRect& rect);
    void copyFrom(const CDirtyRectHelper& other);
    /// All zero beyond the count.
    CRect operator[](int index) const { return index >= 0 && index < count ? begin()[index] : CRect{}; }

    const CRect* begin() const { return items.data(); }
    const CRect* end() const { return items.data() + count; }

private:
    std::vector<CRect> items = std::vector<CRect>(kDefaultCapacity);
    int count = 0;
};

}  // namespace Moxel
