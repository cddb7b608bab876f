#pragma once

#include "CORE/CString.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The less common ways to change and read texts. As in Strings.h, they work on bytes and know only ASCII.

/// In place; null is returned unchanged.
char* toUpperCString(char* text);
char* toLowerCString(char* text);
std::string toUpperCopy(std::string text);
std::string toLowerCopy(std::string text);
/// These also fold the argument.
std::string toUpperCopy(std::string* text);
std::string toLowerCopy(std::string* text);

void replaceChar(char* text, char from, char to);
void replaceChar(std::string& text, char from, char to);
void replaceCharsWithUnderscore(char* text, const char* set);
/// As `replaceAll`; the result is cut to fit.
void replaceAllInBuffer(std::span<char> buffer, const char* from, const char* to);

/// One pass of `Core::eraseUntilShort` without a limit, so the second of a pair survives.
void eraseChars(char* text, const char* set);
void eraseChars(std::string& text, const char* set);
/// Removes every lower-case vowel.
void removeVowels(std::string& text);
/// As `abbreviateString`, but leaves the umlauts.
void ShortenName(char* text, int maxLength);
void ShortenName(Core::CString& text, int maxLength);

/// Copies up to the delimiter, cut to fit and with `from` turned into `to`. Returns what follows the delimiter, or
/// the end of the text.
const char* copyField(const char* text, char delimiter, std::span<char> out, char from, char to);

/// Replaces the first decimal number that isn't zero. Null when there is none or the result doesn't fit.
char* replaceFirstNumber(const char* text, int number, std::span<char> out);
char* replaceFirstNumber(std::span<char> text, int number);

/// The value of the leading digits; it wraps around.
uint32_t parseDecimal(const char* text);
uint64_t parseDecimal64(const char* text);
/// The value of all hexadecimal digits, skipping other bytes.
uint32_t parseHex(const char* text);

std::vector<std::string> makeStringList(const char* const* texts, int count);

/// "de" or "ja" when that is the user's language, else "en".
void languageCodeForUserLocale(std::span<char> out);
