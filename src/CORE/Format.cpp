/*
 * Formats and parses text with a full stop as the decimal point, whatever the locale. The
 * formatting functions all end in formatToV, where a Formatter walks the pattern, copies plain
 * characters and gives each conversion to snprintf with its own arguments. Its length goes on
 * counting past the end of the buffer, which lets formatV size its string and run again. Parsing
 * takes the sign off first and then reads digits without the locale.
 */
#include "CORE/Format.h"

#include "CORE/Strings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

/// Hands one conversion at a time to the runtime, so that the locale's decimal point can be found and replaced.
class Formatter {
public:
    // Works on a copy of the list, so the caller can pass the same one again, as formatV does on
    // its second round.
    Formatter(std::span<char> buffer, va_list source) : out(buffer) { va_copy(arguments, source); }
    ~Formatter() { va_end(arguments); }

    std::size_t run(std::string_view pattern) {
        while (!pattern.empty()) {
            const bool isConversion = pattern[0] == '%';
            // Finds the conversion's letter by skipping flags, width, precision and length: in
            // "%-8.3f" it is at 5. A plain character is a step of its own, with last at 0.
            const std::size_t last = isConversion ? pattern.find_first_not_of("-+ #0123456789.*hlLjzt", 1) : 0;
            // Also true for npos, when the pattern ends inside a conversion. The limit keeps the
            // text within 31 characters, leaving room for the terminator. The rest of the pattern
            // is dropped.
            if (last >= std::min(pattern.size(), sizeof conversion - 1))
                break;
            if (isConversion)
                convert(pattern.substr(0, last + 1));
            else
                put(pattern[0]);
            pattern.remove_prefix(last + 1);
        }
        // "hello" in a buffer of four bytes becomes "hel" and a terminator, and 5 is returned.
        if (!out.empty())
            out[std::min(length, out.size() - 1)] = '\0';
        return length;
    }

private:
    void put(char c) {
        if (length < out.size())
            out[length] = c;
        ++length;
    }

    void convert(std::string_view text) {
        copyText(conversion, text);
        starCount = 0;
        // Each star takes an int that comes before the value itself, so these must be fetched
        // first.
        for (char c : text)
            if (c == '*' && starCount < 2)
                stars[starCount++] = va_arg(arguments, int);

        const auto has = [text](const char* any) { return text.find_first_of(any) != text.npos; };
        // The type read must be the one the caller passed, or this argument and those after it are
        // misread. "%hd" takes an int, since a short is promoted, and so does "%lc". "%%" matches
        // no group and puts its last character.
        if (has("aAeEfFgG"))
            has("L") ? putReal<long double>() : putReal<double>();
        else if (has("sp"))
            putNext<const void*>();
        else if (!has("cdiouxX"))
            put(text.back());
        else if (has("jzt") || text.find("ll") != text.npos)
            putNext<long long>();
        else
            has("l") && !has("c") ? putNext<long>() : putNext<int>();
    }

    template <class T>
    std::size_t printNext(std::span<char> to) {
        const T value = va_arg(arguments, T);
        const int count = starCount == 0   ? std::snprintf(to.data(), to.size(), conversion, value)
                          : starCount == 1 ? std::snprintf(to.data(), to.size(), conversion, stars[0], value)
                                           : std::snprintf(to.data(), to.size(), conversion, stars[0], stars[1], value);
        // snprintf returns the uncut length, or a negative number on an error, which counts as no
        // text.
        return static_cast<std::size_t>(std::max(count, 0));
    }

    template <class T>
    void putNext() {
        // Once the buffer is full the rest is an empty span, and snprintf only counts.
        length += printNext<T>(out.subspan(std::min(length, out.size())));
    }

    /// Whatever is no letter, digit, sign or padding is the decimal point, which may take several bytes.
    template <class T>
    void putReal() {
        char number[512] = {};  // the largest double has 309 digits
        printNext<T>(number);
        // "3,14" comes out as "3.14". For a point of several bytes the first gives the full stop
        // and the others are dropped.
        bool hadPoint = false;
        for (char c : std::string_view(number)) {
            const bool isLetter = Core::toAsciiLower(c) != Core::toAsciiUpper(c);
            if (isLetter || std::strchr("0123456789+- ", c)) {
                put(c);
            } else if (!hadPoint) {
                put('.');
                hadPoint = true;
            }
        }
    }

    std::span<char> out;
    std::size_t length = 0;
    va_list arguments;
    char conversion[32] = {};
    int stars[2] = {};
    int starCount = 0;
};

/// Takes leading white space and a sign off the text; true for a minus.
bool takeSign(std::string_view& text) {
    // Text of white space alone gives npos, which min turns into its whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

/// Tells a number that is too small for a double from one that is too large.
bool isTiny(std::string_view number) {
    // Asked only about numbers out of range, so the exponent's sign settles it: "1e-400" is tiny,
    // "1e400" isn't. Without an exponent, a point before the first digit other than 0 means tiny.
    const std::size_t exponent = number.find_first_of("eE");
    if (exponent != number.npos)
        return number[exponent + 1] == '-';
    return number.find('.') < number.find_first_of("123456789");
}

}  // namespace

namespace Core {

std::size_t formatToV(std::span<char> out, const char* pattern, va_list arguments) {
    return Formatter(out, arguments).run(pattern);
}

std::size_t formatTo(std::span<char> out, const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::size_t length = formatToV(out, pattern, arguments);
    va_end(arguments);
    return length;
}

std::string formatV(const char* pattern, va_list arguments) {
    std::string text(128, '\0');
    std::size_t length = 0;
    // A length of 127 fits the first buffer. One of 200 grows it to 201, terminator included, and
    // the second round succeeds.
    while ((length = formatToV(text, pattern, arguments)) >= text.size())
        text.resize(length + 1);
    text.resize(length);
    return text;
}

std::string format(const char* pattern, ...) {
    CORE_FORMAT_ARGUMENTS(text, pattern, pattern);
    return text;
}

std::optional<double> tryParseDouble(std::string_view text) {
    const bool negative = takeSign(text);
    // from_chars would itself accept "nan", "inf" and a second minus, so these are turned away
    // here.
    if (text.empty() || !(isAsciiDigit(text[0]) || text[0] == '.'))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    // from_chars leaves the value unchanged in this case, so it is chosen here.
    if (error == std::errc::result_out_of_range)
        value = isTiny({text.data(), end}) ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

int parseInt(std::string_view text) {
    const bool negative = takeSign(text);
    const int64_t limit = negative ? -int64_t{INT32_MIN} : INT32_MAX;
    int64_t value = 0;
    // Clamping at each digit keeps the product far from overflow, however long the number:
    // "-3000000000" stops at 2147483648 and gives INT32_MIN. Without digits the result is 0.
    for (; !text.empty() && isAsciiDigit(text[0]); text.remove_prefix(1))
        value = std::min(value * 10 + (text[0] - '0'), limit);
    return static_cast<int>(negative ? -value : value);
}

}  // namespace Core
