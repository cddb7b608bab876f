#pragma once

#include <cstdarg>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Has the compiler check a printf format; the positions count from 1, and `this` counts.
#ifdef __clang__
#define CORE_PRINTF(formatAt, argumentsAt) __attribute__((format(printf, formatAt, argumentsAt)))
#else
#define CORE_PRINTF(formatAt, argumentsAt) __attribute__((format(gnu_printf, formatAt, argumentsAt)))
#endif

/// In a variadic function whose last named parameter is `last`: declares the string `text` and formats into it.
#define CORE_FORMAT_ARGUMENTS(text, pattern, last) \
    va_list text##Arguments; \
    va_start(text##Arguments, last); \
    std::string text = ::Core::formatV(pattern, text##Arguments); \
    va_end(text##Arguments)

// The C runtime is shared with the host, whose locale may write 0.5 as "0,5". These stand in for printf and atof
// and always use a full stop. Everything here may be called from any thread.
namespace Core {

std::string format(const char* pattern, ...) CORE_PRINTF(1, 2);
std::string formatV(const char* pattern, va_list arguments) CORE_PRINTF(1, 0);

/// Like `snprintf`: cuts, terminates and returns the length of the uncut text. Allocates nothing.
std::size_t formatTo(std::span<char> out, const char* pattern, ...) CORE_PRINTF(2, 3);
std::size_t formatToV(std::span<char> out, const char* pattern, va_list arguments) CORE_PRINTF(2, 0);

/// The decimal number that the text begins with, after white space and a sign. None when there are no digits, so
/// "nan" and "inf" are no numbers; one that is too large for a double is infinite.
std::optional<double> tryParseDouble(std::string_view text);
/// Like `atof`: 0 when there is no number.
inline double parseDouble(std::string_view text) {
    return tryParseDouble(text).value_or(0.0);
}
/// Like `atoi`, but a number that is too large gives the nearest `int`.
int parseInt(std::string_view text);

}  // namespace Core
