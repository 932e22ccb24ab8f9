// What a user can type or paste that the program was not made for: characters outside the line
// format, counts at the ends of 32 bits, dates at the ends of the years 1..9999, indices outside the
// list, a 20 MB paste and a million lines. Each press ends with an exact answer, the parser's
// message or one of the two failure messages; nothing else.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/Dispatcher.h"
#include "app/Press.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

using namespace std::literals;

constexpr std::u16string_view kEncode = u"Invalid argument to date encode";

struct TPress {
    TTextLines P1;
    TTextLines P2;
    TResultArea Memo1;
    TFixedClock Clock{MakeDate(2020, 1, 1), 0};
    TCalcFrame Frame{P1, P2, Memo1, Clock};
    TText Failure;  // the failure's message, empty when the press ended without one

    TPress(TText p1, TText p2) : P1(std::move(p1)), P2(std::move(p2)) {}
    void Run(std::int32_t index) {
        Memo1.SetText(u"left from before");
        Failure = Press(index, Frame).Message;
    }
};

// Readable form of a text for failure output: control characters and surrogates escaped, long
// texts cut.
std::string Show(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < 200; ++i) {
        const char16_t c = text[i];
        if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF)) {
            char buf[12];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        } else {
            AppendUtf16ToUtf8(out, text.substr(i, 1));
        }
    }
    if (text.size() > 200) out += "...(" + std::to_string(text.size()) + " units)";
    return out;
}

struct TCase {
    std::string_view Name;
    std::int32_t Index;
    std::u16string_view P1;
    std::u16string_view P2;
    std::u16string_view Result;   // the whole result area afterwards
    std::u16string_view Failure;  // empty: the press ends without one
};

void ExpectPress(std::string_view name, std::int32_t index, TText p1, TText p2, std::u16string_view result,
                 std::u16string_view failure) {
    TPress press{std::move(p1), std::move(p2)};
    press.Run(index);
    EXPECT_TRUE(press.Memo1.Text() == result)
        << name << "\n  result:   " << Show(press.Memo1.Text()) << "\n  expected: " << Show(result);
    EXPECT_TRUE(press.Failure == failure)
        << name << "\n  failure:  " << Show(press.Failure) << "\n  expected: " << Show(failure);
}

template <std::size_t N>
void ExpectPresses(const TCase (&cases)[N]) {
    for (const TCase& c : cases) ExpectPress(c.Name, c.Index, TText(c.P1), TText(c.P2), c.Result, c.Failure);
}

// --- characters outside the line format ----------------------------------------------------------

// Digits are ASCII digits only; a NUL or a lone surrogate is a character like any other: refused
// in a field, ignored as the separator (character 9) or after character 15, echoed as typed.
const TCase kStrangeCharacters[] = {
    {"NUL inside the date", 25, u"2020\0" u"0101"sv, u"", u"输入格式有误", u""},
    {"NUL in a batch line is echoed as typed", 9, u"2020\0" u"0101\n20200102"sv, u"",
     u"2020\0" u"0101\t输入格式有误\n星期四\n"sv, u""},
    {"NUL as the separator", 8, u"20200101\0" u"235959"sv, u"1", u"2020-01-02 00:00:00", u""},
    {"NUL after the fifteenth character", 1, u"20200101:000000\0garbage"sv, u"20200102", u"1", u""},
    {"NUL in a count", 5, u"20200101", u"1\0"sv, u"", u"''1\0'' is not a valid integer value"sv},
    {"NUL outside the date of an ID number", 42, u"110101199003151\0" u"23"sv, u"",
     u"110101199003151\0" u"23\t1990-03-15\n"sv, u""},
    {"lines of NULs trim to nothing", 42, u"\0\0\0\n\0"sv, u"", u"", u""},
    {"lone high surrogate in the date", 12, u"2020\xD800" u"0101", u"", u"2020\xD800" u"0101\t输入格式有误\n", u""},
    {"lone low surrogate as the separator", 28, u"20200101\xDC00" u"120000", u"", u"2020-01-01\t1577880000\n", u""},
    {"a surrogate pair is two characters and shifts the time", 28, u"20200101\U0001F600" u"120000", u"",
     u"20200101\U0001F600" u"120000\t输入格式有误\n", u""},
    {"lone surrogate after an animal name", 32, u"龙\xD800", u"", u"", u""},
    {"lone surrogate in a count", 8, u"20200101", u"1\xDFFF", u"", u"''1\xDFFF'' is not a valid integer value"},
    {"lone surrogate in a year", 30, u"20\xD800" u"0", u"", u"", u"''20\xD800" u"0'' is not a valid integer value"},
    {"full-width digits in a single date", 25, u"２０２００１０１", u"", u"输入格式有误", u""},
    {"full-width digits in a pair", 1, u"20200101", u"２０２００１０２", u"输入格式有误", u""},
    {"full-width digits in a batch", 15, u"２０２００１０１\n20200101", u"",
     u"２０２００１０１\t输入格式有误\n2020-01-01\t1天\n", u""},
    {"one full-width digit among ASCII ones", 9, u"2020０101", u"", u"2020０101\t输入格式有误\n", u""},
    {"full-width hyphens are not removed", 9, u"2020－01－01", u"", u"2020－01－01\t输入格式有误\n", u""},
    {"full-width count", 5, u"20200101", u"１０", u"", u"''１０'' is not a valid integer value"},
    {"full-width weekday digit", 24, u"20200201", u"６", u"", u"''６'' is not a valid integer value"},
    {"full-width year", 34, u"２０２４", u"", u"", u"''２０２４'' is not a valid integer value"},
    {"Arabic-Indic year", 30, u"٢٠٢٠", u"", u"", u"''٢٠٢٠'' is not a valid integer value"},
    {"full-width ID number", 42, u"１１０１０１１９９００３１５１２３４", u"", u"", u""},
};

TEST(HostileInput, StrangeCharactersAreRefusedOrPassedOverAsTheLineFormatSays) {
    ExpectPresses(kStrangeCharacters);
}

// --- counts at the ends of 32 bits -----------------------------------------------------------------

// Every calculation that reads a count (5, 6, 7, 8, 23, 24, 26, 41). Counts outside 32 bits fail
// in the integer reader; counts that fit but lead past 0001-01-01 or 9999-12-31 fail to build the
// date; the result area stays empty either way.
const TCase kCounts[] = {
    {"days +2^31-1", 5, u"20200101", u"2147483647", u"", kEncode},
    {"days -2^31", 5, u"20200101", u"-2147483648", u"", kEncode},
    {"days 2^31", 5, u"20200101", u"2147483648", u"", u"''2147483648'' is not a valid integer value"},
    {"days -2^31-1", 5, u"20200101", u"-2147483649", u"", u"''-2147483649'' is not a valid integer value"},
    {"days $7FFFFFFF", 5, u"20200101", u"$7FFFFFFF", u"", kEncode},
    {"days 0x80000000 does not wrap", 5, u"20200101", u"0x80000000", u"",
     u"''0x80000000'' is not a valid integer value"},
    {"days onto 9999-12-31", 5, u"20200101", u"2914634", u"9999-12-31", u""},
    {"days past 9999-12-31", 5, u"20200101", u"2914635", u"", kEncode},
    {"days onto 0001-01-01", 5, u"20200101", u"-737424", u"0001-01-01", u""},
    {"days before 0001-01-01", 5, u"20200101", u"-737425", u"", kEncode},
    {"hours +2^31-1", 6, u"20200101", u"2147483647", u"", kEncode},
    {"hours -2^31", 6, u"20200101", u"-2147483648", u"", kEncode},
    {"hours 2^31", 6, u"20200101", u"2147483648", u"", u"''2147483648'' is not a valid integer value"},
    {"minutes +2^31-1", 7, u"20200101", u"2147483647", u"6103-01-24 02:07:00", u""},
    {"minutes -2^31 from the last second", 7, u"99991231:235959", u"-2147483648", u"5916-12-08 21:51:59", u""},
    {"minutes -2^31", 7, u"20200101", u"-2147483648", u"", kEncode},
    {"minutes 2^31", 7, u"20200101", u"2147483648", u"", u"''2147483648'' is not a valid integer value"},
    {"seconds +2^31-1", 8, u"20200101", u"2147483647", u"2088-01-19 03:14:07", u""},
    {"seconds -2^31", 8, u"20200101", u"-2147483648", u"1951-12-13 20:45:52", u""},
    {"seconds 2^31", 8, u"20200101", u"2147483648", u"", u"''2147483648'' is not a valid integer value"},
    {"seconds -2^31-1", 8, u"20200101", u"-2147483649", u"", u"''-2147483649'' is not a valid integer value"},
    {"weekdays of a year, digit 2^31-1", 23, u"20200101", u"2147483647", u"", kEncode},
    {"weekdays of a year, digit -2^31", 23, u"20200101", u"-2147483648", u"", kEncode},
    {"weekdays of a year, digit 2^31", 23, u"20200101", u"2147483648", u"",
     u"''2147483648'' is not a valid integer value"},
    {"weekdays of a year, digit 7", 23, u"20200101", u"7", u"", kEncode},
    {"weekdays of a year, digit -1", 23, u"20200101", u"-1", u"", kEncode},
    {"weekdays of a month, digit 2^31-1", 24, u"20200101", u"2147483647", u"", kEncode},
    {"weekdays of a month, digit -2^31", 24, u"20200101", u"-2147483648", u"", kEncode},
    {"weekdays of a month, digit 2^31", 24, u"20200101", u"2147483648", u"",
     u"''2147483648'' is not a valid integer value"},
    {"cycle 2^31-1", 26, u"20200101", u"2147483647", u"", kEncode},
    {"cycle -2^31", 26, u"20200101", u"-2147483648", u"", kEncode},
    {"cycle 2^31", 26, u"20200101", u"2147483648", u"", u"''2147483648'' is not a valid integer value"},
    {"cycle of 1 on the last day", 26, u"99991231", u"1", u"下次经期大概为:9999-12-31\n", u""},
    {"cycle of 2 on the last day", 26, u"99991231", u"2", u"", kEncode},
    {"cycle of 0 on the first day", 26, u"00010101", u"0", u"", kEncode},
    {"working days 2^31-1", 41, u"20200101", u"2147483647", u"", kEncode},
    {"working days 2^31-1 from the first day", 41, u"00010101", u"2147483647", u"", kEncode},
    {"working days -2^31", 41, u"20200101", u"-2147483648", u"2020-01-01\n", u""},
    {"working days 2^31", 41, u"20200101", u"2147483648", u"", u"''2147483648'' is not a valid integer value"},
    {"one working day onto Friday 9999-12-31", 41, u"99991230", u"1", u"9999-12-31\n", u""},
    {"two working days from 9999-12-30", 41, u"99991230", u"2", u"", kEncode},
};

TEST(HostileInput, CountsAtTheEndsOfThirtyTwoBitsAnswerOrFailWithAKnownMessage) { ExpectPresses(kCounts); }

// --- the ends of the years 1..9999 ---------------------------------------------------------------

const TCase kYearEnds[] = {
    {"last second plus one second", 8, u"99991231:235959", u"1", u"", kEncode},
    {"last second plus nothing", 8, u"99991231:235959", u"0", u"9999-12-31 23:59:59", u""},
    {"last day plus one hour", 6, u"99991231:230000", u"1", u"", kEncode},
    {"first day minus one day", 5, u"00010101", u"-1", u"", kEncode},
    {"first instant minus one second", 8, u"00010101:000000", u"-1", u"", kEncode},
    {"first instant minus one minute", 7, u"00010101:000000", u"-1", u"", kEncode},
    {"year 0000 is no date", 25, u"00000101", u"", u"输入格式有误", u""},
    {"year 0000 in a batch", 9, u"00000101\n99991231", u"", u"00000101\t输入格式有误\n星期五\n", u""},
    {"a leading minus is removed like any other", 14, u"-00010101", u"", u"0001-01-01\t000一年一月一日\n", u""},
    {"10000101 reads as the year 1000", 14, u"10000101", u"", u"1000-01-01\t一000年一月一日\n", u""},
    {"days from the first to the last second", 1, u"00010101", u"99991231:235959", u"3652058", u""},
    {"days from the last second to the first", 1, u"99991231:235959", u"00010101", u"-3652058", u""},
    {"hours across the whole range", 2, u"00010101", u"99991231:235959", u"87649415小时", u""},
    {"minutes across the whole range", 3, u"00010101", u"99991231:235959", u"5258964959分钟", u""},
    {"seconds across the whole range", 4, u"00010101", u"99991231:235959", u"315537897599秒", u""},
    {"weeks across the whole range", 22, u"99991231", u"00010101", u"521722\n", u""},
    {"weekday", 9, u"00010101\n99991231", u"", u"星期一\n星期五\n", u""},
    {"age", 10, u"00010101\n99991231", u"", u"0001-01-01\t2019岁\n9999-12-31\t-7979岁\n", u""},
    {"star sign", 11, u"00010101\n99991231", u"", u"0001-01-01\t射手座\n9999-12-31\t射手座\n", u""},
    {"to lunar, outside the table", 12, u"00010101\n99991231", u"", u"0001-01-01\t一年\n9999-12-31\t九九九九年\n", u""},
    {"from lunar, outside the table", 13, u"00010101\n99991231", u"",
     u"0001-01-01\t0001-01-01\n9999-12-31\t0001-01-01\n", u""},
    {"in characters", 14, u"00010101\n99991231", u"",
     u"0001-01-01\t000一年一月一日\n9999-12-31\t九九九九年十二月三一日\n", u""},
    {"days passed in the year", 15, u"00010101\n99991231", u"", u"0001-01-01\t1天\n9999-12-31\t365天\n", u""},
    {"days left in the year", 16, u"00010101\n99991231", u"", u"0001-01-01\t364天\n9999-12-31\t0天\n", u""},
    {"days left in the month", 17, u"00010101\n99991231", u"", u"0001-01-01\t30天\n9999-12-31\t0天\n", u""},
    {"zodiac animal", 18, u"00010101\n99991231", u"", u"0001-01-01\t猴\n9999-12-31\t猪\n", u""},
    {"solar term", 19, u"00010101\n99991231", u"", u"0001-01-01\t冬至\n9999-12-31\t冬至\n", u""},
    {"stem-branch names outside the lunar table", 20, u"00010101\n99991231", u"",
     u"0001-01-01\t辛酉年己丑月己卯日\n9999-12-31\t己亥年乙丑月丁巳日\n", u""},
    {"two-hour period names", 21, u"00010101\n99991231\n99991231:235959", u"",
     u"0001-01-01\t甲子\n9999-12-31\t庚子\n9999-12-31\t壬子\n", u""},
    {"due date onto the last day", 25, u"99990326", u"", u"预产期为:9999-12-31\n", u""},
    {"due date past the last day", 25, u"99990327", u"", u"", kEncode},
    {"time lived since the first day", 27, u"00010101", u"",
     u"已经在这个世界生活了737424天\n已经在这个世界生活了17698176.00小时\n"
     u"已经在这个世界生活了1061890560.00分钟\n已经在这个世界生活了63713433600.00秒钟\n",
     u""},
    {"time lived until the last day", 27, u"99991231", u"",
     u"已经在这个世界生活了-2914634天\n已经在这个世界生活了-69951216.00小时\n"
     u"已经在这个世界生活了-4197072960.00分钟\n已经在这个世界生活了-251824377600.00秒钟\n",
     u""},
    {"Unix time", 28, u"00010101\n99991231:235959", u"",
     u"0001-01-01\t-62135596800\n9999-12-31\t253402300799\n", u""},
    {"week of the month", 29, u"00010101\n99991231", u"", u"0001-01-01\t第1周\n9999-12-31\t第5周\n", u""},
    {"Fridays of the last month", 24, u"99991231", u"5",
     u"9999-12-03\n9999-12-10\n9999-12-17\n9999-12-24\n9999-12-31\n", u""},
    {"Mondays of the first month", 24, u"00010101", u"1",
     u"0001-01-01\n0001-01-08\n0001-01-15\n0001-01-22\n0001-01-29\n", u""},
    {"Mother's Day 0000", 30, u"0000", u"", u"", kEncode},
    {"Mother's Day 0001", 30, u"0001", u"", u"1年的母亲节是0001-05-13\n", u""},
    {"Mother's Day 9999", 30, u"9999", u"", u"9999年的母亲节是9999-05-09\n", u""},
    {"Mother's Day -001", 30, u"-001", u"", u"", kEncode},
    {"Father's Day 0000", 31, u"0000", u"", u"", kEncode},
    {"Father's Day 9999", 31, u"9999", u"", u"9999年的父亲节是9999-06-20\n", u""},
    {"Father's Day -001", 31, u"-001", u"", u"", kEncode},
    {"Spring Festival 0000", 34, u"0000", u"", u"0年的大年初一为：0001-01-01\n", u""},
    {"Spring Festival 9999", 34, u"9999", u"", u"9999年的大年初一为：0001-01-01\n", u""},
    {"Spring Festival -001", 34, u"-001", u"", u"-1年的大年初一为：0001-01-01\n", u""},
    {"Lantern Festival 0000", 35, u"0000", u"", u"0年的正月十五为：0001-01-01\n", u""},
    {"Lantern Festival 9999", 35, u"9999", u"", u"9999年的正月十五为：0001-01-01\n", u""},
    {"Lantern Festival -001", 35, u"-001", u"", u"-1年的正月十五为：0001-01-01\n", u""},
    {"Qingming 0000", 36, u"0000", u"", u"", kEncode},
    {"Qingming 9999", 36, u"9999", u"", u"9999年的清明节为：9999-04-02\n", u""},  // the term day: the Gregorian year outruns the tropical one by ~3 days in 8000 years
    {"Qingming -001", 36, u"-001", u"", u"", kEncode},
    {"Qixi 0000", 37, u"0000", u"", u"0年的七夕为：0001-01-01\n", u""},
    {"Qixi 9999", 37, u"9999", u"", u"9999年的七夕为：0001-01-01\n", u""},
    {"Qixi -001", 37, u"-001", u"", u"-1年的七夕为：0001-01-01\n", u""},
    {"Mid-Autumn 0000", 38, u"0000", u"", u"0年的中秋节为：0001-01-01\n", u""},
    {"Mid-Autumn 9999", 38, u"9999", u"", u"9999年的中秋节为：0001-01-01\n", u""},
    {"Mid-Autumn -001", 38, u"-001", u"", u"-1年的中秋节为：0001-01-01\n", u""},
    {"Double Ninth 0000", 39, u"0000", u"", u"0年的重阳节为：0001-01-01\n", u""},
    {"Double Ninth 9999", 39, u"9999", u"", u"9999年的重阳节为：0001-01-01\n", u""},
    {"Double Ninth -001", 39, u"-001", u"", u"-1年的重阳节为：0001-01-01\n", u""},
    {"Dragon Boat 0000", 40, u"0000", u"", u"0年的端午节为：0001-01-01\n", u""},
    {"Dragon Boat 9999", 40, u"9999", u"", u"9999年的端午节为：0001-01-01\n", u""},
    {"Dragon Boat -001", 40, u"-001", u"", u"-1年的端午节为：0001-01-01\n", u""},
};

TEST(HostileInput, TheEndsOfTheYearsOneToNineThousandNineHundredNinetyNine) { ExpectPresses(kYearEnds); }

// "yyyy-mm-dd" lines of every seventh day from `first` while the year stays, by std::chrono.
TText WeeklyDatesOfYear(std::chrono::year_month_day first) {
    TText text;
    for (std::chrono::sys_days d{first}; std::chrono::year_month_day{d}.year() == first.year();
         d += std::chrono::days{7}) {
        const std::chrono::year_month_day ymd{d};
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d-%02u-%02u\n", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
        AppendUtf8ToUtf16(text, buf);
    }
    return text;
}

TEST(HostileInput, WeekdaysOfTheFirstAndLastYearStopAtTheirEnds) {
    using namespace std::chrono;
    TPress last(u"99990101", u"5");  // 9999-01-01 and 9999-12-31 are Fridays
    last.Run(23);
    EXPECT_EQ(last.Failure, u"");
    EXPECT_EQ(last.Memo1.Text(), WeeklyDatesOfYear(year{9999} / January / 1));
    EXPECT_TRUE(last.Memo1.Text().ends_with(u"9999-12-31\n"));
    TPress first(u"00010101", u"1");  // 0001-01-01 and 0001-12-31 are Mondays
    first.Run(23);
    EXPECT_EQ(first.Failure, u"");
    EXPECT_EQ(first.Memo1.Text(), WeeklyDatesOfYear(year{1} / January / 1));
    EXPECT_TRUE(first.Memo1.Text().ends_with(u"0001-12-31\n"));
}

TEST(HostileInput, LunarBirthdaysOfADateOutsideTheTableAreAllTheNoDateDate) {
    TPress press(u"99991231", u"");
    press.Run(33);
    TText expected;
    for (int age = 0; age <= 100; ++age) {
        AppendUtf8ToUtf16(expected, std::to_string(age));
        expected += u"岁的公历生日为:0001-01-01\n";
    }
    EXPECT_EQ(press.Failure, u"");
    EXPECT_EQ(press.Memo1.Text(), expected);
}

// --- indices outside the list ------------------------------------------------------------------

TEST(HostileInput, IndicesOutsideTheListOnlyEmptyTheResultArea) {
    for (const std::int32_t index : {-1, kCalculationCount, -2, kCalculationCount + 1, INT32_MIN, INT32_MAX}) {
        TPress press(u"20200101", u"1");
        press.Run(index);
        EXPECT_EQ(press.Memo1.Text(), u"") << index;
        EXPECT_EQ(press.Failure, u"") << index;
    }
}

// --- a 20 MB paste and a million lines ----------------------------------------------------------

const std::size_t kPasteUnits = 20u << 20;

// Each paste is built when its press runs, so only one is held at a time.
TEST(HostileInput, ATwentyMegabytePasteIsReadAsOneLine) {
    const auto junk = [] { return TText(kPasteUnits, u'x'); };
    ExpectPress("a date followed by 20 MB is read from its first fifteen characters", 9,
                u"20200101:000000" + junk(), u"", u"星期三\n", u"");
    ExpectPress("20 MB as a single date", 25, junk(), u"", u"输入格式有误", u"");
    ExpectPress("20 MB in a batch is echoed whole", 12, junk(), u"", junk() + u"\t输入格式有误\n", u"");
    ExpectPress("20 MB as an ID number", 42, junk(), u"", u"", u"");
    ExpectPress("20 MB as an animal name", 32, junk(), u"", u"", u"");
    ExpectPress("a year followed by 20 MB", 34, u"2024" + junk(), u"", u"2024年的大年初一为：2024-02-10\n", u"");
    ExpectPress("a count of 20 MB of leading zeros", 5, u"20200101", TText(kPasteUnits, u'0') + u"1", u"2020-01-02",
                u"");
    ExpectPress("a count of 20 MB of nines", 5, u"20200101", TText(kPasteUnits, u'9'), u"",
                u"''" + TText(kPasteUnits, u'9') + u"'' is not a valid integer value");
}

TEST(HostileInput, ATwentyMegabytePasteOfDateLinesAnswersEveryLine) {
    const TText line = u"20200101\r\n";
    TText paste;
    paste.reserve(kPasteUnits);
    TText expected;
    while (paste.size() + line.size() <= kPasteUnits) {
        paste += line;
        expected += u"星期三\n";
    }
    TPress press(std::move(paste), u"");
    press.Run(9);
    EXPECT_EQ(press.Failure, u"");
    EXPECT_EQ(press.Memo1.Text().size(), expected.size());
    EXPECT_TRUE(press.Memo1.Text() == expected);
}

TEST(HostileInput, AMillionLinesOfGoodBadAndEmptyDates) {
    // Four kinds of line in turn: a date, a line that does not parse, the epoch (no value, so no
    // answer) and a date with a time of day.
    TText p1;
    TText expected;
    for (int i = 0; i < 250'000; ++i) {
        p1 += u"20201231\nx\n18991230\n20200101:120000\n";
        expected += u"2020-12-31\t0天\nx\t输入格式有误\n2020-01-01\t364天\n";
    }
    TPress press(std::move(p1), u"");
    press.Run(16);
    EXPECT_EQ(press.Failure, u"");
    EXPECT_EQ(press.Memo1.Text().size(), expected.size());
    EXPECT_TRUE(press.Memo1.Text() == expected);
}

TEST(HostileInput, SingleValueRowsReadLineZeroOfAMillionLines) {
    const auto rest = [] {
        TText text;
        for (int i = 0; i < 1'000'000; ++i) text += u"\nnot a date";
        return text;
    };
    ExpectPress("days between", 1, u"20200101" + rest(), u"20200102" + rest(), u"1", u"");
    ExpectPress("days added", 5, u"20200101" + rest(), u"-1" + rest(), u"2019-12-31", u"");
    ExpectPress("a year", 34, u"2024" + rest(), u"", u"2024年的大年初一为：2024-02-10\n", u"");
    ExpectPress("working days", 41, u"20200103" + rest(), u"1" + rest(), u"2020-01-06\n", u"");
}

}  // namespace
}  // namespace datecalc
