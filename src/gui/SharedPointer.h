#pragma once

#include <utility>

namespace Moxel {

/// Holds one reference to a `CBaseObject`. Made from a plain pointer it takes a reference of its own; `adopt` and
/// `makeShared` take over the creator's.
template <class T>
class SharedPointer {
public:
    constexpr SharedPointer() = default;
    SharedPointer(T* shared) : object(shared) {
        if (object)
            object->remember();
    }
    SharedPointer(const SharedPointer& other) : SharedPointer(other.object) {}
    SharedPointer(SharedPointer&& other) noexcept : object(other.release()) {}
    ~SharedPointer() {
        if (object)
            object->forget();
    }
    SharedPointer& operator=(SharedPointer other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    static SharedPointer adopt(T* owned) {
        SharedPointer pointer;
        pointer.object = owned;
        return pointer;
    }
    /// Hands the reference to the caller.
    T* release() { return std::exchange(object, nullptr); }

    T* get() const { return object; }
    T* operator->() const { return object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

template <class T, class... Arguments>
SharedPointer<T> makeShared(Arguments&&... arguments) {
    return SharedPointer<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace Moxel
