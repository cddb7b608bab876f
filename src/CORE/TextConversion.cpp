#include "CORE/TextConversion.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
/// The lowest code point that needs so many bytes.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, kFirstPaired};

/// 0 for ASCII, 1 for a continuation byte, else the length of the sequence that the byte leads.
std::size_t leadingOnes(char byte) {
    return static_cast<std::size_t>(std::countl_one(static_cast<uint8_t>(byte)));
}

bool isContinuation(char byte) {
    return leadingOnes(byte) == 1;
}

bool isIn(char32_t surrogates, char32_t unit) {
    return (unit & ~char32_t{0x3FF}) == surrogates;
}

bool isSurrogate(char32_t unit) {
    return isIn(kHighSurrogates, unit) || isIn(kLowSurrogates, unit);
}

/// Overlong forms are refused: they could smuggle a '/' or a '.' past the check of a path.
char32_t decode(std::string_view sequence) {
    const std::size_t length = leadingOnes(sequence[0]);
    if (length != sequence.size() || length < 2 || length > 4)
        return kReplacement;
    char32_t value = static_cast<uint8_t>(sequence[0]) & (0x7Fu >> length);
    for (char byte : sequence.substr(1))
        value = value << 6 | (static_cast<uint8_t>(byte) & 0x3Fu);
    return value < kFirstOfLength[length] || value > kLastCodePoint || isSurrogate(value) ? kReplacement : value;
}

void appendUtf16(std::wstring& out, char32_t value) {
    if (value < kFirstPaired) {
        out += static_cast<wchar_t>(value);
        return;
    }
    out += static_cast<wchar_t>(kHighSurrogates + ((value - kFirstPaired) >> 10));
    out += static_cast<wchar_t>(kLowSurrogates + (value & 0x3FF));
}

void appendUtf8(std::string& out, char32_t value) {
    if (value < kFirstOfLength[2]) {
        out += static_cast<char>(value);
        return;
    }
    const int length = value < kFirstOfLength[3] ? 2 : value < kFirstOfLength[4] ? 3 : 4;
    out += static_cast<char>(0xFF00u >> length | value >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | (value >> shift & 0x3F));
}

template <class Char, class Predicate>
bool copyWholeCharacters(const std::basic_string<Char>& text, std::span<Char> out, Predicate continuesCharacter) {
    if (out.empty())
        return false;
    std::size_t length = std::min(text.size(), out.size() - 1);
    while (length > 0 && continuesCharacter(text[length]))
        --length;
    *std::copy_n(text.begin(), length, out.data()) = Char{};
    return length == text.size();
}

template <class Char>
Char* deliver(const std::basic_string<Char>& units, Char* out) {
    if (!out) {
        const std::size_t count = units.size() + 2;
        out = static_cast<Char*>(::operator new(count * sizeof(Char)));
        std::fill_n(out, count, Char{});
    }
    std::ranges::copy(units, out);
    return out;
}

}  // namespace

std::wstring Core::toWide(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t announced = leadingOnes(text[0]);
        std::size_t length = 1;
        while (length < std::min(announced, text.size()) && isContinuation(text[length]))
            ++length;
        const std::string_view sequence = text.substr(0, length);
        text.remove_prefix(length);

        const bool cutShort = text.empty() && length < announced;
        const bool strayBeforeMore = announced == 1 && !text.empty() && leadingOnes(text[0]) > 0;
        if (announced == 0)
            out += static_cast<wchar_t>(sequence[0]);
        else if (!cutShort && !strayBeforeMore)
            appendUtf16(out, decode(sequence));
    }
    return out;
}

std::string Core::toUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto value = static_cast<char32_t>(text[i]);
        const auto following = static_cast<char32_t>(i + 1 < text.size() ? text[i + 1] : 0);
        if (isIn(kHighSurrogates, value) && isIn(kLowSurrogates, following)) {
            value = kFirstPaired + ((value - kHighSurrogates) << 10) + (following - kLowSurrogates);
            ++i;
        }
        appendUtf8(out, isSurrogate(value) ? kReplacement : value);
    }
    return out;
}

bool utf8ToWideBounded(const char* text, std::span<wchar_t> out) {
    return copyWholeCharacters(Core::toWide(text), out,
                               [](wchar_t unit) { return isIn(kLowSurrogates, static_cast<char32_t>(unit)); });
}

bool wideToUtf8Bounded(const wchar_t* text, std::span<char> out) {
    return copyWholeCharacters(Core::toUtf8(text), out, isContinuation);
}

wchar_t* utf8ToWide(const char* text, wchar_t* out, int byteCount) {
    if (byteCount < 0)
        return deliver(Core::toWide(text) + L'\0', out);
    return deliver(Core::toWide({text, static_cast<std::size_t>(byteCount)}), out);
}

char* wideToUtf8(const wchar_t* text, char* out) {
    return deliver(Core::toUtf8(text) + '\0', out);
}

void freeConvertedString(void* text) {
    ::operator delete(text);
}
