#include "CORE/StringEditing.h"

#include "CORE/Platform.h"
#include "CORE/Strings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kDigits = "0123456789";

/// Applies an edit that never lengthens the text.
template <class Edit>
char* editInPlace(char* text, Edit edit) {
    if (text) {
        std::string edited = text;
        edit(edited);
        copyText({text, std::strlen(text) + 1}, edited);
    }
    return text;
}

}  // namespace

char* toUpperCString(char* text) {
    return editInPlace(text, toUpperInPlace);
}

char* toLowerCString(char* text) {
    return editInPlace(text, toLowerInPlace);
}

std::string toUpperCopy(std::string text) {
    return toUpperCopy(&text);
}

std::string toLowerCopy(std::string text) {
    return toLowerCopy(&text);
}

std::string toUpperCopy(std::string* text) {
    toUpperInPlace(*text);
    return *text;
}

std::string toLowerCopy(std::string* text) {
    toLowerInPlace(*text);
    return *text;
}

void replaceChar(char* text, char from, char to) {
    std::replace(text, text + std::strlen(text), from, to);
}

void replaceChar(std::string& text, char from, char to) {
    std::ranges::replace(text, from, to);
}

void replaceCharsWithUnderscore(char* text, const char* set) {
    for (char member : std::string_view(set))
        replaceChar(text, member, '_');
}

void replaceAllInBuffer(std::span<char> buffer, const char* from, const char* to) {
    Core::CString(buffer.data(), static_cast<int>(buffer.size())).replaceAll(from, to);
}

void eraseChars(char* text, const char* set) {
    editInPlace(text, [set](std::string& edited) { eraseChars(edited, set); });
}

void eraseChars(std::string& text, const char* set) {
    Core::eraseUntilShort(text, set, 0);
}

void removeVowels(std::string& text) {
    for (char vowel : Core::kVowels)
        eraseChar(text, vowel);
}

void ShortenName(char* text, int maxLength) {
    if (maxLength >= 0)
        editInPlace(text, [maxLength](std::string& edited) {
            Core::eraseUntilShort(edited, " aeiou", static_cast<std::size_t>(maxLength));
        });
}

void ShortenName(Core::CString& text, int maxLength) {
    std::string edited = text.getText();
    ShortenName(edited.data(), maxLength);
    text.assign(edited.c_str());
}

const char* copyField(const char* text, char delimiter, std::span<char> out, char from, char to) {
    const std::string_view whole = text;
    std::string field(whole.substr(0, whole.find(delimiter)));
    replaceChar(field, from, to);
    copyText(out, field);
    return text + std::min(field.size() + 1, whole.size());
}

char* replaceFirstNumber(const char* text, int number, std::span<char> out) {
    std::string edited = text;
    const std::size_t nonZero = edited.find_first_of("123456789");
    if (nonZero == edited.npos)
        return nullptr;
    const std::size_t start = edited.find_last_not_of(kDigits, nonZero) + 1;
    edited.replace(start, edited.find_first_not_of(kDigits, nonZero) - start, std::to_string(number));
    return edited.size() < out.size() && copyText(out, edited) ? out.data() : nullptr;
}

char* replaceFirstNumber(std::span<char> text, int number) {
    return replaceFirstNumber(text.data(), number, text);
}

uint32_t parseDecimal(const char* text) {
    return static_cast<uint32_t>(parseDecimal64(text));
}

uint64_t parseDecimal64(const char* text) {
    uint64_t value = 0;
    for (; Core::isAsciiDigit(*text); ++text)
        value = value * 10 + static_cast<uint64_t>(*text - '0');
    return value;
}

uint32_t parseHex(const char* text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    uint32_t value = 0;
    for (char c : std::string_view(text))
        if (const std::size_t digit = kHexDigits.find(Core::toAsciiLower(c)); digit != kHexDigits.npos)
            value = value * 16 + static_cast<uint32_t>(digit);
    return value;
}

std::vector<std::string> makeStringList(const char* const* texts, int count) {
    return {texts, texts + std::max(count, 0)};
}

void languageCodeForUserLocale(std::span<char> out) {
    constexpr uint8_t kGerman = 0x07, kJapanese = 0x11;
    const auto language = static_cast<uint8_t>(Core::Platform::userLocaleId());
    copyText(out, language == kGerman ? "de" : language == kJapanese ? "ja" : "en");
}
