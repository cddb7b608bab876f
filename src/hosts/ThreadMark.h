#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace Nerra {

/// A flag that each thread has for itself. Unlike a `thread_local` it belongs to one instance, so that a host may
/// link the parameters of two, and it never allocates.
class ThreadMark {
public:
    /// [any] Sets the calling thread's flag while it lives.
    class Scope {
    public:
        explicit Scope(ThreadMark& mark);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::atomic<uint32_t>* slot = nullptr;
    };

    /// [any]
    bool isSet() const;

private:
    static constexpr uint32_t kNoThread = 0;
    // Far more than ever change one instance at the same moment. A thread beyond these just goes unmarked.
    static constexpr size_t kMostThreads = 16;

    std::array<std::atomic<uint32_t>, kMostThreads> threads{};
};

}  // namespace Nerra
