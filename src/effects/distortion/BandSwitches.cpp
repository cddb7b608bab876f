/*
 * Changes one switch in a pair of bit masks through store(), and lets operate() move the other
 * switches along with it.
 */
#include "effects/distortion/BandSwitches.h"

#include <bit>

namespace {

constexpr std::uint8_t kAllBands = 0b111;

}  // namespace

void BandSwitches::store(Kind kind, int band, bool on) {
    std::uint8_t& bits = kind == Kind::Mute ? mutes : solos;
    bits = static_cast<std::uint8_t>(on ? bits | 1 << band : bits & ~(1 << band));
}

void BandSwitches::operate(Kind kind, int band, bool on) {
    if (isOn(kind, band) == on)
        return;

    const int soloCount = std::popcount(solos);
    if (kind == Kind::Mute) {
        store(Kind::Mute, band, on);
        // While a solo stands, unmuting a band solos it as well.
        store(Kind::Solo, band, !on && soloCount > 0);
    } else if (!on && soloCount < 2) {
        *this = {};
    } else {
        // Soloing band 0 first gives mutes 0b110 and solos 0b001; band 1 next gives 0b100 and
        // 0b011.
        if (soloCount == 0)
            mutes = kAllBands;
        store(Kind::Mute, band, !on);
        store(Kind::Solo, band, on);
    }

    if (solos == kAllBands)
        solos = 0;
}
