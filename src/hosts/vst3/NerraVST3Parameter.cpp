/*
 * Links a framework parameter with the host's view of it, in both directions. showHostValue only
 * displays a host value and marks the host as ahead, while applyHostValue and setNormalized move
 * the framework parameter at once. Changes in the framework come back through parameterChanged,
 * which ends the host's lead.
 */
#include "hosts/vst3/NerraVST3Parameter.h"

#include "hosts/TypedValue.h"
#include "platform/vst3/Text.h"

using namespace Vst3;

namespace {

int32_t flagsOf(const ParameterProperty& property, NerraVST3Parameter::Form form) {
    return (property.getFlags() ? kCanAutomate : 0) | (form == NerraVST3Parameter::Form::Bypass ? kIsBypass : 0);
}

}  // namespace

NerraVST3Parameter::NerraVST3Parameter(ParameterProperty& mirrored, ParamId tag, Form form, int32_t stepCount)
    : Parameter(tag, mirrored.getName(), flagsOf(mirrored, form), stepCount), property(mirrored) {
    setText(info.shortTitle, property.getShortName());
    if (form == Form::Ordinary)
        info.defaultNormalizedValue = clampNormalized(property.getDefaultNormalized());
    property.addListener(this, true);
}

NerraVST3Parameter::~NerraVST3Parameter() {
    property.removeListener(this);
}

void NerraVST3Parameter::showHostValue(double value) {
    show(value);
    // Compared as floats, the precision that the framework hands out: the double 0.1 differs from
    // 0.1f. An equal value leaves the flag clear, because no change need follow that would clear
    // it.
    hostAhead.store(static_cast<float>(clampNormalized(value)) != property.getNormalizedValue(),
                    std::memory_order_relaxed);
}

void NerraVST3Parameter::applyHostValue(double value) {
    hostAhead.store(false, std::memory_order_relaxed);
    // A value that the host read from us and writes back must not move the parameter by a rounding.
    if (static_cast<float>(clampNormalized(value)) != property.getNormalizedValue())
        property.setNormalizedFrom(this, static_cast<float>(value));
    // Read back from the property, so that the host sees the position that it really holds.
    show(property.getNormalizedValue());
}

double NerraVST3Parameter::getNormalized() const {
    return hostAhead.load(std::memory_order_relaxed) ? shownValue() : property.getNormalizedValue();
}

void NerraVST3Parameter::parameterChanged(ParameterProperty*) {
    hostAhead.store(false, std::memory_order_relaxed);
    show(property.getNormalizedValue());
}

bool NerraVST3Parameter::setNormalized(double value) {
    // During a gesture the value is dropped, yet the answer is still true.
    if (!isEditing()) {
        property.setNormalizedFrom(this, static_cast<float>(value));
        show(value);
    }
    return true;
}

std::string NerraVST3Parameter::toString(double value) const {
    return Nerra::displayedText(property, Nerra::plainValueAt(property, value));
}

std::optional<double> NerraVST3Parameter::fromString(const std::string& text) {
    const std::optional<float> plain = Nerra::readTypedValue(property, text);
    // Unreadable text leaves the parameter as it was.
    if (!plain)
        return std::nullopt;
    property.setValue(*plain);
    return clampNormalized(toNormalized(*plain));
}
