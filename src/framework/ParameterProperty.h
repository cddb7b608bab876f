#pragma once

#include "CORE/CString.h"
#include "CORE/CriticalSection.h"
#include "framework/IPluginParameter.h"
#include "framework/ListenerList.h"
#include "framework/ParameterChangeListener.h"
#include "framework/ParameterDefinition.h"

#include <atomic>
#include <span>
#include <string>

/// A display hook with state of its own. It is always given the parameter's current value.
class ParameterDisplayFormatter {
public:
    virtual ~ParameterDisplayFormatter() = default;
    virtual void format(float value, std::span<char> text, bool withUnit) = 0;
};

/// Flags of `ParameterProperty::formatValue`.
enum FormatFlag : int { kFormatUnit = 1, kFormatName = 2, kFormatNoDecimals = 4 };

/// A value as a whole number, forgiving what it lost on its way through a host's 0..1 scale.
constexpr int toWholeNumber(float value) {
    return static_cast<int>(value >= 0.0f ? value + 0.02f : value - 0.02f);
}

/// One value of a plug-in, with its range, texts and listeners.
///
/// Value, range and listeners may be used from any thread; setters ignore NaN, allocate nothing, and notify even
/// when the value stays the same. Names, display type, default and hooks are set before the parameter is shared.
/// Every text that is written into a caller's buffer is cut to fit and terminated.
class ParameterProperty final : public IPluginParameter {
public:
    using DisplayCallbackWithData = void (*)(ParameterProperty* parameter, float value, std::span<char> text,
                                             bool withUnit, void* userData);

    void init(const ParameterDefinition& row);

    /// Takes everything but listeners, hooks, user data and host index.
    void copyFrom(const ParameterProperty& other);

    // Names

    void setIdString(const char* text);
    const char* getIdString() const;
    void setName(const char* text);
    const char* getName() const;
    void copyName(std::span<char> out) const;
    void setShortName(const char* text);
    const char* getShortName() const;
    void copyShortName(std::span<char> out) const;
    const char* getUnit() const;
    void copyUnit(std::span<char> out) const;

    /// Whether hosts see the parameter and may automate it.
    void setFlags(bool isHostVisible) { hostVisible = isHostVisible; }
    bool getFlags() const { return hostVisible; }

    // Range, which may run downwards

    float getMin() const { return minValue.load(std::memory_order_relaxed); }
    float getMax() const { return maxValue.load(std::memory_order_relaxed); }

    /// [any] Notifies only when the value has to move to stay in the range.
    void setMin(float bound);
    void setMax(float bound);

    void setSkew(float newSkew);
    float getSkew() const { return skew.load(std::memory_order_relaxed); }
    void setDefault(float plain);
    float getDefault() const { return defaultValue; }

    // Value

    float getValue() const { return value.load(std::memory_order_relaxed); }
    int getIntValue() const { return toWholeNumber(getValue()); }
    bool getBoolValue() const { return getValue() >= 0.5f; }
    float getNormalizedValue() const;

    /// The value moved by a share (-1..1) of its way to the lower or upper end.
    float getModulatedValue(float amount) const;

    void setValue(float plain) { setValueFrom(nullptr, plain); }
    void setNormalizedValue(float position) { setNormalizedFrom(nullptr, position); }
    void resetToDefault() { setValue(defaultValue); }

    /// [any] The sender is not told of its own change.
    void setValueFrom(ParameterChangeListener* sender, float plain);
    void setNormalizedFrom(ParameterChangeListener* sender, float position);

    // Texts of values

    /// Sets the unit too.
    void setDisplayType(DisplayType type);
    DisplayType getDisplayType() const { return displayType; }

    /// [any] `flags` combines FormatFlag values.
    void formatValue(float plain, std::span<char> text, int flags);

    /// [any] The plain value that a typed text stands for, inside the range. What is not a number reads as 0.
    float parseValue(const char* text) const;

    /// [any] Sets the value to `parseValue(text)`, or the text of a text parameter. Null changes nothing.
    void setValueFromText(const char* text);

    /// Names the owner's storage for a `DisplayType::Text` parameter, which also becomes the user data.
    void setTextBuffer(std::span<char> storage);

    /// [any but audio] The text of a text parameter. Unlike the user data, safe against `setValueFromText`.
    std::string getText() const;

    void* getUserData() const { return userData; }

    // Listeners

    /// [any but audio]
    void addListener(ParameterChangeListener* listener, bool notifyNow);

    /// [any but audio] On return the listener is not running on any other thread, and will not be called again.
    void removeListener(ParameterChangeListener* listener) { listeners.remove(listener); }

    /// [any] Tells the listeners, the one added last first, unless notifications are off.
    void notifyListeners(const ParameterChangeListener* except = nullptr);

    // IPluginParameter

    Core::IString* idString() override { return &id; }
    Core::IString* nameString() override { return &name; }
    Core::IString* unitString() override { return &unit; }
    double getNormalized() const override { return getNormalizedValue(); }
    void setNormalized(double position) override { setNormalizedValue(static_cast<float>(position)); }
    float getDefaultNormalized() const override;
    void formatValue(double plain, Core::IString* out) override;
    double toNormalized(double plain) const override;
    double toPlain(double position) const override;

    uint32_t numericId = 0;
    int hostIndex = -1;  ///< -1 for a parameter that hosts do not see

    // The first of the three hooks that is set replaces the text of the display type.
    DisplayCallback displayCallback = nullptr;
    DisplayCallbackWithData displayCallbackWithData = nullptr;
    ParameterDisplayFormatter* displayFormatter = nullptr;
    void* userData = nullptr;

    std::atomic<bool> notificationsEnabled{true};

private:
    float clampToRange(float plain) const;
    void setBound(std::atomic<float>& bound, float newBound);

    Core::CStringBufferd<64> id;
    Core::CStringBufferd<128> name;
    Core::CStringBufferd<64> shortName;
    Core::CStringBufferd<64> unit{"%"};
    DisplayType displayType = DisplayType::PercentOfRange;
    bool hostVisible = true;

    std::atomic<float> minValue{0.0f};
    std::atomic<float> maxValue{1.0f};
    std::atomic<float> skew{0.0f};
    std::atomic<float> value{0.0f};
    float defaultValue = 0.0f;

    std::span<char> textBuffer;
    mutable Core::CriticalSection textLock;

    ListenerList listeners;
};
