#include "effects/impulse/CImpulseEngine.h"

#include "CORE/Paths.h"
#include "CORE/Strings.h"
#include "effects/impulse/CImpulseState.h"
#include "effects/impulse/files/CAIFFReader.h"
#include "effects/impulse/files/CWaveFile.h"

#include <new>

using namespace Impulse;

namespace {

constexpr std::size_t kMaxNameLength = 255;
/// The highest of the usual sample rates. A file is decoded whole at its own rate before it is converted, so one that
/// claims a higher rate is held to the frames of the longest impulse at this one: a damaged rate can't make a file
/// decode to more memory than the longest impulse of any usual file.
constexpr double kHighestUsualRate = 192000.0;

std::unique_ptr<CChunkFileReader> readerFor(const std::string& path) {
    if (hasExtension(path.c_str(), ".wav"))
        return std::make_unique<CWaveFile>();
    if (hasExtension(path.c_str(), ".aif") || hasExtension(path.c_str(), ".aiff"))
        return std::make_unique<CAIFFReader>();
    return nullptr;
}

void requireAcceptableLength(int64_t frames) {
    if (frames > CImpulseEngine::kMaxImpulseFrames)
        throw std::bad_alloc();
}

/// By linear interpolation, `step` input samples for each output sample. `out` may begin where `in` does when the step
/// is at least 1: no sample is written before it has been read.
void resample(std::span<const float> in, std::span<float> out, double step) {
    double position = 0.0;
    for (float& sample : out) {
        const auto i = std::min(static_cast<std::size_t>(position), in.size() - 1);
        const float next = in[std::min(i + 1, in.size() - 1)];
        sample = static_cast<float>(in[i] + (double{next} - in[i]) * (position - static_cast<double>(i)));
        position += step;
    }
}

/// At the same or a lower rate in place, so that the channel is held once.
void resampleChannel(std::vector<float>& channel, std::size_t frames, double step) {
    if (step >= 1.0) {
        resample(channel, std::span(channel).first(frames), step);
        channel.resize(frames);
        channel.shrink_to_fit();
        return;
    }
    std::vector<float> resampled(frames);
    resample(channel, resampled, step);
    channel.swap(resampled);
}

/// The samples of a file at the engine's rate. One that would be too long, at the engine's rate or as it is decoded, is
/// refused before its samples are read.
std::optional<DecodedSamples> readImpulseFile(const std::string& path) {
    auto reader = readerFor(path);
    if (!reader || !reader->load(path))
        return std::nullopt;
    const double rate = std::trunc(reader->getSampleRate());
    if (rate <= 0.0 || !std::isfinite(rate))
        return std::nullopt;
    const double step = rate / CImpulseEngine::kSampleRate;
    const double decodedStep = std::min(step, kHighestUsualRate / CImpulseEngine::kSampleRate);
    requireAcceptableLength(static_cast<int64_t>(static_cast<double>(reader->getAnnouncedFrameCount()) / decodedStep));

    auto samples = reader->getSamples();
    reader.reset();
    if (!samples)
        return std::nullopt;
    const auto frames = static_cast<std::size_t>(samples->frames() / step);
    for (std::vector<float>* channel : {&samples->left, &samples->right})
        resampleChannel(*channel, frames, step);
    return samples;
}

float squared(float x) {
    return x * x;
}

}  // namespace

CImpulseEngine::CImpulseEngine() {
    for (const ParameterDefinition& row : kParameters)
        setParameter(row.numericId, toEngineUnits(row.numericId, row.initialValue));
}

bool CImpulseEngine::setBlockSize(int frames) {
    return std::ranges::all_of(std::array{&dryInput, &delayedInput, &wet, &tailOutput}, [frames](StereoBuffer* buffer) {
        buffer->allocate(frames);
        return buffer->frames == frames;
    });
}

void CImpulseEngine::setParameter(uint32_t id, float value) {
    if (id >= kParameterCount || std::isnan(value))
        return;
    const ParameterDefinition& row = kParameters[id];
    parameterValues[id].store(std::clamp(value, toEngineUnits(id, row.minValue), toEngineUnits(id, row.maxValue)),
                              std::memory_order_relaxed);
}

// Audio

void CImpulseEngine::process(const StereoBuffer& in, StereoBuffer& out, int frames) {
    if (frames <= 0)
        return;
    if (renderedFrames == 0)
        return out.copyChannelsFrom(in, frames);

    takeTargets();
    applyGain(inputGain, in, dryInput, frames);
    const Core::ScopedTryLock held(engineLock);
    if (!held)
        return out.clear(frames);

    preDelay.process(dryInput, delayedInput, frames, preDelayFrames());
    convolve(frames);
    bandLimiter.process(wet, frames);
    applyGain(impulseGain, wet, wet, frames);
    boosts.process(wet, frames);
    applyWidth(stereoWidth, monoLevel, wet, frames);
    mixDryIn(dryWet, dryInput, wet, frames);
    applyGain(outputGain, wet, out, frames);
}

void CImpulseEngine::convolve(int frames) {
    head.process(delayedInput, wet, frames, CPartitionConvolver::Mode::Direct);
    if (renderedFrames > kHeadFrames) {
        tail.process(delayedInput, tailOutput, frames, CPartitionConvolver::Mode::Deferred);
        mixStereoWithPeaks(wet, tailOutput, frames, nullptr, nullptr);
    }
}

void CImpulseEngine::takeTargets() {
    inputGain.target = getParameter(kInputGain);
    bandLimiter.lowPassCoefficient.target = squared(getParameter(kLowPass));
    bandLimiter.highPassCoefficient.target = squared(getParameter(kHighPass));
    impulseGain.target = getParameter(kImpuseGain);
    boosts.setGains(getParameter(kMidBoost), getParameter(kHighBoost));
    stereoWidth.target = getParameter(kStereoWidth);
    monoLevel.target = getParameter(kMonoLevel);
    dryWet.target = getParameter(kDryWet);
    outputGain.target = getParameter(kOutputGain);
}

int CImpulseEngine::preDelayFrames() const {
    return static_cast<int>(getParameter(kPreDelay) * sampleRate * 0.001);
}

void CImpulseEngine::resetSmoothing() {
    takeTargets();
    for (Smoothed* setting : {&inputGain, &impulseGain, &monoLevel, &dryWet, &outputGain})
        setting->snap();
    bandLimiter.reset();
    preDelay.clear();
}

void CImpulseEngine::clear() {
    preDelay.clear();
    boosts.clearRunaways();
    // When the lock is busy, the convolvers are just getting fresh buffers anyway.
    if (const Core::ScopedTryLock held{engineLock}) {
        head.reset();
        tail.reset();
    }
}

// The impulse

template <class Change>
void CImpulseEngine::changeImpulse(Change change) {
    const Core::ScopedLock guard(impulseLock);
    try {
        change();
        impulseError = false;
    } catch (const std::bad_alloc&) {
        impulseError = true;
    }
}

CImpulseEngine::Prepared CImpulseEngine::prepare(const DecodedSamples& impulse, const RenderParameters& parameters,
                                                 uint64_t ticket) const {
    CImpulseRenderer renderer;
    renderer.init(impulse, parameters);
    // Rendered as the convolvers take it, so that the whole rendered impulse is never held beside their partitions.
    const auto next = [&](float* left, float* right, int frames) {
        if (ticket != 0 && impulseSource != ticket)
            throw Overtaken();
        renderer.render(left, right, frames);
    };
    Prepared prepared;
    prepared.frames = std::max(renderer.outputLength(), 0);
    const int split = std::min(kHeadFrames, prepared.frames);
    prepared.head = head.prepare(split, next);
    prepared.tail = tail.prepare(prepared.frames - split, next);
    return prepared;
}

void CImpulseEngine::commit(Prepared next, RawImpulse impulse, const RenderParameters& parameters) {
    raw = std::move(impulse);
    rawFrames = raw->frames();
    rendered = parameters;
    pitchFactor = parameters.pitchFactor;

    const Core::ScopedLock swapping(engineLock);  // the old parts are freed after it
    next.head = head.exchange(std::move(next.head));
    next.tail = tail.exchange(std::move(next.tail));
    renderedFrames = next.frames;
}

void CImpulseEngine::install(RawImpulse impulse) {
    const RenderParameters parameters = renderParameters();
    Prepared next = prepare(*impulse, parameters);
    commit(std::move(next), std::move(impulse), parameters);
}

RenderParameters CImpulseEngine::renderParameters() const {
    const float octaves = getParameter(kImpulsePitch);
    return {.pitchFactor = 1.0f + (octaves > 0.0f ? octaves : 0.5f * octaves),
            .startLevel = getParameter(kEnvStartLevel),
            .attackTime = getParameter(kEnvAttackTime),
            .attackLevel = getParameter(kEnvAttackLevel),
            .attackCurve = getParameter(kEnvAttackCurve),
            .releaseTime = getParameter(kEnvReleaseTime),
            .releaseLevel = getParameter(kEnvReleaseLevel),
            .releaseCurve = getParameter(kEnvReleaseCurve)};
}

CImpulseEngine::LoadOutcome CImpulseEngine::loadImpulseFile(const std::string& path, uint64_t ticket) {
    const auto isOvertaken = [&] { return impulseSource != ticket; };
    try {
        auto samples = readImpulseFile(path);
        if (isOvertaken())
            return LoadOutcome::kOvertaken;
        if (!samples) {
            impulseError = false;
            return LoadOutcome::kUnchanged;
        }
        const RawImpulse impulse = std::make_shared<const DecodedSamples>(std::move(*samples));
        std::string storedPath = path.substr(0, CImpulseState::kMaxSampleNameLength);
        for (;;) {
            const RenderParameters parameters = renderParameters();
            Prepared next = prepare(*impulse, parameters, ticket);
            const Core::ScopedLock guard(impulseLock);
            if (isOvertaken())
                return LoadOutcome::kOvertaken;
            if (renderParameters() != parameters)
                continue;
            commit(std::move(next), impulse, parameters);
            impulsePath = std::move(storedPath);
            impulseError = false;
            return LoadOutcome::kLoaded;
        }
    } catch (const Overtaken&) {
        return LoadOutcome::kOvertaken;
    } catch (const std::bad_alloc&) {
        const Core::ScopedLock guard(impulseLock);
        if (isOvertaken())
            return LoadOutcome::kOvertaken;
        impulseError = true;
        return LoadOutcome::kFailed;
    }
}

void CImpulseEngine::renderImpulse() {
    changeImpulse([this] { install(raw); });
}

bool CImpulseEngine::needsRendering() const {
    const Core::ScopedLock guard(impulseLock);
    return renderParameters() != rendered;
}

Core::Bytes CImpulseEngine::getState() const {
    const Core::ScopedLock guard(impulseLock);
    CImpulseState state;
    state.setParameterCount(kParameterCount);
    state.setFrameCount(raw->frames());
    state.build();
    for (int id = 0; const ParameterDefinition& row : kParameters) {
        state.setParameterRecord(id, {row.idFormat, parameterValues[id], row.minValue, row.maxValue});
        ++id;
    }
    state.setSampleName(impulsePath);
    state.writeSamples(*raw);
    return state.pack();
}

void CImpulseEngine::setState(Core::ByteSpan data, StoredParameters parameters) {
    const bool takesParameters = parameters == StoredParameters::kTake;
    changeImpulse([&] {
        beginLoad();  // a load that hasn't been swapped in yet comes too late
        RawImpulse restored = raw;
        std::string storedPath;
        {  // the container is let go before the impulse is rendered
            CImpulseState state;
            if (state.unpack(data)) {
                // The oldest states end before these two.
                if (takesParameters) {
                    setParameter(kImpuseGain, 1.0f);
                    setParameter(kMonoLevel, 1.0f);
                }
                // Without samples the container stands for no impulse, as in a new instance: it would be wrong to
                // play the previous one, which the next state would then store under this name.
                restored = std::make_shared<const DecodedSamples>();
            }
            if (takesParameters && state.getParameterCount() <= int{kParameterCount})
                for (int id = 0; id < state.getParameterCount(); ++id)
                    setParameter(id, state.getParameterRecord(id).value);

            requireAcceptableLength(state.getFrameCount());
            storedPath = state.getSampleName();
            if (state.getFrameCount() > 0)
                restored = std::make_shared<const DecodedSamples>(state.readSamples());
            else if (restored != raw && storedPath.empty())
                storedPath = kNoFile;
        }
        install(std::move(restored));
        impulsePath = std::move(storedPath);
    });
}

std::shared_ptr<const DecodedSamples> CImpulseEngine::getImpulseData() const {
    const Core::ScopedLock guard(impulseLock);
    return raw;
}

std::string CImpulseEngine::getImpulseName() const {
    const Core::ScopedLock guard(impulseLock);
    return getFileName(impulsePath).substr(0, kMaxNameLength);
}
