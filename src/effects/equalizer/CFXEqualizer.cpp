/*
 * Runs the enabled bands in series over each block and feeds a mono mix of the output to an
 * analysis listener. Bypass is done with the band switches: turning it on remembers them and sets
 * them off, and turning it off brings them back. The remembered switches and the count of loads
 * are shared under bypassLock. Loading a state or preset suspends this exchange through LoadScope,
 * and saving during bypass stores the remembered switches instead of the cleared ones.
 */
#include "effects/equalizer/CFXEqualizer.h"

#include "dsp/FastMath.h"
#include "dsp/TailLength.h"
#include "effects/equalizer/EqCascade.h"

#include <algorithm>
#include <utility>

/// A load sets the band switches and the bypass together. While this exists the bypass leaves the switches alone; at
/// the end it takes the loaded ones for those to come back to.
class CFXEqualizer::LoadScope {
public:
    explicit LoadScope(CFXEqualizer& equalizer) : owner(equalizer) {
        const Core::ScopedLock guard(owner.bypassLock);
        // A count, not a flag, lets loads nest or overlap; only the last one to end applies the
        // bypass.
        ++owner.loadsInProgress;
    }
    ~LoadScope() {
        const Core::ScopedLock guard(owner.bypassLock);
        if (--owner.loadsInProgress == 0 && owner.CInsertFX::isBypassed())
            owner.rememberAndSwitchOff();
    }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    CFXEqualizer& owner;
};

CFXEqualizer::CFXEqualizer()
    : CInsertFX({.name = "Equalizer", .parameters = kEqParameterDefinitions, .startsWithDefaultPreset = false}) {
    finishConstruction();
}

// Audio

void CFXEqualizer::render(const Block& block) {
    std::array<CFXEQ_Band*, Eq::kBandCount> enabled{};
    size_t count = 0;
    for (CFXEQ_Band& band : bands) {
        if (band.isEnabled())
            enabled[count++] = &band;
    }
    Eq::filterInSeries(std::span(enabled).first(count), block.in, block.out, block.frames);
    tail.countWholeBlock(block.out, block.frames);
    feedAnalyser(block.out, block.frames);
}

void CFXEqualizer::renderBypassed(const Block& block) {
    CInsertFX::renderBypassed(block);
    feedAnalyser(block.out, block.frames);
}

void CFXEqualizer::feedAnalyser(const StereoBuffer& audio, int frames) {
    // The member is read once, so the check and the calls below use the same pointer for the whole
    // block.
    AnalysisListener* listener = analysisListener;
    if (!listener)
        return;
    for (int i = 0; i < frames; ++i) {
        analysisBuffer[analysisIndex] = (audio.left[i] + audio.right[i]) * 0.5f;
        // The index carries over between calls, so an analysis block can span several audio
        // blocks. The next frame overwrites the buffer from its start, so the listener must take
        // what it needs during the call.
        if (++analysisIndex == kAnalysisFrames) {
            analysisIndex = 0;
            listener->onAnalysisBlock();
        }
    }
}

void CFXEqualizer::applyParameter(uint32_t id, float value) {
    // Ids run band by band. With five parameters to a band, for instance, id 7 is parameter 2 of
    // band 1.
    bands[id / Eq::kParametersPerBand].setParameter(static_cast<Eq::BandParameter>(id % Eq::kParametersPerBand), value);
}

void CFXEqualizer::onReset() {
    for (CFXEQ_Band& band : bands)
        band.reset();
    analysisBuffer.fill(0.0f);
    tail.end();
}

void CFXEqualizer::onSampleRateChanged() {
    const float rate = getSampleRate();
    for (CFXEQ_Band& band : bands)
        band.setSampleRate(rate);
    // The tail length is two seconds, counted in frames.
    tail.setLength(fastmath::toInt(rate + rate));
}

// Bypass

void CFXEqualizer::setBypass(bool on) {
    const Core::ScopedLock guard(bypassLock);
    // This asks the base class's own flag. The override below looks at the switches and would also
    // report a bypass when the user has turned all bands off.
    const bool wasOn = CInsertFX::isBypassed();
    CInsertFX::setBypass(on);
    // A repeated request must stop here: remembering again during bypass would replace the user's
    // switches with the cleared ones.
    if (on == wasOn || loadsInProgress > 0)
        return;
    if (on)
        rememberAndSwitchOff();
    else
        setSwitches(rememberedEnable);
}

bool CFXEqualizer::isBypassed() const {
    return getSwitches() == Switches{};
}

CFXEqualizer::Switches CFXEqualizer::getSwitches() const {
    Switches switches{};
    for (int band = 0; band < Eq::kBandCount; ++band)
        switches[band] = switchOf(band).getBoolValue();
    return switches;
}

void CFXEqualizer::setSwitches(const Switches& switches) {
    for (int band = 0; band < Eq::kBandCount; ++band)
        switchOf(band).setValue(switches[band] ? 1.0f : 0.0f);
}

// The caller holds bypassLock. The switches must be read before they are cleared, or there would
// be nothing to come back to.
void CFXEqualizer::rememberAndSwitchOff() {
    rememberedEnable = getSwitches();
    setSwitches({});
}

// State

Core::Bytes CFXEqualizer::getStateData() {
    // The switch values are gathered under the lock, so they all belong to the same bypass state;
    // the lock is released before the state is written.
    std::array<float, Eq::kBandCount> stored{};
    {
        const Core::ScopedLock guard(bypassLock);
        for (int band = 0; band < Eq::kBandCount; ++band)
            stored[band] = CInsertFX::isBypassed() ? rememberedEnable[band] : switchOf(band).getValue();
    }
    return getPropertyManager()->getStateData([&](const ParameterProperty& parameter) {
        for (int band = 0; band < Eq::kBandCount; ++band) {
            if (&parameter == &switchOf(band))
                return stored[band];
        }
        return parameter.getValue();
    });
}

void CFXEqualizer::setStateData(Core::ByteSpan data) {
    // The scope outlives the base class's load, so its destructor sees the loaded switches and
    // bypass flag together.
    const LoadScope load(*this);
    CInsertFX::setStateData(data);
}

void CFXEqualizer::loadDefaultPreset() {
    const LoadScope load(*this);
    CInsertFX::loadDefaultPreset();
}

// Adds up the tails of the enabled bands, designed afresh from the parameters without touching the
// filters that play. With all switches off, as during bypass, the result is 0.
double CFXEqualizer::getTailFrames() const {
    const double rate = getSampleRate();
    const auto value = [this](int band, Eq::BandParameter which) {
        return getParameter(Eq::parameterOf(band, which))->getValue();
    };
    double frames = 0.0;
    for (int band = 0; band < Eq::kBandCount; ++band) {
        if (value(band, Eq::kEnable) < 0.5f)
            continue;
        const double gainDb = value(band, Eq::kGain);
        const auto type = static_cast<EqBandType>(std::clamp(toWholeNumber(value(band, Eq::kType)), 0, 4));
        // These are the same frequency limits that CFXEQ_Band applies, so the estimate describes
        // the filter that is heard.
        const double hertz = std::clamp<double>(value(band, Eq::kFrequency), 5.0, rate / 2.0 - 50.0);
        // The band subtracts its feedback terms, so a1 and a2 are negated below to pass them as
        // factors that are added.
        const BiquadCoefficients design = designEqBand(type, hertz, mapEqQ(value(band, Eq::kQ)), gainDb, rate);
        // The bands play in turn; a boost lifts what rings.
        frames += Tail::ofBiquad(-design.a1, -design.a2, std::max(1.0, fastmath::dbToGain(std::abs(gainDb))));
    }
    return frames;
}
