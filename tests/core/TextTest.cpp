#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Failure.h"
#include "core/Random.h"
#include "core/Text.h"

namespace datecalc {
namespace {

std::string Utf8(std::u16string_view t) { return Utf16ToUtf8(t); }

struct TIntCase {
    std::u16string_view Text;
    std::int32_t Value;
};
const TIntCase kIntegers[] = {
    {u"0", 0},           {u"42", 42},           {u"-42", -42},       {u"+7", 7},
    {u"   12", 12},      {u"007", 7},           {u"$1F", 31},        {u"x10", 16},
    {u"X10", 16},        {u"0x1f", 31},         {u"0XFF", 255},      {u"-$10", -16},
    {u"2147483647", 2'147'483'647},             {u"-2147483648", std::numeric_limits<std::int32_t>::min()},
    {u" +9", 9},
};
// Inputs ParseInt must refuse with its message.
const std::u16string_view kNotIntegers[] = {
    u"",        u" ",       u"12 ",        u"1 2",         u"\t12",        u"abc",        u"+",
    u"-",       u"$",       u"0x",         u"1.5",         u"1e3",         u"--1",        u"+-1",
    u"2147483648",          u"-2147483649", u"99999999999999999999",       u"$80000000",  u"０",
    u"１２",    std::u16string_view(u"12\0", 3), u"$G",        u"٣",
};

TEST(ParseInt, ReadsDecimalAndHexadecimal) {
    for (const auto& c : kIntegers) EXPECT_EQ(ParseInt(c.Text), c.Value) << Utf8(c.Text);
}

TEST(ParseInt, RefusesAnythingElseWithTheTextInTheMessage) {
    for (const auto text : kNotIntegers) {
        std::int32_t v = 0;
        EXPECT_FALSE(TryParseInt(text, v)) << Utf8(text);
        try {
            ParseInt(text);
            ADD_FAILURE() << Utf8(text);
        } catch (const TFailure& f) {
            EXPECT_EQ(f.Message(), u"''" + TText(text) + u"'' is not a valid integer value");
        }
    }
    try {
        ParseInt(u"abc");
    } catch (const TFailure& f) {
        EXPECT_STREQ(f.what(), "''abc'' is not a valid integer value");
    }
}

TEST(Numbers, TruncateRoundAndCeilAsDocumented) {
    EXPECT_EQ(Trunc(1.9), 1);
    EXPECT_EQ(Trunc(-1.9), -1);
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Ceil32(1.0), 1);
    EXPECT_EQ(Ceil32(1.01), 2);
    EXPECT_EQ(Ceil32(-1.5), -1);
}

TEST(IntText, WritesEverySixtyFourBitValue) {
    EXPECT_EQ(IntText(0), u"0");
    EXPECT_EQ(IntText(-86'400), u"-86400");
    EXPECT_EQ(IntText(3'155'673'600), u"3155673600");
    EXPECT_EQ(IntText(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
    EXPECT_EQ(IntText(std::numeric_limits<std::int64_t>::max()), u"9223372036854775807");
}

TEST(RealText, WritesTheShortestGeneralForm) {
    EXPECT_EQ(RealText(2020.0), u"2020");
    EXPECT_EQ(RealText(1.5), u"1.5");
    EXPECT_EQ(RealText(-0.25), u"-0.25");
    EXPECT_EQ(RealText(1e20), u"1E20");
    EXPECT_EQ(RealText(0.1 + 0.2), u"0.3");
}

TEST(FormatText, FillsEachPlaceholder) {
    EXPECT_EQ(FormatText(u"%-.2d:%-.2d:%-.2d", {std::int64_t{0}, std::int64_t{59}, std::int64_t{9}}), u"00:59:09");
    EXPECT_EQ(FormatText(u"%-.2d", {std::int64_t{1193}}), u"1193");
    EXPECT_EQ(FormatText(u"%-.2d", {std::int64_t{-5}}), u"-05");
    EXPECT_EQ(FormatText(u"%d年", {std::int64_t{2020}}), u"2020年");
    EXPECT_EQ(FormatText(u"%f小时", {1.5}), u"1.50小时");
    EXPECT_EQ(FormatText(u"%f", {0.125}), u"0.13");  // halves round away from zero
    EXPECT_EQ(FormatText(u"%f", {-0.125}), u"-0.13");
    EXPECT_EQ(FormatText(u"%f", {99.999}), u"100.00");
    EXPECT_EQ(FormatText(u"%f", {-0.001}), u"0.00");
    EXPECT_EQ(FormatText(u"%f", {123456789012.0 / 3600.0}), u"34293552.50");
    EXPECT_EQ(FormatText(u"100%%", {}), u"100%");
    EXPECT_THROW(FormatText(u"%d", {}), TFailure);
}

TEST(Texts, PositionsCountFromOne) {
    EXPECT_EQ(Pos(u"历", u"农历"), 2u);
    EXPECT_EQ(Pos(u"x", u"农历"), 0u);
    EXPECT_EQ(Copy(u"abcdef", 2, 3), u"bcd");
    EXPECT_EQ(Copy(u"abc", 2, 5), u"bc");
    EXPECT_EQ(Copy(u"abc", 4, 1), u"");
    EXPECT_EQ(Trim(u" \t 123 \r\n"), u"123");
    EXPECT_EQ(Trim(u"\u3000x\u3000"), u"\u3000x\u3000");  // only blanks and control characters
}

TEST(ReplaceAllText, ReplacesLeftToRightIgnoringCase) {
    EXPECT_EQ(ReplaceAllText(u"2019-01-12", u"-", u""), u"20190112");
    EXPECT_EQ(ReplaceAllText(u"aXbxc", u"x", u"-"), u"a-b-c");
    EXPECT_EQ(ReplaceAllText(u"aaa", u"aa", u"a"), u"aa");  // replaced text is not searched again
    EXPECT_EQ(ReplaceAllText(u"abc", u"", u"z"), u"abc");
}

TEST(Encodings, RoundTripAndReplaceBadInput) {
    const TText text = u"农历 2020 😀";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    EXPECT_EQ(Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xE5\x86"), u"\uFFFD\uFFFD");   // cut short: each bad byte reads as U+FFFD
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");   // overlong
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
    EXPECT_EQ(Utf8ToUtf16(std::string_view("a\0b", 3)), (TText{u'a', u'\0', u'b'}));
    EXPECT_EQ(Utf16ToUtf8(TText(1, u'\xD800')), "\xEF\xBF\xBD");  // lone surrogate
}

// Texts that mix ASCII, two- and three-byte characters, surrogate pairs and lone surrogates in
// every order and at every offset, written to UTF-8 and read back by the decoder.
TEST(Encodings, EveryMixOfCharactersSurvivesTheWayOut) {
    const std::u16string_view pieces[] = {u"a", u"\n", u"\u007F", u"\u0080", u"é", u"\u07FF", u"\u0800", u"农",
                                          u"\uD7FF", u"\uE000", u"\uFFFF", u"😀", u"\U0010FFFF"};
    TRandom r(2020);
    for (int round = 0; round < 20'000; ++round) {
        TText text;
        TText expected;
        const std::int32_t count = r.RandomBelow(40);
        for (std::int32_t k = 0; k < count; ++k) {
            const std::int32_t pick = r.RandomBelow(16);
            if (pick < 13) {
                // Runs of one kind, as real lines hold them, and single characters between.
                const std::int32_t repeat = r.RandomBelow(3) == 0 ? 1 + r.RandomBelow(12) : 1;
                for (std::int32_t n = 0; n < repeat; ++n) text += pieces[pick];
                for (std::int32_t n = 0; n < repeat; ++n) expected += pieces[pick];
            } else {
                // A lone surrogate: a high one before a letter, or a low one (never the start of a pair).
                text += pick == 13 ? std::u16string_view(u"\xD800z", 2) : std::u16string_view(u"\xDFFF", 1);
                expected += pick == 13 ? u"\uFFFDz" : u"\uFFFD";
            }
        }
        const std::string utf8 = Utf16ToUtf8(text);
        ASSERT_EQ(Utf8ToUtf16(utf8), expected) << round;
        ASSERT_EQ(Utf16ToUtf8(expected), utf8) << round;
    }
}

TEST(Random, StaysBelowItsBoundAndReachesEveryValue) {
    TRandom r(12345);
    int seen[10] = {};
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t v = r.RandomBelow(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++seen[v];
    }
    for (const int s : seen) EXPECT_GT(s, 0);
    EXPECT_EQ(r.RandomBelow(0), 0);
}

}  // namespace
}  // namespace datecalc
