#include "CORE/Strings.h"

#include "CORE/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void Core::eraseUntilShort(std::string& text, std::string_view set, std::size_t maxLength) {
    for (std::size_t i = 0; i < text.size(); ++i)
        for (char member : set)
            if (text.size() > maxLength && i < text.size() && text[i] == member)
                text.erase(i, 1);
}

std::vector<std::string_view> Core::split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0, start = 0; (start = text.find_first_not_of(delimiters, end)) != text.npos;) {
        end = text.find_first_of(delimiters, start);
        pieces.push_back(text.substr(start, end - start));
    }
    return pieces;
}

bool copyText(std::span<char> out, std::string_view text) {
    if (out.empty())
        return false;
    const std::size_t length = std::min(text.size(), out.size() - 1);
    std::char_traits<char>::move(out.data(), text.data(), length);
    out[length] = '\0';
    return length == text.size();
}

std::string truncateAtNul(std::string text) {
    text.resize(std::strlen(text.c_str()));
    return text;
}

bool stringEquals(const std::string& a, const char* b) {
    return std::strcmp(a.c_str(), b) == 0;
}

bool stringEquals(const std::string& a, const std::string& b) {
    return stringEquals(a, b.c_str());
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Core::toAsciiLower, Core::toAsciiLower);
}

bool endsWithChar(const std::string& text, char c) {
    return text.ends_with(c);
}

bool hasExtension(const char* path, const char* extension) {
    return equalsIgnoreCase(Core::splitPath(path).extension, extension);
}

void appendFormat(std::string& out, const char* format, ...) {
    constexpr std::size_t kMaxLength = 31999;
    CORE_FORMAT_ARGUMENTS(text, format, format);
    out.append(text.c_str(), std::min(std::strlen(text.c_str()), kMaxLength));
}

void toUpperInPlace(std::string& text) {
    std::ranges::transform(text, text.begin(), Core::toAsciiUpper);
}

void toLowerInPlace(std::string& text) {
    std::ranges::transform(text, text.begin(), Core::toAsciiLower);
}

void eraseChar(std::string& text, char c) {
    std::erase(text, c);
}

void abbreviateString(std::string& text, int maxLength) {
    if (maxLength >= 0)
        Core::eraseUntilShort(text, std::string(" ").append(Core::kVowels), static_cast<std::size_t>(maxLength));
}

void replaceAll(std::string& text, const char* from, const char* to) {
    const std::string_view old = from, replacement = to;
    if (old.empty())
        return;
    // Starting over would never end when the replacement brings its own occurrence.
    const bool startOver = replacement.find(old) == replacement.npos;
    for (std::size_t at = text.find(old); at != text.npos; at = text.find(old, startOver ? 0 : at + replacement.size()))
        text.replace(at, old.size(), replacement);
}

void freeIfNotNull(void* block) {
    std::free(block);
}
