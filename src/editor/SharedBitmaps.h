#pragma once

#include <vector>

namespace Moxel {

class CBitmap;

/// One editor's share in the bitmaps of the deliverable's archive. Each is decoded once for the whole process, and
/// freed when the last editor that asked for it is gone. Editors on different threads may come and go at once.
class SharedBitmaps {
public:
    SharedBitmaps() = default;
    SharedBitmaps(const SharedBitmaps& other);
    SharedBitmaps& operator=(const SharedBitmaps&) = delete;
    ~SharedBitmaps();

    /// Lasts as long as this object. Never null: a bitmap that can't be loaded is empty.
    CBitmap* get(const char* name);

private:
    struct Slot;

    static std::vector<Slot*>& allSlots();
    static void releaseSharedBitmap(Slot* slot);

    std::vector<Slot*> held;
};

}  // namespace Moxel
