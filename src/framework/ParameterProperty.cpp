#include "framework/ParameterProperty.h"

#include "CORE/Strings.h"
#include "framework/DisplayFormats.h"
#include "framework/ParameterText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/// From a position to a fraction of the range. The curve of -skew leads back.
float bend(float position, float skew) {
    if (skew < 0.0f)
        return (1.0f - skew) * position / (1.0f - skew * position);
    const float rest = 1.0f - position;
    return 1.0f - (1.0f + skew) * rest / (1.0f + skew * rest);
}

std::span<char> behindText(std::span<char> text) {
    return text.subspan(std::strlen(text.data()));
}

}  // namespace

void ParameterProperty::init(const ParameterDefinition& row) {
    numericId = row.numericId;
    setIdString(row.idFormat);
    setName(row.longName);
    setShortName(row.shortName);
    setDisplayType(row.displayType);
    displayCallback = row.displayCallback;
    hostVisible = row.hostVisible;
    minValue = row.minValue;
    maxValue = row.maxValue;
    skew = row.skew;
    defaultValue = row.defaultValue;
    setValue(row.initialValue);
}

void ParameterProperty::copyFrom(const ParameterProperty& other) {
    if (&other == this)
        return;
    init({other.getIdString(), other.getName(), other.getShortName(), other.getMin(), other.getMax(), other.getValue(),
          other.defaultValue, other.hostVisible, other.getSkew(), other.displayType, other.numericId, displayCallback});
}

void ParameterProperty::setIdString(const char* text) {
    id.assign(text);
}

const char* ParameterProperty::getIdString() const {
    return id.getText();
}

void ParameterProperty::setName(const char* text) {
    name.assign(text);
}

const char* ParameterProperty::getName() const {
    return name.getText();
}

void ParameterProperty::copyName(std::span<char> out) const {
    copyText(out, getName());
}

void ParameterProperty::setShortName(const char* text) {
    shortName.assign(text);
}

const char* ParameterProperty::getShortName() const {
    return shortName.getText();
}

void ParameterProperty::copyShortName(std::span<char> out) const {
    copyText(out, getShortName());
}

const char* ParameterProperty::getUnit() const {
    return unit.getText();
}

void ParameterProperty::copyUnit(std::span<char> out) const {
    copyText(out, getUnit());
}

void ParameterProperty::setMin(float bound) {
    setBound(minValue, bound);
}

void ParameterProperty::setMax(float bound) {
    setBound(maxValue, bound);
}

void ParameterProperty::setBound(std::atomic<float>& bound, float newBound) {
    if (std::isnan(newBound))
        return;
    bound.store(newBound, std::memory_order_relaxed);
    if (const float plain = getValue(); clampToRange(plain) != plain)
        setValue(plain);
}

void ParameterProperty::setSkew(float newSkew) {
    if (std::isnan(newSkew))
        return;
    skew.store(newSkew, std::memory_order_relaxed);
    notifyListeners();
}

void ParameterProperty::setDefault(float plain) {
    if (!std::isnan(plain))
        defaultValue = clampToRange(plain);
}

float ParameterProperty::clampToRange(float plain) const {
    const auto [low, high] = std::minmax({getMin(), getMax()});
    return std::clamp(plain, low, high);
}

double ParameterProperty::toNormalized(double plain) const {
    const float min = getMin();
    const float span = getMax() - min;
    return span == 0.0f ? 0.0f : bend((static_cast<float>(plain) - min) / span, -getSkew());
}

double ParameterProperty::toPlain(double position) const {
    const float min = getMin();
    return min + bend(static_cast<float>(position), getSkew()) * (getMax() - min);
}

float ParameterProperty::getNormalizedValue() const {
    // Rounding, or a range that another thread is moving, must not show a host more than 1.
    return std::clamp(static_cast<float>(toNormalized(getValue())), 0.0f, 1.0f);
}

float ParameterProperty::getDefaultNormalized() const {
    return std::clamp(static_cast<float>(toNormalized(clampToRange(defaultValue))), 0.0f, 1.0f);
}

float ParameterProperty::getModulatedValue(float amount) const {
    const float plain = getValue();
    const float min = getMin();
    const float span = getMax() - min;
    if (amount == 0.0f || span == 0.0f)
        return plain;
    const float fraction = (plain - min) / span;
    return min + (fraction + (amount > 0.0f ? 1.0f - fraction : fraction) * amount) * span;
}

void ParameterProperty::setValueFrom(ParameterChangeListener* sender, float plain) {
    if (std::isnan(plain))
        return;
    value.store(clampToRange(plain), std::memory_order_relaxed);
    notifyListeners(sender);
}

void ParameterProperty::setNormalizedFrom(ParameterChangeListener* sender, float position) {
    setValueFrom(sender, static_cast<float>(toPlain(std::clamp(position, 0.0f, 1.0f))));
}

void ParameterProperty::setDisplayType(DisplayType type) {
    displayType = type;
    unit.assign(unitOf(type));
}

void ParameterProperty::formatValue(float plain, std::span<char> text, int flags) {
    if (text.empty())
        return;
    text[0] = '\0';
    if (flags & kFormatName)
        Core::formatTo(text, "%s: ", getName());

    const std::span<char> valueText = behindText(text);
    const bool withUnit = flags & kFormatUnit;
    if (displayCallback) {
        displayCallback(plain, valueText, withUnit);
    } else if (displayCallbackWithData) {
        displayCallbackWithData(this, plain, valueText, withUnit, userData);
    } else if (displayFormatter) {
        displayFormatter->format(getValue(), valueText, withUnit);
    } else {
        formatAs({displayType, getMin(), getMax()}, plain, !(flags & kFormatNoDecimals), valueText);
        if (withUnit)
            copyUnit(behindText(valueText));
    }
}

void ParameterProperty::formatValue(double plain, Core::IString* out) {
    char text[kParameterTextSize];
    formatValue(static_cast<float>(plain), text, 0);
    out->assign(text);
}

float ParameterProperty::parseValue(const char* text) const {
    // A hook that shows a percentage shows it of 1, not of the range.
    const bool hasHook = displayCallback || displayCallbackWithData || displayFormatter;
    if (hasHook && displayType == DisplayType::PercentOfRange)
        return clampToRange(parseAs({displayType, -1.0f, 1.0f}, text));
    return clampToRange(parseAs({displayType, getMin(), getMax()}, text));
}

void ParameterProperty::setValueFromText(const char* text) {
    if (!text)
        return;
    if (displayType == DisplayType::Text) {
        const Core::ScopedLock guard(textLock);
        copyText(textBuffer, std::string(text));  // the text may be the buffer's own
    }
    setValue(parseValue(text));
}

void ParameterProperty::setTextBuffer(std::span<char> storage) {
    const Core::ScopedLock guard(textLock);
    textBuffer = storage;
    userData = storage.data();
}

std::string ParameterProperty::getText() const {
    const Core::ScopedLock guard(textLock);
    return {textBuffer.begin(), std::ranges::find(textBuffer, '\0')};
}

void ParameterProperty::addListener(ParameterChangeListener* listener, bool notifyNow) {
    if (!listener)
        return;
    listeners.add(listener);
    if (notifyNow)
        listener->parameterChanged(this);
}

void ParameterProperty::notifyListeners(const ParameterChangeListener* except) {
    if (notificationsEnabled)
        listeners.notify(this, except);
}
