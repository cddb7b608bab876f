/*
 * Keeps the reference count with atomic operations.
 */
#include "gui/CBaseObject.h"

namespace Moxel {

void CBaseObject::remember() {
    references.fetch_add(1, std::memory_order_relaxed);
}

void CBaseObject::forget() {
    // Acquire and release order other threads' last writes before the deletion.
    if (references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

}  // namespace Moxel
