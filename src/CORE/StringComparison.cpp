#include "CORE/StringComparison.h"

#include "CORE/StringEditing.h"
#include "CORE/Strings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kDigits = "0123456789";

std::string folded(std::string_view text) {
    return toLowerCopy(std::string(text));
}

std::string_view takeFront(std::string_view& text, std::size_t count) {
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

/// Takes the leading digits, or the leading other bytes.
std::string_view takeRun(std::string_view& text) {
    return takeFront(text, Core::isAsciiDigit(text[0]) ? text.find_first_not_of(kDigits) : text.find_first_of(kDigits));
}

int compareNumbers(std::string_view a, std::string_view b) {
    takeFront(a, a.find_first_not_of('0'));
    takeFront(b, b.find_first_not_of('0'));
    return a.size() == b.size() ? a.compare(b) : a.size() < b.size() ? -1 : 1;
}

/// `takeOther` takes the next piece where the texts don't both have a number.
int compareNaturally(std::string_view a, std::string_view b, LetterCase letterCase,
                     std::string_view (*takeOther)(std::string_view&)) {
    if (letterCase == LetterCase::kIgnore)
        return compareNaturally(folded(a), folded(b), LetterCase::kExact, takeOther);
    while (!a.empty() && !b.empty()) {
        const bool numbers = Core::isAsciiDigit(a[0]) && Core::isAsciiDigit(b[0]);
        if (const int order = numbers ? compareNumbers(takeRun(a), takeRun(b)) : takeOther(a).compare(takeOther(b)))
            return order;
    }
    return a.compare(b);
}

}  // namespace

int compareIgnoreCase(std::string_view a, std::string_view b) {
    return folded(a).compare(folded(b));
}

int compareIgnoreCaseN(std::string_view a, std::string_view b, std::size_t count) {
    return compareIgnoreCase(a.substr(0, count), b.substr(0, count));
}

int compareLeading(const char* a, const char* b) {
    return b ? std::strncmp(a, b, std::strlen(a)) : 0;
}

bool prefixGreater(const std::string& a, const std::string& b) {
    return compareLeading(a.c_str(), b.c_str()) > 0;
}

bool prefixLess(const std::string& a, const std::string& b) {
    return compareLeading(a.c_str(), b.c_str()) < 0;
}

int NaturalCompare(std::string_view a, std::string_view b, LetterCase letterCase) {
    return compareNaturally(a, b, letterCase, [](std::string_view& text) { return takeFront(text, 1); });
}

int NaturalCompareRuns(std::string_view a, std::string_view b, LetterCase letterCase) {
    return compareNaturally(a, b, letterCase, takeRun);
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != text.npos;
}

bool containsIgnoreCase(const char* text, const char* part) {
    return findLastIgnoreCase(text, part) != nullptr;
}

const char* findLastIgnoreCase(const char* text, const char* part) {
    const std::size_t at = folded(text).rfind(folded(part));
    return at == std::string::npos ? nullptr : text + at;
}

const char* findNthChar(const char* text, char c, int number) {
    for (; *text != '\0' && number > 0; ++text)
        if (*text == c && --number == 0)
            return text;
    return nullptr;
}

int indexOfString(std::span<const char* const> texts, const char* text) {
    const auto found = std::ranges::find(texts, std::string_view(text));
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

uint32_t hashLowerCase(const char* text) {
    uint32_t hash = 5381;
    for (char c : folded(text))
        hash = hash * 33 + static_cast<uint8_t>(c);
    return hash;
}
