#pragma once

#include "platform/vst3/Interfaces.h"

#include <memory>

namespace Vst3 {

struct Releaser {
    template <class Counted>
    void operator()(Counted* object) const {
        object->release();
    }
};

/// Owns one reference.
template <class Counted>
using Ref = std::unique_ptr<Counted, Releaser>;

/// Takes a reference of its own to a borrowed pointer, which may be null.
template <class Counted>
Ref<Counted> share(Counted* borrowed) {
    if (borrowed)
        borrowed->addRef();
    return Ref<Counted>(borrowed);
}

/// Null when there is no object or it lacks the interface.
template <class Interface>
Ref<Interface> query(FUnknown* object) {
    void* found = nullptr;
    if (!object || object->queryInterface(&Interface::iid, &found) != kResultOk)
        return nullptr;
    return Ref<Interface>(static_cast<Interface*>(found));
}

}  // namespace Vst3
