// The parameters towards the host, and the host's services towards the framework.

#include "hosts/vst2/NerraVST.h"

#include "CORE/Strings.h"
#include "framework/ParameterProperty.h"
#include "hosts/TypedValue.h"

namespace {

/// Some hosts write more than the interface allows them.
constexpr size_t kHostTextSize = 256;

/// The host does not say how large its buffer is: write the text and one terminator, never padding.
void giveText(char* hostBuffer, std::string_view text) {
    copyText({hostBuffer, Vst2::kParameterTextSize}, text);
}

template <class Ask>
bool takeText(std::span<char> out, Ask ask) {
    char text[kHostTextSize + 1] = {};
    const bool answered = ask(text);
    copyText(out, text);
    return answered;
}

}  // namespace

void NerraVST::setParameter(int32_t index, float value) {
    ParameterProperty* parameter = central->getHostParameter(index);
    if (!parameter || reportingEdit.isSet())
        return;
    const Nerra::ThreadMark::Scope applying(applyingHostChange);
    parameter->setNormalizedValue(value);
}

float NerraVST::getParameter(int32_t index) {
    const ParameterProperty* parameter = central->getHostParameter(index);
    return parameter ? parameter->getNormalizedValue() : 0.0f;
}

// Hosts join the display and the label, so that together they give the text that VST 3 shows.

void NerraVST::getParameterLabel(int32_t index, char* text) {
    if (ParameterProperty* parameter = central->getHostParameter(index))
        giveText(text, Nerra::unitBeside(*parameter, parameter->getValue()));
}

void NerraVST::getParameterDisplay(int32_t index, char* text) {
    ParameterProperty* parameter = central->getHostParameter(index);
    giveText(text, parameter ? Nerra::displayedText(*parameter, parameter->getValue(), false) : "");
}

void NerraVST::getParameterName(int32_t index, char* text) {
    if (const ParameterProperty* parameter = central->getHostParameter(index))
        giveText(text, parameter->getShortName());
}

bool NerraVST::canParameterBeAutomated(int32_t index) {
    const ParameterProperty* parameter = central->getHostParameter(index);
    return parameter && parameter->getFlags();
}

bool NerraVST::getParameterProperties(int32_t index, Vst2::VstParameterProperties& properties) {
    properties = {};
    const ParameterProperty* parameter = central->getHostParameter(index);
    if (!parameter)
        return false;
    properties.displayIndex = static_cast<int16_t>(index);
    parameter->copyName(properties.label);
    parameter->copyName(properties.shortLabel);
    return true;
}

/// Whatever changes inside the plug-in, a loaded chunk included, reaches the host as automation.
void NerraVST::parameterChanged(ParameterProperty* parameter) {
    if (!applyingHostChange.isSet() && parameter->getFlags())
        performEdit(parameter->hostIndex, parameter->getNormalizedValue());
}

bool NerraVST::beginEdit(int hostIndex) {
    if (hostIndex >= 0)
        AudioEffectX::beginEdit(hostIndex);
    return true;
}

void NerraVST::performEdit(int hostIndex, float normalized) {
    if (hostIndex < 0)
        return;
    const Nerra::ThreadMark::Scope reporting(reportingEdit);
    automate(hostIndex, normalized);
}

bool NerraVST::endEdit(int hostIndex) {
    if (hostIndex >= 0)
        AudioEffectX::endEdit(hostIndex);
    return true;
}

bool NerraVST::getHostVendorString(std::span<char> out) {
    return takeText(out, [this](char* text) { return AudioEffectX::getHostVendorString(text); });
}

bool NerraVST::getHostProductString(std::span<char> out) {
    return takeText(out, [this](char* text) { return AudioEffectX::getHostProductString(text); });
}

bool NerraVST::setInputChannelCount(int channels) {
    setNumInputs(channels);
    inputChannels = std::min(inputChannels, channels);  // the host passes no more from now on
    return ioChanged();
}

bool NerraVST::setOutputChannelCount(int channels) {
    setNumOutputs(channels);
    outputChannels = std::min(outputChannels, channels);
    return ioChanged();
}

bool NerraVST::setLatency(int samples) {
    setInitialDelay(samples);
    return ioChanged();
}

void NerraVST::parametersChanged() {
    updateDisplay();
    ioChanged();
}
