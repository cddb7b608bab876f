#pragma once

#include <atomic>

namespace DSP {

/// A heap object that counts its holders, starting with its creator, and deletes itself after the last.
class CReferencedObject {
public:
    virtual ~CReferencedObject() = default;

    /// [any]
    virtual void addRef() { references.fetch_add(1, std::memory_order_relaxed); }

    /// [any] Returns 1 if that was the last reference and the object is gone, else 0.
    virtual int release() {
        if (references.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return 0;
        delete this;
        return 1;
    }

private:
    std::atomic<int> references{1};
};

}  // namespace DSP
