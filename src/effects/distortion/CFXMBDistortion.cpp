/*
 * Splits the signal into three bands, shapes and amplifies each, and mixes their sum with the
 * unshaped bands. Parameter changes mostly set targets, which render() approaches frame by frame;
 * the levels take effect at once. The mute and solo switches bypass applyParameter(): they live in
 * one atomic value that onSwitchChanged() replaces as a whole and render() reads once per block.
 * The two split frequencies bound each other's range, except while a LoadScope exists, when stored
 * values must go in as they are.
 */
#include "effects/distortion/CFXMBDistortion.h"

#include "dsp/FastMath.h"
#include "dsp/TailLength.h"

#include <algorithm>
#include <utility>

namespace {

using enum CFXMBDistortion::Parameter;
using enum DisplayType;
using Split = CMultibandSplitter::Split;

constexpr int kSlopeDecibelsPerOctave = 12;
constexpr float kLowestSplitHertz = 40.0f;
constexpr float kHighestSplitHertz = 18000.0f;
// The upper split is kept at least this many times as high as the lower: 2000 Hz below allows 2800
// Hz and more above.
constexpr float kLeastSplitRatio = 1.4f;

// The ids count the bands from 0, the names from 1.
// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                            long name            short name     min   max    initial default             skew
    {"#FX#kPad%iFX%iFreqB0B1",       "Split Freq. B1-B2", "FreqB1B2",    40,   7500,  2000,  2000,  kHostVisible, 0, Hertz,          kLowerSplit},
    {"#FX#kPad%iFX%iFreqB1B2",       "Split Freq. B2-B3", "FreqB2B3",    8000, 18000, 10000, 10000, kHostVisible, 0, Hertz,          kUpperSplit},
    {"#FX#kPad%iFX%iDistLevelB0",    "Level Band 1",      "Level B1",    0,    1,     0,     0,     kHostVisible, 0, PercentOfRange, kLevelLow},
    {"#FX#kPad%iFX%iDistPostGainB0", "Gain Band 1",       "Gain B1",     -24,  24,    0,     0,     kHostVisible, 0, Decibels,       kGainLow},
    {"#FX#kPad%iFX%iDistLevelB1",    "Level Band 2",      "Level B2",    0,    1,     0,     0,     kHostVisible, 0, PercentOfRange, kLevelMid},
    {"#FX#kPad%iFX%iDistPostGainB1", "Gain Band 2",       "Gain B2",     -24,  24,    0,     0,     kHostVisible, 0, Decibels,       kGainMid},
    {"#FX#kPad%iFX%iDistLevelB2",    "Level Band 3",      "Level B3",    0,    1,     0,     0,     kHostVisible, 0, PercentOfRange, kLevelHigh},
    {"#FX#kPad%iFX%iDistPostGainB2", "Gain Band 3",       "Gain B3",     -24,  24,    0,     0,     kHostVisible, 0, Decibels,       kGainHigh},
    {"#FX#kPad%iFX%iDistMix",        "Mix",               "Mix",         0,    1,     1,     1,     kHostVisible, 0, PercentOfRange, kMix},
    {"#FX#kPad%iFX%iMuteB0",         "Mute Band 1",       "Mute Band 1", 0,    1,     0,     0,     kHostVisible, 0, Switch,         kMuteLow},
    {"#FX#kPad%iFX%iMuteB1",         "Mute Band 2",       "Mute Band 2", 0,    1,     0,     0,     kHostVisible, 0, Switch,         kMuteMid},
    {"#FX#kPad%iFX%iMuteB2",         "Mute Band 3",       "Mute Band 3", 0,    1,     0,     0,     kHostVisible, 0, Switch,         kMuteHigh},
    {"#FX#kPad%iFX%iSoloB0",         "Solo Band 1",       "Solo Band 1", 0,    1,     0,     0,     kHostVisible, 0, Switch,         kSoloLow},
    {"#FX#kPad%iFX%iSoloB1",         "Solo Band 2",       "Solo Band 2", 0,    1,     0,     0,     kHostVisible, 0, Switch,         kSoloMid},
    {"#FX#kPad%iFX%iSoloB2",         "Solo Band 3",       "Solo Band 3", 0,    1,     0,     0,     kHostVisible, 0, Switch,         kSoloHigh},
};
// clang-format on

/// Which switch of which band a row is.
std::pair<BandSwitches::Kind, int> switchOf(uint32_t id) {
    using enum BandSwitches::Kind;
    // Relies on three mute rows followed directly by three solo rows: the middle solo lies 4 rows
    // after the first mute, and 4 % 3 is band 1.
    return {id < kSoloLow ? Mute : Solo, (id - kMuteLow) % CFXMBDistortion::kBandCount};
}

}  // namespace

/// While one exists, the splits have their whole range and no parameter moves another.
class CFXMBDistortion::LoadScope {
public:
    // The ranges are widened so that a stored split is not held to a limit derived from the
    // previous state, whichever of the two arrives first. A count, not a flag, lets scopes nest.
    explicit LoadScope(CFXMBDistortion& owner) : effect(owner) {
        ++effect.loadsUnderWay;
        for (const Parameter split : {kLowerSplit, kUpperSplit}) {
            effect.getParameter(split)->setMin(kLowestSplitHertz);
            effect.getParameter(split)->setMax(kHighestSplitHertz);
        }
    }

    // The count has to drop first, as both functions below leave the ranges alone while it is
    // above 0. An inner scope therefore changes nothing; the outermost restores the bounds.
    ~LoadScope() {
        --effect.loadsUnderWay;
        effect.boundUpperSplit();
        effect.boundLowerSplit();
    }

    // A copy would lower the count a second time.
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    CFXMBDistortion& effect;
};

CFXMBDistortion::CFXMBDistortion() : CInsertFX({.name = "MB Distortion", .parameters = kParameters}) {
    crossover.setSlope(kSlopeDecibelsPerOctave, Split::Main);
    crossover.setSlope(kSlopeDecibelsPerOctave, Split::LowBranch);
    finishConstruction();
}

// The signal path

void CFXMBDistortion::render(const Block& block) {
    // One snapshot serves the whole block, so mutes and solos change together, at a block's start.
    const BandSwitches now = switches.load(std::memory_order_relaxed);
    for (int b = 0; b < kBandCount; ++b)
        bands[b].onGain = now.isOn(BandSwitches::Kind::Mute, b) ? 0.0f : 1.0f;

    // While anything glides, the crossover may change at every frame. At rest, it runs over many frames at once.
    int frame = 0;
    // Starts as true so that each block tries at least one step and notices new targets. The frame
    // that finds everything at rest is still written here.
    for (bool gliding = true; gliding && frame < block.frames; ++frame) {
        gliding = stepGlides();
        writeFrame(block, frame, crossover.processSample(StereoFrame{block.in.left[frame], block.in.right[frame]}));
    }
    while (frame < block.frames) {
        constexpr int kFramesAtOnce = 64;
        // A block of 512 frames at rest takes 1 frame above, then seven runs of 64 and one of 63.
        const int count = std::min(block.frames - frame, kFramesAtOnce);
        std::array<StereoFrame, kFramesAtOnce> in;
        std::array<CMultibandSplitter::Bands, kFramesAtOnce> split;
        for (int i = 0; i < count; ++i)
            in[i] = StereoFrame{block.in.left[frame + i], block.in.right[frame + i]};
        crossover.processFrames(std::span(in).first(count), split);
        for (int i = 0; i < count; ++i)
            writeFrame(block, frame + i, split[i]);
        frame += count;
    }
    tail.countFrames(block.out, block.frames);
}

inline void CFXMBDistortion::writeFrame(const Block& block, int frame, const CMultibandSplitter::Bands& split) const {
    const auto [low, middle, high] = split;
    // The dry signal is the sum of the bands, not the input, so it has passed the same crossover
    // as the shaped one. It is taken before the mutes: at mix 0 a muted band is still heard, at
    // mix 1 only the processed bands are.
    const StereoFrame dry = low + middle + high;
    const StereoFrame change = bands[0].process(low) - dry + bands[1].process(middle) + bands[2].process(high);
    const StereoFrame mixed = dry + change * mix.current;
    block.out.left[frame] = mixed[0];
    block.out.right[frame] = mixed[1];
}

inline StereoFrame CFXMBDistortion::Band::process(StereoFrame in) const {
    const StereoFrame heard = in * onGain;
    // The limit of 1 applies before the gain, so a boosted band may leave here above it.
    return clampFrame(dryWeight * heard + wetWeight * shaper(heard), -1.0f, 1.0f) * gain.current;
}

bool CFXMBDistortion::Glide::step() {
    constexpr double kStep = 0.007;
    // Covers 0.7 % of the remaining way: from 0 to 1 it goes to 0.007, then 0.01395. The glide
    // ends once the step is too small to change the float, which can be just short of the target.
    const auto next = static_cast<float>(current + FilterDesign::kDenormalGuard + (target - current) * kStep);
    return std::exchange(current, next) != next;
}

bool CFXMBDistortion::stepGlides() {
    bool moved = stepSplit(lowerSplit, Split::LowBranch);
    // Joined with |= and not ||, which would skip the remaining glides as soon as one has moved.
    moved |= stepSplit(upperSplit, Split::Main);
    moved |= mix.step();
    for (Band& band : bands)
        moved |= band.gain.step();
    return moved;
}

bool CFXMBDistortion::stepSplit(Glide& split, Split which) {
    constexpr float kNearEnoughSquareHertz = 0.5f;
    const bool moved = split.step();
    // The filters are set anew only while the split is more than about 0.7 Hz (the root of 0.5)
    // from its target; the last bit of the glide leaves them as they are.
    if (const float distance = split.current - split.target; distance * distance > kNearEnoughSquareHertz)
        crossover.setSplitFrequency(split.current, which);
    return moved;
}

// Level 0 gives drive 0: slope 10 and the dry signal alone. Level 0.5 gives drive 0.25, slope
// 47.5, dry 0.75 and wet about 0.14; level 1 gives drive 1, slope 160, dry 0 and wet 0.28, as the
// make-up factor falls while the drive rises.
void CFXMBDistortion::Band::setLevel(float level) {
    const float rest = 1.0f - level;
    const float drive = 1.0f - 3.0f * rest / (2.0f * rest + 1.0f);
    const float makeUp = 1.0f - (0.72f - 0.15f * rest) * 6.5f * drive / (1.0f + 5.5f * drive);
    shaper.slope = 150.0f * drive + 10.0f;
    dryWeight = 1.0f - drive;
    wetWeight = drive * makeUp;
}

void CFXMBDistortion::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kLowerSplit:
        lowerSplit.target = value;
        break;
    case kUpperSplit:
        upperSplit.target = value;
        break;
    case kLevelLow:
    case kLevelMid:
    case kLevelHigh:
        // Level and gain rows alternate, so a band's rows lie two apart: 4 / 2 is band 2.
        bands[(id - kLevelLow) / 2].setLevel(value);
        break;
    case kGainLow:
    case kGainMid:
    case kGainHigh:
        bands[(id - kGainLow) / 2].gain.target = fastmath::dbToGain(value);
        break;
    case kMix:
        mix.target = value;
        break;
    }
}

void CFXMBDistortion::onReset() {
    tail.end();
    crossover.reset();
    for (Glide* glide : {&lowerSplit, &upperSplit, &mix, &bands[0].gain, &bands[1].gain, &bands[2].gain})
        glide->current = glide->target;
    // Needed because stepSplit() sets no frequency once current and target are equal.
    crossover.setSplitFrequency(lowerSplit.target, Split::LowBranch);
    crossover.setSplitFrequency(upperSplit.target, Split::Main);
}

// Parameters that move each other

void CFXMBDistortion::onParameterChanged(ParameterProperty* parameter) {
    const uint32_t id = parameter->numericId;
    if (id >= kMuteLow && id <= kSoloHigh) {
        onSwitchChanged(id, parameter->getBoolValue());
        return;
    }
    CInsertFX::onParameterChanged(parameter);
    if (id == kLowerSplit)
        boundUpperSplit();
    else if (id == kUpperSplit)
        boundLowerSplit();
}

void CFXMBDistortion::boundUpperSplit() {
    // Reads the value even during a load but moves the limit only outside one. The cap keeps the
    // minimum from passing the maximum of 18000 Hz.
    const float lowest = getParameter(kLowerSplit)->getValue() * kLeastSplitRatio;
    if (loadsUnderWay == 0)
        getParameter(kUpperSplit)->setMin(std::min(lowest, kHighestSplitHertz));
}

void CFXMBDistortion::boundLowerSplit() {
    const float highest = getParameter(kUpperSplit)->getValue() / kLeastSplitRatio;
    if (loadsUnderWay == 0)
        getParameter(kLowerSplit)->setMax(std::max(highest, kLowestSplitHertz));
}

void CFXMBDistortion::onSwitchChanged(uint32_t id, bool on) {
    const auto [kind, band] = switchOf(id);
    // A stored state brings each switch by itself; operating them in turn would let a later one
    // undo an earlier.
    const bool asStored = loadsUnderWay > 0 || isLoadingPreset();
    BandSwitches before = switches;
    BandSwitches after;
    // If another thread got in between, the exchange fails and refreshes `before`, and the change
    // is worked out again from there. On success `before` holds what was replaced, which the test
    // below needs.
    do {
        after = before;
        asStored ? after.store(kind, band, on) : after.operate(kind, band, on);
    } while (!switches.compare_exchange_weak(before, after));

    // A switch may also end where it began, as the third solo does; its parameter has to follow.
    if (!asStored && before.isOn(kind, band) != on)
        publishSwitches();
}

// Writes all six switches, since operating one can move others: a first solo of band 0 mutes bands
// 1 and 2.
void CFXMBDistortion::publishSwitches() {
    // Once more whenever another thread has operated a switch in the meantime: we may have overwritten its values.
    BandSwitches published;
    do {
        published = switches;
        for (uint32_t id = kMuteLow; id <= kSoloHigh; ++id) {
            const auto [kind, band] = switchOf(id);
            getParameter(id)->setValueFrom(this, published.isOn(kind, band) ? 1.0f : 0.0f);
        }
    } while (published != switches);
}

void CFXMBDistortion::setStateData(Core::ByteSpan data) {
    {
        // The inner braces end this scope before reset(), because its destructor bounds the splits
        // again.
        const LoadScope loading(*this);
        CInsertFX::setStateData(data);
    }
    reset();  // again, for a split that has just been moved
}

void CFXMBDistortion::loadDefaultPreset() {
    const LoadScope loading(*this);
    CInsertFX::loadDefaultPreset();
}

double CFXMBDistortion::getTailFrames() const {
    // The lower split's filters ring longest: its low-pass, high-pass and the high band's all-pass, each of the second
    // order. What they still hold goes through a shaper that may lift it by the drive's whole range.
    constexpr double kSectionQ = 1.0;
    // The steepest slope that setLevel() can give: 150 * 1 + 10.
    constexpr double kDriveBound = 160.0;
    constexpr int kSectionsInTurn = 3;
    const double lowest = std::max(getParameter(kLowerSplit)->getValue(), kLowestSplitHertz);
    return kSectionsInTurn * Tail::ofResonance(lowest, kSectionQ, getSampleRate(), kDriveBound);
}
