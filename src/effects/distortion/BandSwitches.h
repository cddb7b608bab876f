#pragma once

#include <cstdint>

/// The mute and solo switches of three bands, and how each moves the others. Only the mutes are heard: a solo works by
/// muting the rest. Small enough to be exchanged atomically.
struct alignas(2) BandSwitches {
    enum class Kind { Mute, Solo };

    std::uint8_t mutes = 0;  ///< bit 0 is the lowest band
    std::uint8_t solos = 0;

    bool isOn(Kind kind, int band) const { return ((kind == Kind::Mute ? mutes : solos) >> band & 1) != 0; }

    /// Sets one switch alone, as a stored state does.
    void store(Kind kind, int band, bool on);

    /// Sets one switch as a user does, with what follows for the others. Nothing follows if it stood there already.
    void operate(Kind kind, int band, bool on);

    bool operator==(const BandSwitches&) const = default;
};
