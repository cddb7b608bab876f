#include "framework/NerraOS.h"

#include "CORE/Strings.h"
#include "framework/ParameterProperty.h"

#include <algorithm>
#include <utility>

namespace {

constinit std::atomic<int> parameterGrid{NerraOS::kNoGrid};

bool isHostVisible(const ParameterProperty* parameter) {
    return parameter && parameter->getFlags();
}

}  // namespace

void NerraOS::setLatency(int samples) {
    latency = samples;
    if (callback)
        callback->setLatency(samples);
}

void NerraOS::setInputPairCount(int pairs) {
    inputPairs = pairs;
    if (callback)
        callback->setInputChannelCount(2 * pairs);
}

void NerraOS::setOutputPairCount(int pairs) {
    outputPairs = pairs;
    if (callback)
        callback->setOutputChannelCount(2 * pairs);
}

void NerraOS::reset() {
    onSuspend();
    onResume();
}

void NerraOS::setBypass(bool on) {
    bypassed = on;
    if (on)
        onSuspend();
    else
        onResume();
}

void NerraOS::processMidiEvents(std::span<MidiEvent> events) {
    for (size_t i = 0; i < events.size(); ++i) {
        events[i].decode();
        if (events[i].type != MidiEvent::kAllNotesOff)
            continue;
        for (MidiEvent& earlier : events.first(i)) {
            if (earlier.sampleOffset == events[i].sampleOffset)
                std::swap(earlier, events[i]);
        }
    }
    for (MidiEvent& event : events)
        processMidiEvent(event);
}

int NerraOS::getParameterIndex(const ParameterProperty* parameter) const {
    for (int i = 0; parameter && i < getHostParameterCount(); ++i) {
        const ParameterProperty* candidate = getHostParameter(i);
        if (candidate && candidate->numericId == parameter->numericId)
            return i;
    }
    return -1;
}

bool NerraOS::queueParameterChange(ParameterProperty* parameter, float normalized, int offset) {
    if (parameter) {
        const float position = std::clamp(normalized, 0.0f, 1.0f);  // beyond it the skew curve has a pole
        queue.put({std::max(offset, 0), static_cast<float>(parameter->toPlain(position)), position, parameter});
    }
    return getParameterGrid() != kNoGrid;
}

void NerraOS::alignParameterChanges(const AudioBlock& block, int frames) {
    const int grid = getParameterGrid();
    const TransportInfo& transport = block.transport;
    const int gridPoint = grid >= 0 && transport.playing
                              ? samplesToNextGridPoint(transport.samplePosition, transport.tempo, getSampleRate(), grid)
                              : 0;
    for (ParameterChangeQueue::Entry& change : queue.entries()) {
        if (grid < 0)
            change.sampleOffset = std::min(change.sampleOffset, frames - 1);
        else
            change.sampleOffset = gridPoint < frames ? gridPoint : 0;
    }
}

void NerraOS::applyDueParameterChanges(int& subBlockFrames) {
    const auto changes = queue.entries();
    if (changes.empty())
        return;
    for (const ParameterChangeQueue::Entry& change : changes) {
        if (change.parameter && change.sampleOffset >= 0)
            subBlockFrames = std::min(subBlockFrames, change.sampleOffset);
    }
    subBlockFrames = std::max(subBlockFrames, 1);

    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        if (change->sampleOffset < 1)
            apply(*change);
        change->sampleOffset -= subBlockFrames;
    }
}

void NerraOS::flushParameterChanges() {
    const auto changes = queue.entries();
    std::for_each(changes.rbegin(), changes.rend(), [this](ParameterChangeQueue::Entry& change) { apply(change); });
    queue.clear();
}

void NerraOS::apply(ParameterChangeQueue::Entry& change) {
    ParameterProperty* parameter = std::exchange(change.parameter, nullptr);
    if (parameter && !onQueuedParameterChange(parameter->hostIndex, change.normalized, parameter))
        parameter->setValue(change.plain);
}

void NerraOS::setParameterGrid(int grid) {
    parameterGrid = grid;
}

int NerraOS::getParameterGrid() {
    return parameterGrid;
}

bool NerraOS::beginEdit(ParameterProperty* parameter) {
    if (!isHostVisible(parameter))
        return false;
    beginEdit(parameter->hostIndex);
    return true;
}

bool NerraOS::performEdit(ParameterProperty* parameter) {
    if (!isHostVisible(parameter))
        return false;
    performEdit(parameter->hostIndex, parameter->getNormalizedValue());
    return true;
}

bool NerraOS::endEdit(ParameterProperty* parameter) {
    if (!isHostVisible(parameter))
        return false;
    endEdit(parameter->hostIndex);
    return true;
}

// The editor's own parameters, such as the preset name, count as visible but have no host index.

void NerraOS::beginEdit(int hostIndex) {
    if (callback && hostIndex >= 0)
        callback->beginEdit(hostIndex);
}

void NerraOS::performEdit(int hostIndex, float normalized) {
    if (callback && hostIndex >= 0)
        callback->performEdit(hostIndex, normalized);
}

void NerraOS::endEdit(int hostIndex) {
    if (callback && hostIndex >= 0)
        callback->endEdit(hostIndex);
}

bool NerraOS::getProgramName(std::span<char> out) const {
    copyText(out, "");
    return false;
}

void NerraOS::requestHostIdle() {
    if (callback)
        callback->requestIdle();
}

float NerraOS::getHostTempo() const {
    return callback ? callback->getHostTempo() : NerraCallback::kUnknownTempo;
}

const char* NerraOS::getHostInterfaceName() const {
    static constexpr std::array kNames{"-", "VST2", "VST3", "RTAS", "AU", "AAX", "Nerra"};
    if (!callback)
        return "NO_CALLBACK";
    const auto index = static_cast<size_t>(callback->getInterfaceType());
    return index < kNames.size() ? kNames[index] : "";
}
