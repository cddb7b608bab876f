#include "CORE/Bytes.h"
#include "CORE/CString.h"
#include "CORE/KeyedRecordList.h"
#include "CORE/StringComparison.h"
#include "CORE/StringEditing.h"
#include "CORE/Strings.h"
#include "CORE/TextConversion.h"
#include "CORE/TokenScanner.h"
#include "CORE/Tokenizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace std::literals;

TEST(CString, CutsComparesAndCopiesWithinItsCapacity) {
    auto original = std::make_unique<Core::CStringBufferd<8>>("123456789");
    Core::CStringBufferd<8> text = *original;
    original.reset();
    EXPECT_STREQ(text.getText(), "1234567");
    EXPECT_EQ(text.compare("1234567abc"), 0);
    EXPECT_EQ(text.compare("123456"), '7');

    std::string out(9, '#');
    text.assign("a b");
    text.replaceAll(" ", "__");
    text.copyTo(out.data());
    EXPECT_EQ(out, "a__b\0\0\0##"s);
}

TEST(TextConversion, GoesBothWays) {
    const std::string utf8 = "Gr\xC3\xBC \xE2\x82\xAC\0\xF0\x9F\x8E\xB9"s;
    const std::wstring wide{'G', 'r', 0xFC, ' ', 0x20AC, 0, 0xD83C, 0xDFB9};
    EXPECT_EQ(Core::toWide(utf8), wide);
    EXPECT_EQ(Core::toUtf8(wide), utf8);
    EXPECT_EQ(Core::toUtf8(std::wstring{0xD83C, 'a'}), "\uFFFDa");

    wchar_t* allocated = utf8ToWide(utf8.c_str(), nullptr);
    char* back = wideToUtf8(allocated, nullptr);
    EXPECT_STREQ(back, utf8.c_str());
    freeConvertedString(allocated);
    freeConvertedString(back);

    std::wstring counted(5, L'#');
    utf8ToWide("a\0b", counted.data(), 4);
    EXPECT_EQ(counted, L"a\0b\0#"s);
}

TEST(TextConversion, MalformedTextNeverHidesOrInventsASeparator) {
    const std::pair<std::string, std::wstring> cases[] = {
        {"a\xE2\x82", L"a"},     {"\x80\x80\xC3\xBC", L"\u00FC"}, {"\xC0\xAF", L"\uFFFD"},
        {"\xC3/x", L"\uFFFD/x"}, {"\xED\xA0\x80", L"\uFFFD"},     {"\xFF\x80-", L"\uFFFD-"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Core::toWide(text), expected);
}

TEST(TextConversion, BoundedFormsCutBetweenCharacters) {
    wchar_t wide[3];
    EXPECT_FALSE(utf8ToWideBounded("a\U0001F3B9", wide));
    EXPECT_EQ(wide, L"a"s);
    char narrow[4];
    EXPECT_FALSE(wideToUtf8Bounded(L"a\u20AC", narrow));
    EXPECT_STREQ(narrow, "a");
    EXPECT_TRUE(wideToUtf8Bounded(L"\u20AC", narrow));
}

TEST(Format, FollowsPrintf) {
    EXPECT_EQ(Core::format("%-4s|%+06.2f|%*.*f|%lld|%zu|%c|%#x|100%%", "ab", 1.5, 6, 1, -2.25, 1LL << 40, sizeof(int),
                           'z', 255),
              "ab  |+01.50|  -2.2|1099511627776|4|z|0xff|100%");
    EXPECT_EQ(Core::format("%s%g", std::string(300, 'x').c_str(), 1e-7), std::string(300, 'x') + "1e-07");
    char small[6];
    EXPECT_EQ(Core::formatTo(small, "%.2f %s%d", 0.5, "dB", 7), 8u);
    EXPECT_STREQ(small, "0.50 ");
}

TEST(Format, ParsesLeadingNumbers) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" +1.5 dB", 1.5},     {"-.25e2x", -25.0}, {"3,5", 3.0}, {"2e", 2.0}, {"1e-999", 0.0},
        {"-1e999", -HUGE_VAL}, {"nan", {}},        {"--1", {}},  {".", {}},   {"", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Core::tryParseDouble(text), expected) << text;
    EXPECT_EQ(Core::parseInt(" -12.7"), -12);
    EXPECT_EQ(Core::parseInt("99999999999999999999999"), INT_MAX);
}

TEST(Strings, AbbreviatesWithoutCutting) {
    const std::tuple<std::string, int, const char*> cases[] = {
        {"Input Gain", 8, "InptGain"},
        {"Feedback", 4, "Fedbck"},
        {"Bypass (AAX)", 8, "Bypss(AAX)"},
        {"aa", 0, "a"},
        {"ae", 0, ""},
        {"aa", -1, "aa"},
    };
    for (auto [text, maxLength, expected] : cases) {
        abbreviateString(text, maxLength);
        EXPECT_EQ(text, expected);
    }
}

TEST(Strings, ReplaceAllStartsOverYetAlwaysEnds) {
    const std::tuple<std::string, const char*, const char*, const char*> cases[] = {
        {"a b c", " ", "_", "a_b_c"}, {"abb", "ab", "a", "a"}, {"aba", "a", "aa", "aabaa"}, {"ab", "", "x", "ab"}};
    for (auto [text, from, to, expected] : cases) {
        replaceAll(text, from, to);
        EXPECT_EQ(text, expected);
    }
}

TEST(Strings, OrdersNaturally) {
    const char* ascending[] = {"", "Hall", "Hall 9", "Hall 010", "Hall 10b", "Hall 100000000000000000000", "hall 1"};
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_LT(NaturalCompare(ascending[i - 1], ascending[i]), 0) << ascending[i];
        EXPECT_GT(NaturalCompareRuns(ascending[i], ascending[i - 1]), 0) << ascending[i];
    }
    EXPECT_EQ(NaturalCompare("HALL 07", "hall 7", LetterCase::kIgnore), 0);
    EXPECT_GT(NaturalCompare("a1", "a 1"), 0);
    EXPECT_LT(NaturalCompareRuns("a1", "a 1"), 0);
}

TEST(Strings, FindsFieldsAndNumbers) {
    char out[12];
    EXPECT_STREQ(copyField("a b;rest", ';', out, ' ', '_'), "rest");
    EXPECT_STREQ(out, "a_b");
    EXPECT_STREQ(copyField("last", ';', out, ' ', '_'), "");
    EXPECT_STREQ(replaceFirstNumber("0 x 012 y", 7, out), "0 x 7 y");
    EXPECT_EQ(replaceFirstNumber("00", 7, out), nullptr);
    EXPECT_EQ(replaceFirstNumber(out, 1000000), nullptr);
    EXPECT_STREQ(findLastIgnoreCase("abABx", "ab"), "ABx");
    EXPECT_STREQ(findNthChar("a/b/c", '/', 2), "/c");
    EXPECT_EQ(parseHex("#1f-A"), 0x1FAu);
    EXPECT_EQ(hashLowerCase("AB"), (5381u * 33 + 'a') * 33 + 'b');
}

TEST(Tokens, AreCutAndScanned) {
    std::vector<std::string> tokens;
    for (Tokenizer tokenizer("in, gain,,input", ", "); tokenizer.next(tokens);) {
    }
    removeToken(tokens, "in");
    TokenScanner scanner(tokens);
    std::string token;
    std::size_t index = 0;
    ASSERT_TRUE(scanner.findNext("put", TokenScanner::Match::kContains, token, index));
    EXPECT_EQ(std::pair(token, index), std::pair("input"s, std::size_t{1}));
    EXPECT_FALSE(scanner.findNext("gain", TokenScanner::Match::kExact, token, index));
}

TEST(KeyedRecordList, OrdersKeysWhoseDifferenceOverflows) {
    KeyedRecordList list;
    int values[] = {INT_MAX, -1, INT_MIN};
    for (int& value : values)
        list.add({1, value, 0, 0}, &value);
    EXPECT_EQ(list.find({1, INT_MIN, 0, 0}), &values[2]);
    EXPECT_EQ(list.find({1, 0, 0, 0}), nullptr);
}

TEST(Bytes, KeepTheirOrderAndFailForGoodPastTheEnd) {
    Core::ByteWriter writer(std::endian::big);
    writer.write<int32_t>(Core::fourCC("IGN"));
    writer.write<float>(1.0f);
    writer.field("long", 3);
    EXPECT_EQ(Core::asText(writer.data()), "\0IGN\x3F\x80\0\0lo\0"sv);

    Core::ByteReader reader(writer.data());
    EXPECT_EQ(reader.read<uint32_t>(), 0x4E474900u);
    reader.skip(static_cast<std::size_t>(-1));
    reader.seek(0);
    EXPECT_EQ(reader.read<uint16_t>(), 0);
    EXPECT_FALSE(reader.ok());
}
