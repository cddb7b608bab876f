#pragma once

#include "platform/vst3/Records.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Vst3 {

/// Fills a whole text field: as much of the text as fits before a terminator, one unit for each byte, then zeros.
template <class Unit>
void setText(Unit* field, size_t capacity, std::string_view text) {
    text = text.substr(0, capacity - 1);
    Unit* end = std::transform(text.begin(), text.end(), field, [](unsigned char byte) { return Unit(byte); });
    std::fill(end, field + capacity, Unit(0));
}

template <class Unit, size_t Capacity>
void setText(Unit (&field)[Capacity], std::string_view text) {
    setText(field, Capacity, text);
}

/// The ASCII form of a text of at most 127 units; any other character becomes a question mark.
inline std::string narrow(const char16_t* text) {
    std::string result;
    for (; *text != 0 && result.size() < kString128Size - 1; ++text)
        result += *text < 0x80 ? static_cast<char>(*text) : '?';
    return result;
}

}  // namespace Vst3
