#pragma once

#include <span>
#include <string>
#include <string_view>

// Text is UTF-8 everywhere and becomes UTF-16 only at a Windows call. Characters beyond U+FFFF become surrogate
// pairs. Everything here may be called from any thread.

namespace Core {

/// Converts all of the text, embedded NULs too.
std::wstring toWide(std::string_view text);
/// Converts all of the text; half of a surrogate pair becomes U+FFFD.
std::string toUtf8(std::wstring_view text);

}  // namespace Core

/// Converts into a fixed buffer, which is always terminated. False when the text had to be cut, which happens
/// between two characters.
bool utf8ToWideBounded(const char* text, std::span<wchar_t> out);
bool wideToUtf8Bounded(const wchar_t* text, std::span<char> out);

/// Converts `byteCount` bytes without adding a terminator, or with -1 the whole text and its terminator. `out` must
/// hold one unit for each byte; when it is null the result is allocated, and freed with `freeConvertedString`.
wchar_t* utf8ToWide(const char* text, wchar_t* out, int byteCount = -1);
/// `out` must hold the whole result; when it is null the result is allocated, and freed with `freeConvertedString`.
char* wideToUtf8(const wchar_t* text, char* out);
void freeConvertedString(void* text);
