#include "platform/vst3/SingleComponentEffect.h"

#include "platform/vst3/Text.h"

#include <bit>

namespace Vst3 {

Result SingleComponentEffect::initialize(FUnknown* context) {
    if (initialized)
        return kResultFalse;
    initialized = true;
    hostContext = share(context);
    return kResultOk;
}

Result SingleComponentEffect::terminate() {
    parametersByTag.clear();
    parameters.clear();
    buses.clear();
    componentHandler.reset();
    hostContext.reset();
    initialized = false;
    return kResultOk;
}

void SingleComponentEffect::Bus::arrange(SpeakerArrangement speakers) {
    arrangement = speakers;
    info.channelCount = std::popcount(speakers);
}

SingleComponentEffect::Bus& SingleComponentEffect::addBus(MediaType type, BusDirection direction, BusType busType,
                                                          std::string_view name) {
    Bus& bus = buses.emplace_back(Bus{{type, direction, 0, {}, busType, kDefaultActive}, 0});
    setText(bus.info.name, name);
    return bus;
}

void SingleComponentEffect::addAudioInput(std::string_view name, SpeakerArrangement arrangement, BusType type) {
    addBus(kAudio, kInput, type, name).arrange(arrangement);
}

void SingleComponentEffect::addAudioOutput(std::string_view name, SpeakerArrangement arrangement) {
    addBus(kAudio, kOutput, kMain, name).arrange(arrangement);
}

void SingleComponentEffect::addEventInput(std::string_view name, int32_t midiChannels) {
    addBus(kEvent, kInput, kMain, name).info.channelCount = midiChannels;
}

SingleComponentEffect::Bus* SingleComponentEffect::findBus(MediaType type, BusDirection direction, int32_t index) {
    int32_t position = 0;
    for (Bus& bus : buses)
        if (bus.info.mediaType == type && bus.info.direction == direction && position++ == index)
            return &bus;
    return nullptr;
}

int32_t SingleComponentEffect::getBusCount(MediaType type, BusDirection direction) {
    int32_t count = 0;
    while (findBus(type, direction, count))
        ++count;
    return count;
}

Result SingleComponentEffect::getBusInfo(MediaType type, BusDirection direction, int32_t index, BusInfo* info) {
    const Bus* bus = findBus(type, direction, index);
    if (!bus || !info)
        return kInvalidArgument;
    *info = bus->info;
    return kResultOk;
}

// Processing goes by the buffers that the host passes, so the switch itself need not be kept.
Result SingleComponentEffect::activateBus(MediaType type, BusDirection direction, int32_t index, Bool) {
    return findBus(type, direction, index) ? kResultOk : kInvalidArgument;
}

Result SingleComponentEffect::setBusArrangements(const SpeakerArrangement* inputs, int32_t inputCount,
                                                 const SpeakerArrangement* outputs, int32_t outputCount) {
    if (inputCount < 0 || outputCount < 0 || (inputCount > 0 && !inputs) || (outputCount > 0 && !outputs))
        return kInvalidArgument;
    if (inputCount > getBusCount(kAudio, kInput) || outputCount > getBusCount(kAudio, kOutput))
        return kResultFalse;
    for (int32_t i = 0; i < inputCount; ++i)
        findBus(kAudio, kInput, i)->arrange(inputs[i]);
    for (int32_t i = 0; i < outputCount; ++i)
        findBus(kAudio, kOutput, i)->arrange(outputs[i]);
    return kResultTrue;
}

Result SingleComponentEffect::getBusArrangement(BusDirection direction, int32_t index,
                                                SpeakerArrangement* arrangement) {
    const Bus* bus = findBus(kAudio, direction, index);
    if (!bus || !arrangement)
        return kInvalidArgument;
    *arrangement = bus->arrangement;
    return kResultOk;
}

Result SingleComponentEffect::setupProcessing(const ProcessSetup* setup) {
    if (!setup)
        return kInvalidArgument;
    if (canProcessSampleSize(setup->symbolicSampleSize) != kResultTrue)
        return kResultFalse;
    processSetup = *setup;
    return kResultOk;
}

void SingleComponentEffect::addParameter(std::unique_ptr<Parameter> parameter) {
    Parameter* added = parameters.emplace_back(std::move(parameter)).get();
    parametersByTag[added->getInfo().id] = added;
}

Parameter* SingleComponentEffect::findParameter(ParamId tag) const {
    const auto found = parametersByTag.find(tag);
    return found == parametersByTag.end() ? nullptr : found->second;
}

Result SingleComponentEffect::getParameterInfo(int32_t index, ParameterInfo* info) {
    if (index < 0 || index >= getParameterCount() || !info)
        return kResultFalse;
    *info = parameters[static_cast<size_t>(index)]->getInfo();
    return kResultOk;
}

Result SingleComponentEffect::getParamStringByValue(ParamId tag, double value, String128 text) {
    const Parameter* parameter = findParameter(tag);
    if (!parameter || !text)
        return kResultFalse;
    return guarded([&] {
        setText(text, kString128Size, parameter->toString(value));
        return kResultOk;
    });
}

Result SingleComponentEffect::getParamValueByString(ParamId tag, const char16_t* text, double* value) {
    Parameter* parameter = findParameter(tag);
    if (!parameter || !text || !value)
        return kResultFalse;
    return guarded([&] {
        const std::optional<double> read = parameter->fromString(narrow(text));
        if (read)
            *value = *read;
        return toResult(read.has_value());
    });
}

double SingleComponentEffect::normalizedParamToPlain(ParamId tag, double value) {
    const Parameter* parameter = findParameter(tag);
    return parameter ? parameter->toPlain(value) : value;
}

double SingleComponentEffect::plainParamToNormalized(ParamId tag, double plain) {
    const Parameter* parameter = findParameter(tag);
    return parameter ? parameter->toNormalized(plain) : plain;
}

double SingleComponentEffect::getParamNormalized(ParamId tag) {
    const Parameter* parameter = findParameter(tag);
    return parameter ? parameter->getNormalized() : 0.0;
}

Result SingleComponentEffect::setParamNormalized(ParamId tag, double value) {
    Parameter* parameter = findParameter(tag);
    return toResult(parameter && parameter->setNormalized(value));
}

Result SingleComponentEffect::setComponentHandler(IComponentHandler* handler) {
    componentHandler = share(handler);
    return kResultTrue;
}

Result SingleComponentEffect::beginEdit(ParamId tag) {
    return componentHandler ? componentHandler->beginEdit(tag) : kResultFalse;
}

Result SingleComponentEffect::performEdit(ParamId tag, double value) {
    return componentHandler ? componentHandler->performEdit(tag, value) : kResultFalse;
}

Result SingleComponentEffect::endEdit(ParamId tag) {
    return componentHandler ? componentHandler->endEdit(tag) : kResultFalse;
}

Result SingleComponentEffect::restartComponent(int32_t flags) {
    return componentHandler ? componentHandler->restartComponent(flags) : kResultFalse;
}

}  // namespace Vst3
