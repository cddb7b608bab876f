/*
 * Turns parameter values into display text and typed text back into values, according to the
 * display type. formatAs first tames the value and then picks a formatter; parseAs picks the
 * matching reader, or takes the leading number where a type has none of its own. Nothing is kept
 * between calls, and the range in DisplayScale matters just to the types that relate a value to
 * its ends. Texts are rounded, so reading one back gives a value near the original, not
 * necessarily the same.
 */
#include "framework/DisplayFormats.h"

#include "CORE/Strings.h"
#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<const char*, 12> kNoteNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr int kLowestOctave = -2;
constexpr float kSilenceDb = -99.0f;
constexpr float kInfiniteRatio = 10.0f;

/// Keeps the conversions to whole numbers defined.
constexpr float kLargestShown = 1e9f;

// Zero is answered early, which avoids dividing by an end of 0 and a negative zero from a negative
// end. -6 of -24 gives a positive 25.
float percentOf(float value, float end) {
    return end == 0.0f || value == 0.0f ? 0.0f : value / end * 100.0f;
}

// A value whose text rounds to zero is shown as zero is, whatever its sign.

void formatPercent(const DisplayScale& scale, float value, int decimals, std::span<char> text) {
    // Each side is measured against its own end, and the sign is written by hand because the share
    // is positive. In a range from -12 to 24, -3 gives "-25" and 6 gives "+25".
    if (value < 0.0f && unsignedZero(percentOf(value, scale.min), decimals) != 0.0f)
        Core::formatTo(text, "-%.*f", decimals, percentOf(value, scale.min));
    else
        Core::formatTo(text, "%s%.*f", scale.min < 0.0f ? "+" : "", decimals,
                       percentOf(std::max(value, 0.0f), scale.max));
}

void formatSignedPercent(const DisplayScale& scale, float value, int decimals, std::span<char> text) {
    // The width of 2 pads single digits: 5 percent without decimals reads "+ 5%". Below zero,
    // negating the value keeps the minus in the share: -3 of -12 gives "-25%".
    if (value > 0.0f && unsignedZero(percentOf(value, scale.max), decimals) != 0.0f)
        Core::formatTo(text, "+%2.*f%%", decimals, percentOf(value, scale.max));
    else
        Core::formatTo(text, "%.*f%%", decimals, unsignedZero(percentOf(-value, scale.min), decimals));
}

// Takes a linear factor: 2 reads "+6.02" and 0.5 reads "-6.02" with two decimals. The logarithm of
// 0 is minus infinity, which falls below the limit and reads "-oo".
void formatGain(float gain, int decimals, std::span<char> text) {
    const float decibels = unsignedZero(20.0f * std::log10(gain), decimals);
    if (decibels >= kSilenceDb)
        Core::formatTo(text, "%s%2.*f", decibels >= 0.0f ? "+" : "", decimals, decibels);
    else
        copyText(text, "-oo");
}

// Both parts are cut towards zero and so share a sign: 1.5 reads "+1 +50 cent", -1.5 reads "-1 -50
// cent". The plus is left out when both parts come to 0.
void formatSemitones(float value, std::span<char> text) {
    const float semitones = std::trunc(value);
    const int cents = static_cast<int>((value - semitones) * 100.0f);
    const char* sign = value > 0.0f && (semitones != 0.0f || cents != 0) ? "+" : "";
    Core::formatTo(text, "%s%i %s%i cent", sign, static_cast<int>(semitones), sign, cents);
}

// Both sides are measured against the maximum, which suits a range that is symmetrical about zero.
// From -1 to 1, -0.5 reads "Left 50" and 0.004 reads "Center".
void formatPan(const DisplayScale& scale, float value, std::span<char> text) {
    if (unsignedZero(percentOf(std::abs(value), scale.max), 0) == 0.0f)
        copyText(text, "Center");
    else
        Core::formatTo(text, "%s %2.0f", value > 0.0f ? "Right" : "Left", percentOf(std::abs(value), scale.max));
}

void formatNote(int note, std::span<char> text) {
    // The second modulo keeps the index from 0 to 11 for negative notes. Note 60 gives "C 3"; -1
    // gives semitone 11 and octave (-1 - 11) / 12 - 2 = -3.
    const int semitone = (note % 12 + 12) % 12;
    Core::formatTo(text, "%-2s%i", kNoteNames[semitone], (note - semitone) / 12 + kLowestOctave);
}

void formatRatio(float ratio, std::span<char> text) {
    if (ratio >= kInfiniteRatio)
        copyText(text, " 1 : inf");
    else
        Core::formatTo(text, " 1 : %.2f", unsignedZero(ratio, 2));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

float leadingNumber(std::string_view text) {
    return static_cast<float>(Core::parseDouble(text));
}

float parsePercent(const DisplayScale& scale, std::string_view text) {
    const float share = leadingNumber(text) / 100.0f;
    // The share carries its own sign, so the negative end is used without one: "-25" with a
    // minimum of -12 gives -3.
    const float end = share < 0.0f ? std::abs(scale.min) : scale.max;
    return end == 0.0f ? 0.0f : share * end;
}

float parseGain(std::string_view text) {
    // Silence needs its own case, as a gain of 0 has no finite decibel number.
    if (contains(text, "-oo") || contains(text, "-inf"))
        return 0.0f;
    return std::pow(10.0f, leadingNumber(text) * 0.05f);
}

float parsePan(const DisplayScale& scale, std::string_view text) {
    constexpr std::string_view kLeft = "Left";
    constexpr std::string_view kRight = "Right";
    // Without a side word the number's own sign decides, so "-50" and "Left 50" mean the same.
    const float percent = text.starts_with(kLeft)    ? -leadingNumber(text.substr(kLeft.size()))
                          : text.starts_with(kRight) ? leadingNumber(text.substr(kRight.size()))
                                                     : leadingNumber(text);
    return percent / 100.0f * scale.max;
}

float parseNote(std::string_view typed) {
    if (typed.size() < 2)
        return leadingNumber(typed);
    std::string text(typed);
    eraseChar(text, ' ');
    // The size is tested again because erasing spaces may have shortened the text.
    const std::string name = text.substr(0, text.size() > 1 && text[1] == '#' ? 2 : 1);
    const auto known = std::ranges::find_if(kNoteNames, [&](const char* note) { return equalsIgnoreCase(note, name); });
    // An unknown note name counts as C.
    const auto semitone = static_cast<float>(known == kNoteNames.end() ? 0 : known - kNoteNames.begin());
    const auto octave = static_cast<float>(Core::parseInt(text.substr(name.size())));
    // Undoes formatNote, landing slightly above the whole number: "C 3" gives (3 + 2) * 12 + 0 +
    // 0.02 = 60.02.
    return (octave - kLowestOctave) * 12.0f + semitone + 0.02f;
}

float parseRatio(const DisplayScale& scale, std::string_view text) {
    if (const size_t separator = text.find(": "); separator != std::string_view::npos) {
        // "-inf" is tested first because it contains "inf" as well. The infinite ratio becomes the
        // maximum of the range, whatever that is.
        const std::string_view ratio = text.substr(separator + 2);
        return contains(ratio, "-inf") ? scale.min : contains(ratio, "inf") ? scale.max : leadingNumber(ratio);
    }
    const size_t colon = text.find(':');
    // Accepts "1:4" and a bare "4" alike.
    return leadingNumber(colon == std::string_view::npos ? text : text.substr(colon + 1));
}

}  // namespace

const char* unitOf(DisplayType type) {
    switch (type) {
    case DisplayType::Milliseconds:
        return "ms";
    case DisplayType::PercentOfRange:
    case DisplayType::Percent:
        return "%";
    case DisplayType::GainInDecibels:
    case DisplayType::Decibels:
        return "dB";
    case DisplayType::Hertz:
        return "Hz";
    // Types such as SignedPercent and Semitones write their unit into the text themselves, so they
    // get none here.
    default:
        return "";
    }
}

void formatAs(const DisplayScale& scale, float value, bool withDecimals, std::span<char> text) {
    // NaN needs its own test, since clamp would pass it through.
    value = std::isnan(value) ? 0.0f : std::clamp(value, -kLargestShown, kLargestShown);
    const int decimals = withDecimals ? 2 : 0;
    switch (scale.type) {
    case DisplayType::PercentOfRange:
        return formatPercent(scale, value, decimals, text);
    case DisplayType::GainInDecibels:
        return formatGain(value, decimals, text);
    case DisplayType::SignedPercent:
        return formatSignedPercent(scale, value, decimals, text);
    case DisplayType::Semitones:
        return formatSemitones(value, text);
    case DisplayType::Pan:
        return formatPan(scale, value, text);
    case DisplayType::Note:
        return formatNote(toWholeNumber(value), text);
    case DisplayType::Ratio:
        return formatRatio(value, text);
    case DisplayType::Switch:
        copyText(text, value >= 0.5f ? "On" : "Off");
        return;
    case DisplayType::Integer:
        Core::formatTo(text, "%i", toWholeNumber(value));
        return;
    default:
        // These types show one decimal where the others show two. Percent lands here and is shown
        // as it is, unlike PercentOfRange, which is scaled.
        Core::formatTo(text, "%.*f", withDecimals ? 1 : 0, unsignedZero(value, withDecimals ? 1 : 0));
    }
}

float parseAs(const DisplayScale& scale, std::string_view text) {
    switch (scale.type) {
    case DisplayType::PercentOfRange:
    case DisplayType::SignedPercent:
        return parsePercent(scale, text);
    case DisplayType::GainInDecibels:
        return parseGain(text);
    case DisplayType::Pan:
        return parsePan(scale, text);
    case DisplayType::Text:
        return 0.0f;
    case DisplayType::Note:
        return parseNote(text);
    case DisplayType::Ratio:
        return parseRatio(scale, text);
    default:
        return leadingNumber(text);
    }
}
