/*
 * Rewrites the pad and slot numbers in a stored id and keeps the rest of it; an empty result
 * stands for an id that is skipped or has no slot.
 */
#include "framework/CInserFXPPIDConverter.h"

#include "CORE/Format.h"

#include <algorithm>

std::string fillInNumbers(std::string_view text, std::initializer_list<int> numbers) {
    constexpr std::string_view kPlace = "%i";
    std::string result(text);
    // Surplus numbers are ignored, and surplus places stay.
    for (int number : numbers) {
        if (const size_t place = result.find(kPlace); place != std::string::npos)
            result.replace(place, kPlace.size(), std::to_string(number));
    }
    return result;
}

std::string CInserFXPPIDConverter::convertId(std::string_view storedId) const {
    if (skipsUnderscore && storedId.starts_with('_'))
        return {};
    if (!storedId.starts_with('#'))
        return std::string(storedId);

    // An unfilled format gets 0 in both places, which leaves one slot digit to cut off below.
    const bool wasNumbered = !storedId.starts_with("#FX#kPad%i");
    const std::string id = wasNumbered ? std::string(storedId) : fillInNumbers(storedId, {0, 0});

    const size_t slotMark = id.find("FX", 3);  // past the leading "#FX"
    if (slotMark == std::string::npos)
        return {};
    const std::string rest = id.substr(slotMark + 2);
    const size_t slotDigits = Core::parseInt(rest) < 10 ? 1 : 2;
    // For pad index 2 and slot 5, "#FX#kPad7FX1Mix" becomes "#FX#kPad3FX5Mix".
    return numberedId("#FX#kPad%iFX%i") + rest.substr(std::min(slotDigits, rest.size()));
}
