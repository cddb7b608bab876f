#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Ways to order and search texts. As in Strings.h, they work on bytes and know only ASCII. A comparison answers a
// negative number, 0 or a positive number.

int compareIgnoreCase(std::string_view a, std::string_view b);
int compareIgnoreCaseN(std::string_view a, std::string_view b, std::size_t count);

/// Compares over the bytes of `a` alone; a null `b` is equal.
int compareLeading(const char* a, const char* b);
bool prefixGreater(const std::string& a, const std::string& b);
bool prefixLess(const std::string& a, const std::string& b);

enum class LetterCase { kExact, kIgnore };

/// Compares runs of digits as numbers, so that "Hall 9" comes before "Hall 10".
int NaturalCompare(std::string_view a, std::string_view b, LetterCase letterCase = LetterCase::kExact);
/// The same, but runs of other bytes are compared as wholes too, so that "a1" comes before "a 1".
int NaturalCompareRuns(std::string_view a, std::string_view b, LetterCase letterCase = LetterCase::kExact);

bool contains(const std::string& text, const char* part);
bool containsIgnoreCase(const char* text, const char* part);
/// Null when there is none.
const char* findLastIgnoreCase(const char* text, const char* part);
/// The first occurrence is number 1; null when there are fewer.
const char* findNthChar(const char* text, char c, int number);
/// -1 when there is none.
int indexOfString(std::span<const char* const> texts, const char* text);

/// Starts at 5381; each lower-cased byte is added to 33 times the hash.
uint32_t hashLowerCase(const char* text);
