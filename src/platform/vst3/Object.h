#pragma once

#include "platform/vst3/Interfaces.h"

#include <atomic>
#include <new>
#include <type_traits>

namespace Vst3 {

/// Implements FUnknown for an object with the given interfaces. It is created with `new`, holding one reference.
template <class... Interfaces>
class Object : public Interfaces... {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// [any] FUnknown, which every interface extends, is always answered through the first.
    Result queryInterface(const Uid* interfaceId, void** object) override {
        if (!interfaceId || !object)
            return kInvalidArgument;
        if (!(... || (*object = find<Interfaces>(this, *interfaceId))))
            return kNoInterface;
        addRef();
        return kResultOk;
    }

    /// [any]
    uint32_t addRef() override { return ++references; }

    /// [any]
    uint32_t release() override {
        const uint32_t remaining = --references;
        if (remaining == 0)
            delete this;
        return remaining;
    }

protected:
    // Declared here, it follows the interfaces' slots instead of shifting them.
    virtual ~Object() = default;

private:
    template <class Interface>
    static void* find(Interface* candidate, const Uid& id) {
        if (id == Interface::iid)
            return candidate;
        if constexpr (std::is_same_v<Interface, FUnknown>)
            return nullptr;
        else
            return find<typename Interface::Extends>(candidate, id);
    }

    std::atomic<uint32_t> references{1};
};

/// Runs a call that answers a Result, so that no exception reaches the host.
template <class Call>
Result guarded(Call call) noexcept {
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return kInternalError;
    }
}

}  // namespace Vst3
