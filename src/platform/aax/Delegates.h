/*
 * Converts between values, positions and texts. `AAX_CParameter` copies a taper and a display into
 * its text function, which runs `ToValue` and then `ToText`.
 */
#pragma once

#include <charconv>
#include <string>

// A parameter's taper maps its value to a position from 0 to 1 and back; its display gives the value's text.

template <class Value>
struct AAX_CLinearTaperDelegate {
    // The bounds must differ, as their distance is the divisor. From -60 to 12, the value -24
    // gives 36 / 72 = 0.5.
    double ToNormalized(Value value) const { return static_cast<double>(value - lowest) / (highest - lowest); }
    Value ToValue(double normalized) const { return static_cast<Value>(lowest + normalized * (highest - lowest)); }

    Value lowest;
    Value highest;
};

struct AAX_CBinaryTaperDelegate {
    double ToNormalized(bool value) const { return value ? 1.0 : 0.0; }
    bool ToValue(double normalized) const { return normalized != 0.0; }
};

struct AAX_CNumberDisplayDelegate {
    std::string ToText(float value) const {
        char text[64];
        const auto [end, error] = std::to_chars(text, std::end(text), value, std::chars_format::fixed, decimals);
        // A number too long for the buffer gives an empty text.
        return {text, error == std::errc() ? end : text};
    }

    int decimals;
};

struct AAX_CBinaryDisplayDelegate {
    std::string ToText(bool value) const { return value ? whenTrue : whenFalse; }

    std::string whenFalse;
    std::string whenTrue;
};
