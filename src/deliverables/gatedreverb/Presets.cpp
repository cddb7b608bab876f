/*
 * Supplies the gated reverb's built-in presets and the factory for its processor. Each preset sets
 * the same four parameters: a note division for the time, then damping, color and mix.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/reverb/CFXGatedReverb.h"

namespace {

// Positions in a list, not durations: a dotted eighth is shorter than a quarter, yet its number is
// 6 against 3. Comparing or scaling them has no musical meaning.
constexpr float kThirtySecond = 0.0f;
constexpr float kSixteenth = 1.0f;
constexpr float kEighth = 2.0f;
constexpr float kQuarter = 3.0f;
constexpr float kDottedEighth = 6.0f;
constexpr float kTripletEighth = 10.0f;

}  // namespace

// "Quarter Note Send" alone has a mix of 1, for use on a send, where the dry signal comes from
// elsewhere; the others stay between 0.25 and 0.45.
FactoryPresets getFactoryPresets() {
    return {
        .createProcessor = createInsertFX<CFXGatedReverb>,
        .presets =
            {
                {"Big Snare",
                 {{"Gated Rev.Time", kThirtySecond},
                  {"Gated Rev.Damp", 0.1f},
                  {"Gated Rev.Color", 0.15f},
                  {"Gated RevMix", 0.45f}}},
                {"Tight Slapback",
                 {{"Gated Rev.Time", kSixteenth},
                  {"Gated Rev.Damp", 0.35f},
                  {"Gated Rev.Color", 0.2f},
                  {"Gated RevMix", 0.25f}}},
                {"Offbeat Bloom",
                 {{"Gated Rev.Time", kEighth},
                  {"Gated Rev.Damp", 0.2f},
                  {"Gated Rev.Color", 0.3f},
                  {"Gated RevMix", 0.4f}}},
                {"Dotted Shadow",
                 {{"Gated Rev.Time", kDottedEighth},
                  {"Gated Rev.Damp", 0.8f},
                  {"Gated Rev.Color", 0.1f},
                  {"Gated RevMix", 0.35f}}},
                {"Triplet Shimmer",
                 {{"Gated Rev.Time", kTripletEighth},
                  {"Gated Rev.Damp", 0},
                  {"Gated Rev.Color", 0.65f},
                  {"Gated RevMix", 0.45f}}},
                {"Quarter Note Send",
                 {{"Gated Rev.Time", kQuarter},
                  {"Gated Rev.Damp", 0.3f},
                  {"Gated Rev.Color", 0.2f},
                  {"Gated RevMix", 1}}},
            },
    };
}
