#pragma once

#include "effects/reverb/ReverbEffect.h"

/// The processor of YOX GatedReverb: a short, fixed reverb that sets in just before a note value has passed. Despite
/// the name, there is no gate.
class CFXGatedReverb : public ReverbEffect {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t { kTime, kDamp, kColor, kMix };

    /// The values of `kTime`: plain, dotted and triplet.
    static constexpr const char* kNoteNames[] = {"1/32", "1/16", "1/8",   "1/4",   "1/32D", "1/16D",
                                                 "1/8D", "1/4D", "1/32T", "1/16T", "1/8T",  "1/4T"};

    CFXGatedReverb();

    /// A tempo that is not usable changes nothing.
    void setTempo(float bpm) override;
    double getTailFrames() const override;

private:
    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override;
    void updatePreDelay();

    int noteIndex = 0;
};
