/*
 * Keeps a process-wide list of decoded bitmaps, one slot for each name, with a count of the
 * objects that hold it. Lookups, copies and destruction change the list and the counts under one
 * lock. An object remembers its slots in held, and a slot whose count falls to zero is removed and
 * deleted.
 */
#include "editor/SharedBitmaps.h"

#include "CORE/CriticalSection.h"
#include "CORE/EditorArchive.h"
#include "CORE/ResourceArchive.h"
#include "gui/CBitmap.h"
#include "gui/SharedPointer.h"

#include <algorithm>
#include <string>

namespace Moxel {

struct SharedBitmaps::Slot {
    std::string name;
    SharedPointer<CBitmap> bitmap;
    int users = 0;
};

namespace {

Core::CriticalSection& slotLock() {
    static Core::CriticalSection lock;
    return lock;
}

SharedPointer<CBitmap> loadBitmap(const char* name) {
    const ResourceArchive::Scope archive(Resources::editorArchive());
    return makeShared<CBitmap>(name);
}

}  // namespace

SharedBitmaps::SharedBitmaps(const SharedBitmaps& other) : held(other.held) {
    const Core::ScopedLock locked(slotLock());
    for (Slot* slot : held)
        ++slot->users;
}

SharedBitmaps::~SharedBitmaps() {
    const Core::ScopedLock locked(slotLock());
    for (Slot* slot : held)
        releaseSharedBitmap(slot);
}

CBitmap* SharedBitmaps::get(const char* name) {
    const Core::ScopedLock locked(slotLock());
    std::vector<Slot*>& slots = allSlots();
    const auto found = std::ranges::find(slots, name, &Slot::name);
    Slot* slot = found != slots.end() ? *found : slots.emplace_back(new Slot{name, loadBitmap(name)});
    // An object counts once per slot however often it asks, which matches the single decrement in
    // its destructor; a new slot goes from 0 to 1 here.
    if (std::ranges::find(held, slot) == held.end()) {
        held.push_back(slot);
        ++slot->users;
    }
    return slot->bitmap;
}

std::vector<SharedBitmaps::Slot*>& SharedBitmaps::allSlots() {
    static std::vector<Slot*> slots;
    return slots;
}

// The caller must hold slotLock.
void SharedBitmaps::releaseSharedBitmap(Slot* slot) {
    if (--slot->users > 0)
        return;
    std::erase(allSlots(), slot);
    delete slot;
}

}  // namespace Moxel
