#pragma once

/// A recursive lock that lives on the heap. Prefer `Core::CriticalSection`, which creates and destroys it.
struct CriticalSectionHandle {
    void* section = nullptr;
};

void criticalSectionCreate(CriticalSectionHandle& handle);
/// The lock must be neither held nor waited for.
void criticalSectionDestroy(CriticalSectionHandle& handle);
/// [any] Waits as long as needed. The owning thread may enter again, and must leave as often.
void criticalSectionEnter(const CriticalSectionHandle& handle);
/// [any] Enters and answers true unless another thread holds the lock. Never waits.
bool criticalSectionTryEnter(const CriticalSectionHandle& handle);
/// [any]
void criticalSectionLeave(const CriticalSectionHandle& handle);

namespace Core {

/// A lock that exists as long as its owner.
class CriticalSection : public CriticalSectionHandle {
public:
    CriticalSection() { criticalSectionCreate(*this); }
    ~CriticalSection() { criticalSectionDestroy(*this); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
};

/// Holds a lock until the end of the scope.
class [[nodiscard]] ScopedLock {
public:
    explicit ScopedLock(const CriticalSectionHandle& lock) : handle(lock) { criticalSectionEnter(handle); }
    ~ScopedLock() { criticalSectionLeave(handle); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    CriticalSectionHandle handle;
};

/// Holds a lock until the end of the scope if it was free: `if (Core::ScopedTryLock held{lock}) { ... }`.
class [[nodiscard]] ScopedTryLock {
public:
    explicit ScopedTryLock(const CriticalSectionHandle& lock) : handle(lock), entered(criticalSectionTryEnter(lock)) {}
    ~ScopedTryLock() {
        if (entered)
            criticalSectionLeave(handle);
    }
    ScopedTryLock(const ScopedTryLock&) = delete;
    ScopedTryLock& operator=(const ScopedTryLock&) = delete;

    explicit operator bool() const { return entered; }

private:
    CriticalSectionHandle handle;
    bool entered;
};

}  // namespace Core
