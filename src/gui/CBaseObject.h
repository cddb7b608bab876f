#pragma once

#include <atomic>
#include <cstdint>

namespace Moxel {

class CBaseObject;

class IMessageResponder {
public:
    /// Messages are global constants and are compared by address, not by text.
    virtual int notify(CBaseObject* sender, const char* message) = 0;

protected:
    ~IMessageResponder() = default;
};

/// Base of the toolkit's shared objects. A new object has one reference, which belongs to its creator.
class CBaseObject : public IMessageResponder {
public:
    CBaseObject() = default;
    CBaseObject(const CBaseObject&) : IMessageResponder() {}
    CBaseObject& operator=(const CBaseObject&) = delete;
    virtual ~CBaseObject() = default;

    int notify(CBaseObject*, const char*) override { return 0; }

    /// [any] Adds a reference.
    void remember();
    /// [any] Drops a reference, and deletes the object with the last one.
    void forget();
    std::int32_t getReferenceCount() const { return references.load(std::memory_order_relaxed); }

private:
    std::atomic<std::int32_t> references{1};
};

}  // namespace Moxel
