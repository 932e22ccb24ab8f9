// Row 52, 纪念日倒计时天数, through the press with a fixed clock: lunar birthdays in the leap-month and
// 三十 cases against ICU's Chinese calendar, 29 February, today itself, 200 occurrences, the end of
// the range, refused lines and parameter two; and its export through `datecalc-cli --ics 52`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Rows.h"
#include "app/RowEvents.h"
#include "core/Utf.h"
#include "tests/support/CliRun.h"
#include "tests/support/IcuChinese.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

constexpr std::int32_t kRow = 52;

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\t') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string Iso(std::int64_t day) {
    const TDateParts d = CivilFromDayNumber(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

// Presses row 52 on the day `today`; gives the answer's lines.
std::vector<std::string> Answer(std::u16string_view p1, std::u16string_view p2, TDateTime today,
                                TPressOutcome* outcome = nullptr) {
    TTestPress press{TText(p1), TText(p2), today};
    press.Run(kRow);
    if (outcome != nullptr) *outcome = press.Outcome;
    return SplitLines(U8(press.Text()));
}

TEST(AnniversaryRow, IsRow52WithEvents) {
    EXPECT_EQ(U8(kRows[kRow].ListText), "纪念日倒计时天数");
    EXPECT_TRUE(RowHasEvents(kRow));
    for (const std::int32_t row : {30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 45, 46, 52, 53, 54, 55}) EXPECT_TRUE(RowHasEvents(row)) << row;
    for (const std::int32_t row : {0, 12, 13, 32, 41, 44, 47, 51, 56, 57}) EXPECT_FALSE(RowHasEvents(row)) << row;
}

// The published dates of 中秋 (the State Council's notices and the Hong Kong Observatory): a
// birthday on 八月十五 falls on them.
TEST(AnniversaryRow, LunarBirthdayFallsOnThePublishedMidAutumnDays) {
    const std::vector<std::string> lines = Answer(u"农历19600815 妈妈生日", u"4", MakeDate(2026, 1, 1));
    const std::vector<std::string> expected = {
        "妈妈生日\t2026-09-25\t星期五\t还有267天\t满66周年",
        "妈妈生日\t2027-09-15\t星期三\t还有622天\t满67周年",
        "妈妈生日\t2028-10-03\t星期二\t还有1006天\t满68周年",
        "妈妈生日\t2029-09-22\t星期六\t还有1360天\t满69周年",
    };
    EXPECT_EQ(lines, expected);
}

TEST(AnniversaryRow, TodayItselfAndTheFirstDateItself) {
    EXPECT_EQ(Answer(u"农历19600815 妈妈生日", u"", MakeDate(2026, 9, 25)),
              std::vector<std::string>{"妈妈生日\t2026-09-25\t星期五\t今天\t满66周年"});
    // The day after, the next year's.
    EXPECT_EQ(Answer(u"农历19600815 妈妈生日", u"", MakeDate(2026, 9, 26)),
              std::vector<std::string>{"妈妈生日\t2027-09-15\t星期三\t还有354天\t满67周年"});
    // A date still to come is its own first occurrence; without a name, the date text is shown.
    EXPECT_EQ(Answer(u"  20270501  ", u"2", MakeDate(2026, 1, 1)),
              (std::vector<std::string>{"20270501\t2027-05-01\t星期六\t还有485天\t当天",
                                        "20270501\t2028-05-01\t星期一\t还有851天\t满1周年"}));
    EXPECT_EQ(Answer(u"20260101 元旦", u"", MakeDate(2026, 1, 1)),
              std::vector<std::string>{"元旦\t2026-01-01\t星期四\t今天\t当天"});
}

TEST(AnniversaryRow, TwentyNinthOfFebruaryFallsOnTheTwentyEighthInCommonYears) {
    const std::vector<std::string> expected = {
        "结婚\t2026-02-28\t星期六\t还有58天\t满30周年\t（平年按2月28日）",
        "结婚\t2027-02-28\t星期日\t还有423天\t满31周年\t（平年按2月28日）",
        "结婚\t2028-02-29\t星期二\t还有789天\t满32周年",
        "结婚\t2029-02-28\t星期三\t还有1154天\t满33周年\t（平年按2月28日）",
    };
    EXPECT_EQ(Answer(u"19960229\u3000结婚", u"4", MakeDate(2026, 1, 1)), expected);
    // 1900 and 2100 are common years, 2000 is not.
    EXPECT_EQ(Fields(Answer(u"18960229", u"", MakeDate(2100, 1, 1))[0])[1], "2100-02-28");
    EXPECT_EQ(Fields(Answer(u"18960229", u"", MakeDate(2000, 1, 1))[0])[1], "2000-02-29");
}

// A birthday on 闰五月初一 of 1990 (1990-06-23): in every lunar year with a 闰五月 it falls on that
// month's first day, in the others on 五月初一 with the rule; ICU says which years have one.
TEST(AnniversaryRow, LeapMonthBirthdayFollowsTheLeapMonthOnlyInYearsThatHaveOne) {
    TIcuChinese icu;
    EXPECT_EQ(icu.DayNumberOf(1990, 5, true, 1), DayNumberFromCivil(1990, 6, 23));
    const std::vector<std::string> lines = Answer(u"农历1990闰0501", u"75", MakeDate(2026, 1, 1));
    ASSERT_EQ(lines.size(), 75u);
    std::int32_t exact = 0;
    for (std::int32_t k = 0; k < 75; ++k) {
        const std::int32_t year = 2026 + k;  // lunar years 2026..2100
        SCOPED_TRACE(year);
        const std::int64_t leap = icu.DayNumberOf(year, 5, true, 1);
        const TIcuChineseDay back = icu.At(leap);
        const bool hasLeap = back.IsLeap && back.Month == 5 && back.Day == 1 && back.Year == year;
        const std::vector<std::string> f = Fields(lines[static_cast<std::size_t>(k)]);
        ASSERT_GE(f.size(), 5u);
        EXPECT_EQ(f[0], "农历1990闰0501");
        EXPECT_EQ(f[4], "满" + std::to_string(year - 1990) + "周年");
        if (hasLeap) {
            ++exact;
            EXPECT_EQ(f[1], Iso(leap));
            EXPECT_EQ(f.size(), 5u);
        } else {
            EXPECT_EQ(f[1], Iso(icu.DayNumberOf(year, 5, false, 1)));
            ASSERT_EQ(f.size(), 6u);
            EXPECT_EQ(f[5], "（当年无闰五月，按五月）");
        }
    }
    // A 闰五月 comes a few times a century.
    EXPECT_GE(exact, 2);
    EXPECT_LE(exact, 8);
}

// A birthday on a 三十: on the month's 三十 when it has one, else on its 廿九 with the rule. 七月 and
// 八月 begin on the same days here and in ICU over these years (the known differences lie elsewhere).
TEST(AnniversaryRow, ThirtiethFallsOnTheTwentyNinthOfShortMonths) {
    TIcuChinese icu;
    // 1990's 七月 has 30 days: 1990-09-18 is 七月三十.
    EXPECT_EQ(icu.At(DayNumberFromCivil(1990, 9, 18)).Day, 30);
    const std::vector<std::string> lines = Answer(u"农历19900730 小弟", u"60", MakeDate(2026, 1, 1));
    ASSERT_EQ(lines.size(), 60u);
    std::int32_t shortMonths = 0;
    for (std::int32_t k = 0; k < 60; ++k) {
        const std::int32_t year = 2026 + k;  // lunar years 2026..2085
        SCOPED_TRACE(year);
        const std::int64_t first = icu.DayNumberOf(year, 7, false, 1);
        const bool has30 = icu.At(first + 29).Day == 30;
        const std::vector<std::string> f = Fields(lines[static_cast<std::size_t>(k)]);
        ASSERT_GE(f.size(), 5u);
        EXPECT_EQ(f[1], Iso(first + (has30 ? 29 : 28)));
        if (has30) {
            EXPECT_EQ(f.size(), 5u);
        } else {
            ++shortMonths;
            ASSERT_EQ(f.size(), 6u);
            EXPECT_EQ(f[5], "（当月无三十，按廿九）");
        }
    }
    EXPECT_GT(shortMonths, 0);
    EXPECT_LT(shortMonths, 60);
    // 2025's 腊月 has 29 days: the 三十 of a 腊月 birthday is 2026-02-16, 除夕 as published.
    EXPECT_EQ(Fields(Answer(u"农历19901230", u"", MakeDate(2026, 1, 1))[0])[1], "2026-02-16");
}

// Dates in every form the other rows read, full-width digits included, are the same anniversary,
// and export with the same UID.
TEST(AnniversaryRow, ReadsTheDateFormsOfTheOtherRows) {
    const std::vector<std::string> expected = {"结婚\t2026-05-03\t星期日\t还有122天\t满36周年"};
    for (const std::u16string_view line : {u"19900503 结婚", u"1990-05-03 结婚", u"1990/5/3 结婚", u"1990.05.03 结婚",
                                           u"１９９０－０５－０３ 结婚"}) {
        EXPECT_EQ(Answer(line, u"", MakeDate(2026, 1, 1)), expected) << U8(line);
    }
    EXPECT_EQ(Fields(Answer(u"农历1990-闰5-1", u"", MakeDate(2026, 1, 1))[0])[1], "2026-06-15");
    const TCliRun typed = RunCli({"--now", "20260101", "--ics", "52", "1990-05-03 结婚"});
    const TCliRun digits = RunCli({"--now", "20260101", "--ics", "52", "19900503 结婚"});
    ASSERT_EQ(typed.Status, 0) << typed.Err;
    const auto uid = [](const std::string& text) {
        const std::size_t at = text.find("\r\nUID:");
        return at == std::string::npos ? std::string() : text.substr(at, text.find("\r\n", at + 2) - at);
    };
    EXPECT_FALSE(uid(typed.Out).empty());
    EXPECT_EQ(uid(typed.Out), uid(digits.Out));
}

// Lunar dates before 1912 are on the months actually issued, as rows 47 to 49 show them: 顺治二年's
// 闰六月 began on 1645-07-23 and 光绪三十二年's 四月 on 1906-04-24 (the computed calendar has neither).
TEST(AnniversaryRow, LunarDatesBefore1912FollowTheIssuedMonths) {
    TPressOutcome outcome;
    EXPECT_EQ(Answer(u"农历1645闰0601\n农历19060401", u"", MakeDate(1645, 1, 1), &outcome),
              (std::vector<std::string>{"农历1645闰0601\t1645-07-23\t星期日\t还有203天\t当天",
                                        "农历19060401\t1906-04-24\t星期二\t还有95440天\t当天"}));
    ASSERT_EQ(outcome.Notes.size(), 1u);
    EXPECT_NE(U8(outcome.Notes[0]).find("1912年以前的农历按当时颁行的历书"), std::string::npos);
    EXPECT_FALSE(outcome.RefusedInput);
}

TEST(AnniversaryRow, TwoHundredOccurrencesAtMostAndParameterTwoOutsideFails) {
    const std::vector<std::string> lines = Answer(u"20000101 千禧", u"200", MakeDate(2026, 1, 1));
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.back(), "千禧\t2225-01-01\t星期六\t还有72683天\t满225周年");
    struct TBad {
        const char16_t* P2;
        const char* Message;
    };
    for (const TBad& bad : {TBad{u"0", "参数二应为1至200之间的次数：0"}, TBad{u"201", "参数二应为1至200之间的次数：201"},
                            TBad{u"-3", "参数二应为1至200之间的次数：-3"}, TBad{u"abc", "参数二应为整数：abc"},
                            TBad{u"1.5", "参数二应为整数：1.5"}, TBad{u"99999999999", "参数二应为整数：99999999999"},
                            TBad{u"$10", "参数二应为整数：$10"}}) {
        TPressOutcome outcome;
        EXPECT_TRUE(Answer(u"20000101", bad.P2, MakeDate(2026, 1, 1), &outcome).empty()) << bad.Message;
        EXPECT_EQ(outcome.End, TPressEnd::Failed);
        EXPECT_EQ(U8(outcome.Message), bad.Message);
    }
    EXPECT_EQ(Answer(u"20000101", u" +3 ", MakeDate(2026, 1, 1)).size(), 3u);
}

TEST(AnniversaryRow, OccurrencesStopAtTheYear9999) {
    EXPECT_EQ(Answer(u"19000101 x", u"5", MakeDate(9999, 1, 1)),
              std::vector<std::string>{"x\t9999-01-01\t星期五\t今天\t满8099周年"});
    EXPECT_EQ(Answer(u"19000101 x", u"5", MakeDate(9999, 1, 2)),
              std::vector<std::string>{"19000101 x\t9999年以前已无此纪念日"});
    // Lunar 9999's 正月 begins in 9999; lunar 10000 is not listed.
    const std::vector<std::string> lunar = Answer(u"农历19000101", u"3", MakeDate(9999, 1, 1));
    ASSERT_EQ(lunar.size(), 1u);
    EXPECT_EQ(Fields(lunar[0])[1].substr(0, 5), "9999-");
}

TEST(AnniversaryRow, RefusedLinesSayWhyAndTheBatchGoesOn) {
    TPressOutcome outcome;
    const std::vector<std::string> lines = Answer(u"abc\n"
                                                  u"20230230 x\n"
                                                  u"1990022\n"
                                                  u"199002290\n"
                                                  u"19900229x\n"
                                                  u"农历19901301\n"
                                                  u"农历19900131\n"
                                                  u"农历2024闰0101\n"
                                                  u"农历20240130\n"
                                                  u"00000101\n"
                                                  u"公历20200101\n"
                                                  u"2020-01-01\n"
                                                  u"\n"
                                                  u"  \n"
                                                  u"20200101 ok",
                                                  u"", MakeDate(2026, 1, 1), &outcome);
    const std::vector<std::string> expected = {
        "abc\t输入格式有误",          "20230230 x\t输入格式有误",     "1990022\t输入格式有误",
        "199002290\t输入格式有误",    "19900229x\t输入格式有误",      "农历19901301\t输入格式有误",
        "农历19900131\t输入格式有误", "农历2024闰0101\t农历无此日",   "农历20240130\t农历无此日",
        "00000101\t日期超出范围：公元1年至9999年", "公历20200101\t输入格式有误",
        "2020-01-01\t2026-01-01\t星期四\t今天\t满6周年", "ok\t2026-01-01\t星期四\t今天\t满6周年",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(outcome.End, TPressEnd::Answered);
    EXPECT_TRUE(outcome.RefusedInput);
}

// A pasted megabyte is refused on its line; a name may be long, but not that long; many lines are
// each answered.
TEST(AnniversaryRow, LongLinesAndManyLines) {
    const TText junk(1u << 20, u'x');
    TPressOutcome outcome;
    EXPECT_EQ(Answer(junk + u"\n20000101", u"", MakeDate(2026, 1, 1), &outcome),
              (std::vector<std::string>{U8(junk) + "\t输入格式有误", "20000101\t2026-01-01\t星期四\t今天\t满26周年"}));
    EXPECT_TRUE(outcome.RefusedInput);
    const TText name200(200, u'名');
    EXPECT_EQ(Answer(u"20000101 " + name200, u"200", MakeDate(2026, 1, 1)).size(), 200u);
    EXPECT_EQ(Answer(u"20000101 " + name200 + u"名", u"200", MakeDate(2026, 1, 1)),
              std::vector<std::string>{"20000101 " + U8(name200) + "名\t名称过长，最多200个字"});
    // Characters count, not UTF-16 units: 150 characters of Extension B (300 units) are a name.
    TText extensionB;
    for (int i = 0; i < 150; ++i) extensionB += u"\U00020BB7";
    EXPECT_EQ(Fields(Answer(u"20000101 " + extensionB, u"", MakeDate(2026, 1, 1))[0])[0], U8(extensionB));
    // A tab inside a name would read as another column.
    EXPECT_EQ(Answer(u"20000101 a\tb", u"", MakeDate(2026, 1, 1)),
              std::vector<std::string>{"20000101 a\tb\t名称中不能有制表符"});
    TText many;
    for (int i = 0; i < 100'000; ++i) many += u"19991231\n农历19991231\n";
    EXPECT_EQ(Answer(many, u"", MakeDate(2026, 1, 1)).size(), 200'000u);
}

// The command line writes the same occurrences as all-day events whose UIDs name the anniversary
// and the year, whatever the clock.
TEST(AnniversaryRow, CommandLineExportKeepsUidsAcrossClocks) {
    const TCliRun a = RunCli({"--now", "20260101", "--ics", "52", "农历19600815 妈妈生日", "30"});
    const TCliRun b = RunCli({"--now", "20301001:120000", "--ics", "52", "农历19600815 妈妈生日", "30"});
    ASSERT_EQ(a.Status, 0) << a.Err;
    ASSERT_EQ(b.Status, 0) << b.Err;
    const auto uids = [](const std::string& text) {
        std::vector<std::string> found;
        for (std::size_t at = text.find("\r\nUID:"); at != std::string::npos; at = text.find("\r\nUID:", at + 1)) {
            found.push_back(text.substr(at + 6, text.find("\r\n", at + 6) - at - 6));
        }
        return found;
    };
    const std::vector<std::string> ua = uids(a.Out), ub = uids(b.Out);
    ASSERT_EQ(ua.size(), 30u);
    ASSERT_EQ(ub.size(), 30u);
    // 2026..2055 and 2031..2060: the 25 years in common have the same UIDs.
    EXPECT_TRUE(std::equal(ua.begin() + 5, ua.end(), ub.begin()));
    EXPECT_NE(ua.front().find("-2026@datecalc"), std::string::npos);
    EXPECT_TRUE(a.Err.empty());
}

TEST(AnniversaryRow, CommandLineExportReportsRefusedLinesAndFailures) {
    const TCliRun partial = RunCli({"--now", "20260101", "--ics", "52", "abc\n20000101 x"});
    EXPECT_EQ(partial.Status, 1);
    EXPECT_NE(partial.Out.find("BEGIN:VEVENT"), std::string::npos);
    EXPECT_EQ(partial.Err, "abc\t输入格式有误\n");
    // Several years of a year row: the events of each, and nothing on standard error.
    const TCliRun years = RunCli({"--now", "20260101", "--ics", "46", "2026\n2027"});
    EXPECT_EQ(years.Status, 0);
    std::size_t events = 0;
    for (std::size_t at = years.Out.find("BEGIN:VEVENT"); at != std::string::npos; at = years.Out.find("BEGIN:VEVENT", at + 1)) ++events;
    EXPECT_EQ(events, 48u);
    EXPECT_NE(years.Out.find("UID:2027-term-23@datecalc"), std::string::npos);
    EXPECT_TRUE(years.Err.empty());
    const TCliRun failed = RunCli({"--now", "20260101", "--ics", "52", "20000101", "201"});
    EXPECT_EQ(failed.Status, 1);
    EXPECT_TRUE(failed.Out.empty());
    EXPECT_EQ(failed.Err, "参数二应为1至200之间的次数：201\n");
    const TCliRun none = RunCli({"--now", "20260101", "--ics", "52", "abc"});
    EXPECT_EQ(none.Status, 1);
    EXPECT_TRUE(none.Out.empty());
    EXPECT_EQ(none.Err, "abc\t输入格式有误\n没有可导出的日期\n");
    for (const std::vector<std::string_view>& usage :
         {std::vector<std::string_view>{"--ics", "12", "20200101"}, {"--remind", "1", "52", "20000101"},
          {"--remind", "366", "--ics", "52", "20000101"}, {"--remind", "x", "--ics", "2026"},
          {"--ics", "52", "a", "b", "c"}, {"--ics", "0"}}) {
        const TCliRun r = RunCli(usage);
        EXPECT_EQ(r.Status, 2) << usage[0] << " " << usage[1];
        EXPECT_TRUE(r.Out.empty());
    }
}

}  // namespace
}  // namespace datecalc
