#pragma once

#include "CORE/Format.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Operations on bytes: only ASCII letters have a case, whatever the host's locale. Any thread may call them.

namespace Core {

constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr char toAsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char toAsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// The vowels that abbreviations drop; the last three are the umlauts of ISO 8859-1.
inline constexpr std::string_view kVowels = "aeiou\xE4\xFC\xF6";

/// Erases members of `set` from the left until the text is no longer than `maxLength`. A byte that moves up is
/// tested only against the later members of the set, so the second "e" of "Feedback" survives.
void eraseUntilShort(std::string& text, std::string_view set, std::size_t maxLength);

/// The pieces between any of the delimiters, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view delimiters);

}  // namespace Core

/// Writes the text and one terminator and nothing after it. False when the text had to be cut to fit.
bool copyText(std::span<char> out, std::string_view text);

std::string truncateAtNul(std::string text);
/// Compares up to the first NUL of each.
bool stringEquals(const std::string& a, const char* b);
bool stringEquals(const std::string& a, const std::string& b);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool endsWithChar(const std::string& text, char c);
/// Whether the path's extension equals `extension`, which includes the dot, in any case.
bool hasExtension(const char* path, const char* extension);

/// Appends at most 31999 bytes, formatted as by `Core::format`.
void appendFormat(std::string& out, const char* format, ...) CORE_PRINTF(2, 3);
void toUpperInPlace(std::string& text);
void toLowerInPlace(std::string& text);
void eraseChar(std::string& text, char c);
/// Drops spaces and lower-case vowels from the left until the text fits. Never cuts, so it may stay too long; a
/// negative `maxLength` changes nothing. AAX hosts see the results as short names.
void abbreviateString(std::string& text, int maxLength);
/// Also replaces the occurrences that a replacement forms, unless `to` contains `from`.
void replaceAll(std::string& text, const char* from, const char* to);

/// Frees a block from `malloc`.
void freeIfNotNull(void* block);
