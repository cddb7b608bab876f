#pragma once

#include "platform/aax/Interfaces.h"

#include <atomic>
#include <memory>

namespace Aax {

inline constinit std::atomic<int32_t> liveObjects{0};

/// Counts the references to an object that is made with `new`, and the object among the library's live ones.
template <class Interface>
class Object : public Interface {
public:
    Object() { ++liveObjects; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void AddRef() final { ++references; }

    void Release() final {
        if (--references == 0)
            delete this;
    }

protected:
    virtual ~Object() { --liveObjects; }

private:
    std::atomic<int32_t> references{1};
};

struct Releaser {
    void operator()(IObject* object) const { object->Release(); }
};

/// Owns one reference.
template <class Interface>
using Ref = std::unique_ptr<Interface, Releaser>;

}  // namespace Aax
