/*
 * The vector's size is the capacity and the count marks the part in use; copying takes over the
 * other list's capacity only if it is larger.
 */
#include "gui/CDirtyRectHelper.h"

namespace Moxel {

void CDirtyRectHelper::reserve(int capacity) {
    if (capacity <= std::ssize(items))
        return;
    items.assign(capacity, CRect{});
    count = 0;
}

void CDirtyRectHelper::add(const CRect& rect) {
    if (!isFull())
        items[count++] = rect;
}

void CDirtyRectHelper::copyFrom(const CDirtyRectHelper& other) {
    reserve(static_cast<int>(other.items.size()));
    std::copy(other.begin(), other.end(), items.begin());
    count = other.count;
}

}  // namespace Moxel
