/*
 * Runs the convolution engine at its own fixed rate inside an adapter that converts from and to
 * the host's rate, and skips it once both input and tail are over. Parameter changes go straight
 * to the engine as plain values; those that shape the impulse take effect only when it is rendered
 * again. Impulses arrive from a file through the loader or from a stored state. Either way flags
 * are left behind, from which the editor fetches the impulse, its name and any error.
 */
#include "effects/impulse/CFXImpulse.h"

#include "CORE/Format.h"
#include "CORE/Registry.h"
#include "effects/impulse/CImpulseState.h"
#include "framework/CSettingStore.h"
#include "framework/IEffectEditor.h"

using namespace Impulse;

namespace {

constexpr float kEngineRate = CImpulseEngine::kSampleRate;
constexpr int kInitialBlockSize = 1024;

constexpr const char* kThreadingValue = "THREADING";
constexpr std::string_view kImpulseRecord = "IMPULSE";
constexpr std::string_view kParameterRecord = "PP_DATA";
constexpr std::string_view kBareContainerStart = "IMP";

/// The two times are missing because they only change together with a level.
constexpr std::array kParametersThatRender{kImpulsePitch,   kEnvStartLevel,   kEnvAttackCurve,
                                           kEnvAttackLevel, kEnvReleaseCurve, kEnvReleaseLevel};

/// Whether the engine would take the container as it stands, rather than keeping its impulse.
bool isUsableContainer(Core::ByteSpan data) {
    CImpulseState state;
    return state.unpack(data) && state.getFrameCount() <= CImpulseEngine::kMaxImpulseFrames;
}

// Half a second: 22050 frames at 44100 Hz.
int tailLengthAt(float hostRate) {
    return static_cast<int>(hostRate * 0.5f);
}

bool readThreadingSetting() {
    std::string value;
    sdkReadRegistryString(Core::productRegistryKey().c_str(), kThreadingValue, value, "TRUE");
    return value == "TRUE";
}

}  // namespace

CFXImpulse::CFXImpulse()
    : CInsertFX({.name = "Impulse",
                 .parameters = kParameters,
                 .tailLength = tailLengthAt(kEngineRate),
                 .hasFactoryPresets = false}),
      loader(engine, [this](CImpulseEngine::LoadOutcome outcome) {
          if (outcome == CImpulseEngine::LoadOutcome::kUnchanged)
              return;
          // Set before the outcome, which is handed out only once: a display that took it first
          // would find no impulse to show.
          hasImpulseToShow = true;
          loadOutcome = outcome;
      }) {
    setBlockSize(kInitialBlockSize);
    setThreaded(readThreadingSetting());
    for (const Parameter id : {kEnvAttackTime, kEnvReleaseTime}) {
        getParameter(id)->displayCallbackWithData = formatEnvelopeTime;
        getParameter(id)->userData = this;
    }
    finishConstruction();
}

void CFXImpulse::setThreaded(bool on) {
    engine.setThreaded(on);
    sdkWriteRegistryString(Core::productRegistryKey().c_str(), kThreadingValue, on ? "TRUE" : "FALSE");
}

void CFXImpulse::formatEnvelopeTime(ParameterProperty* parameter, float value, std::span<char> text, bool /*withUnit*/,
                                    void* processor) {
    const CImpulseEngine& engine = static_cast<const CFXImpulse*>(processor)->engine;
    // The release time is a share of what the attack leaves over. With an attack of 0.2 and a
    // value of 0.5 the point lies at 0.2 + 0.8 * 0.5 = 0.6 of the impulse; for 44100 raw frames at
    // pitch factor 1 that reads "50.00%(@600.00ms)".
    const float start = parameter->numericId == kEnvReleaseTime ? engine.getAttackTime() : 0.0f;
    const float frames = static_cast<float>(engine.getRawFrames()) * (start + (1.0f - start) * value);
    const float seconds = frames / engine.getPitchFactor() / kEngineRate;
    const bool isShort = seconds < 1.0f;
    Core::formatTo(text, "%.2f%%(@%.2f%s)", value * 100.0f, isShort ? seconds * 1000.0f : seconds,
                   isShort ? "ms" : "s");
}

/// Renderings and states need the value whether or not audio runs, so it can't wait for `applyParameter`.
void CFXImpulse::onParameterChanged(ParameterProperty* parameter) {
    const uint32_t id = parameter->numericId;
    if (id < kParameterCount)
        engine.setParameter(id, toEngineUnits(id, parameter->getModulatedValue(*getModulationAmount(id))));
}

// Audio

void CFXImpulse::onSampleRateChanged() {
    // The adapter needs the new rate first, because the engine's buffers are then sized by the
    // most frames that it may hand over.
    adapter.setHostRate(getSampleRate());
    onBlockSizeChanged();
    engine.setSampleRate(kEngineRate);
    tail.setLength(tailLengthAt(getSampleRate()));
}

void CFXImpulse::onBlockSizeChanged() {
    // If either allocation fails, `render` bypasses the effect and the latency is reported as 0.
    hasBuffers = adapter.setBlockSize(getBlockSize()) && engine.setBlockSize(adapter.getMaxEngineFrames());
}

void CFXImpulse::render(const Block& block) {
    if (!hasBuffers)
        return renderBypassed(block);
    adapter.process(block.in, block.out, block.frames,
                    [this](StereoBuffer& in, StereoBuffer& out, int frames) { runGatedEngine(in, out, frames); });
}

/// Silent output doesn't mean that the reverb is over: the sound may still be in the pre-delay, or in a gap of the
/// impulse.
void CFXImpulse::runGatedEngine(StereoBuffer& in, StereoBuffer& out, int frames) {
    const bool hasInput = !in.isSilent(frames);
    // The engine rests only when both counters have run out, so a pause in the input doesn't cut
    // the reverb.
    if (!hasInput && !isTailActive())
        return out.clear(frames);

    engine.process(in, out, frames);
    tail.countWholeBlock(out, frames);
    // Taken anew for each block, since the pre-delay or another rendering can change it while
    // audio runs.
    response.setLength(engine.getResponseLength());
    if (hasInput)
        response.restart();
    else
        response.addSilence(frames);
}

double CFXImpulse::getTailFrames() const {
    // What the band limits and boosts behind the convolution still ring.
    constexpr double kFilterFrames = 0.1 * kEngineRate;
    // Engine frames become host frames here: a response of 44100 gives (44100 + 4410) * 2 = 97020
    // at a host rate of 88200 Hz.
    return (engine.getResponseLength() + kFilterFrames) * (getSampleRate() / kEngineRate);
}

void CFXImpulse::endTail() {
    // Both have to end, as either one alone keeps `isTailActive` true.
    tail.end();
    response.end();
}

void CFXImpulse::onReset() {
    engine.resetSmoothing();
    engine.clear();
    adapter.reset();
}

// State

Core::Bytes CFXImpulse::getStateData() {
    CSettingStore store;
    store.addData(kImpulseRecord, engine.getState());
    store.addData(kParameterRecord, CInsertFX::getStateData());
    return store.serialize();
}

void CFXImpulse::setStateData(Core::ByteSpan data) {
    // Older states lack these two.
    getParameter(kMidBoost)->resetToDefault();
    getParameter(kHighBoost)->resetToDefault();

    CSettingStore store;
    const bool isBare = Core::asText(data).starts_with(kBareContainerStart);
    if (!isBare)
        store.parse(data);

    CPropertyManager& parameters = *getPropertyManager();
    parameters.suspendNotifications();
    // A project's state starts from the defaults, while during a preset load the values stay until
    // the record sets them.
    if (!isLoadingPreset())
        parameters.resetToDefaults();
    const bool hasImpulse = isBare || store.hasData(kImpulseRecord);
    if (isBare) {
        // The container's parameters pass through the engine into the properties, so that the
        // notifications below give the engine the same values back.
        engine.setState(data);
        takeParametersFromEngine();
    } else if (store.hasData(kParameterRecord)) {
        parameters.setStateData(*store.getData(kParameterRecord), createIdConverter().get());
    }
    parameters.resumeNotifications();
    // Every parameter has just been told to the engine again, which would overrule those of the container: so the
    // impulse is rendered once, with the parameters that stay, and not first with those of the container.
    if (!isBare && hasImpulse)
        engine.setState(*store.getData(kImpulseRecord), CImpulseEngine::StoredParameters::kIgnore);

    // The parameters have the last word, and may differ from those in the container.
    const bool hasFailed = (hasImpulse && engine.hasImpulseError()) || !renderIfOutdated();
    // After a failure the engine still holds its previous impulse, which is shown along with the
    // error.
    updateEditor(hasFailed);
}

bool CFXImpulse::acceptsStateData(Core::ByteSpan data) const {
    if (Core::asText(data).starts_with(kBareContainerStart))
        return isUsableContainer(data);
    CSettingStore store;
    if (!store.parse(data))
        return false;
    const bool hasImpulse = store.hasData(kImpulseRecord);
    const bool hasParameters = store.hasData(kParameterRecord);
    return (hasImpulse || hasParameters) && (!hasImpulse || isUsableContainer(*store.getData(kImpulseRecord))) &&
           (!hasParameters || getPropertyManager()->holdsStateData(*store.getData(kParameterRecord)));
}

void CFXImpulse::takeParametersFromEngine() {
    for (uint32_t id = 0; id < kParameterCount; ++id)
        getParameter(static_cast<int>(id))->setValue(toPlainValue(id, engine.getParameter(Parameter{id})));
}

void CFXImpulse::loadDefaultPreset() {
    CInsertFX::loadDefaultPreset();
    // A rendering leaves the raw impulse and its name alone, so the editor needs to hear only of a
    // failure.
    if (!renderIfOutdated())
        updateEditor(true);
}

bool CFXImpulse::renderIfOutdated() {
    // Compares with the parameters of the last rendering that succeeded, so after a failed one the
    // next call tries again.
    if (!engine.needsRendering())
        return true;
    engine.renderImpulse();
    return !engine.hasImpulseError();
}

// The editor

void CFXImpulse::loadImpulseFile(const std::string& path) {
    // Started before the display begins to follow, so that its first look finds the loader busy or
    // an outcome waiting.
    loader.load(path);
    if (auto* display = dynamic_cast<IImpulseDisplay*>(getEditor()))
        display->followImpulseLoad();
}

bool CFXImpulse::showLoadOutcomeOn(IImpulseDisplay& display) {
    using enum CImpulseEngine::LoadOutcome;
    // Must be read before the outcome. If the load ends between the two lines, this still returns
    // true and the caller looks again; in the other order it could return false with the outcome
    // not yet shown.
    const bool isLoading = loader.isBusy();
    const CImpulseEngine::LoadOutcome outcome = loadOutcome.exchange(kUnchanged);
    // An overtaken load shows nothing, since its impulse was never swapped in.
    if (outcome == kLoaded || outcome == kFailed)
        showImpulseOn(display);
    if (outcome == kFailed)
        display.showImpulseLoadError();
    return isLoading;
}

void CFXImpulse::waitForLoad() {
    loader.waitUntilIdle();
    if (auto* display = dynamic_cast<IImpulseDisplay*>(getEditor()))
        showLoadOutcomeOn(*display);
}

void CFXImpulse::impulseParameterChanged(uint32_t id) {
    if (std::ranges::count(kParametersThatRender, id) == 0)
        return;
    // Renders on the calling thread from the engine's values, so `onParameterChanged` must have
    // passed on the new one already.
    engine.renderImpulse();
    updateEditor(engine.hasImpulseError());
}

void CFXImpulse::showImpulseOn(IImpulseDisplay& display) {
    const Core::ScopedLock guard(displayLock);
    if (!hasImpulseToShow)
        return;
    display.setImpulseOverview(*engine.getImpulseData());
    display.setImpulseName(engine.getImpulseName());
}

void CFXImpulse::updateEditor(bool hasFailed) {
    // Set even with no editor open, so that one opened later can fetch the impulse through
    // `showImpulseOn`.
    hasImpulseToShow = true;
    auto* display = dynamic_cast<IImpulseDisplay*>(getEditor());
    if (!display)
        return;
    showImpulseOn(*display);
    if (hasFailed)
        display->showImpulseLoadError();
}
