// The seasonal markers against published dates, their rules over every year 1..9999, the quarters of
// the Moon against the frozen Swiss Ephemeris table, and the 七十二候 names file.
//
// Published dates: the tests of the tyme calendar library (github.com/6tail/tyme4j,
// src/test/java/com/tyme/test/DogDayTest.java, PlumRainDayTest.java, NineDayTest.java,
// PhenologyTest.java), which give a day and the marker it lies in ("初伏第10天"); the first day of each
// period follows by counting back. The 庚 days on 夏至 itself: 夏至 2021 began 2021-06-21 11:32 and
// 夏至 2023 2023-06-21 22:58 Beijing time, days 庚子 and 庚戌 (counted from 2000-01-01 戊午); by the rule
// 初伏 begins twenty days later, on 07-11 in both years, 末伏 on the first 庚 day from 立秋 (08-07 and
// 08-08: 08-10 both years).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/astro/Instants.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/seasons/PentadNames.h"
#include "calendar/seasons/Seasons.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "core/Utf.h"
#include "tests/support/ReadFile.h"

namespace datecalc::seasons {
namespace {

std::int64_t Day(std::int32_t y, std::int32_t m, std::int32_t d) { return DayNumberFromCivil(y, m, d); }

// Whether the Sun's apparent longitude reaches `degrees` within the civil day (Beijing time, its
// local mean time before 1929), asked of the ephemeris at the day's two midnights.
bool SunCrossesOn(std::int64_t day, double degrees) {
    const auto longitudeAt = [](double jdCivil) {
        const double jdUt = jdCivil - almanac::CivilOffsetDays(jdCivil);
        return astro::SunApparentLongitudeDeg(astro::JdTtFromUt(jdUt));
    };
    const double start = almanac::kJdOfDayNumberZero + static_cast<double>(day);
    const auto behind = [degrees](double longitude) { return std::fmod(degrees - longitude + 720.0, 360.0); };
    // Before the target at the day's start (a little behind it), past it at the day's end.
    return behind(longitudeAt(start)) < 2.0 && behind(longitudeAt(start + 1.0)) > 300.0;
}

char16_t StemOf(std::int64_t day) { return DayGanZhi(static_cast<TDateTime>(day)).front(); }
char16_t BranchOf(std::int64_t day) { return DayGanZhi(static_cast<TDateTime>(day)).back(); }

// ----- published examples -----

struct TDogCase {
    std::int32_t Year;
    std::int32_t ChuMonth, ChuDay, MoMonth, MoDay, ZhongDays;
    const char* Source;
};
const TDogCase kDogCases[] = {
    // DogDayTest: 2011-07-14 初伏第1天, 07-24 中伏第1天, 08-12 中伏第20天, 08-13 末伏第1天, 08-22 末伏第10天,
    // 08-23 none; 2012-07-18 初伏第1天, 08-05 中伏第9天, 08-08 末伏第2天.
    {2011, 7, 14, 8, 13, 20, "tyme4j DogDayTest"},
    {2012, 7, 18, 8, 7, 10, "tyme4j DogDayTest"},
    // 夏至 on a 庚 day: the term's own day is the first 庚 day, 初伏 twenty days later (worked by hand).
    {2021, 7, 11, 8, 10, 20, "夏至 2021-06-21 庚子"},
    {2023, 7, 11, 8, 10, 20, "夏至 2023-06-21 庚戌"},
};

TEST(Seasons, DogDaysOfPublishedYears) {
    for (const TDogCase& c : kDogCases) {
        const TDogDays d = DogDaysOf(c.Year);
        EXPECT_EQ(d.Chu, Day(c.Year, c.ChuMonth, c.ChuDay)) << c.Year << " " << c.Source;
        EXPECT_EQ(d.Zhong, Day(c.Year, c.ChuMonth, c.ChuDay) + 10) << c.Year;
        EXPECT_EQ(d.Mo, Day(c.Year, c.MoMonth, c.MoDay)) << c.Year;
        EXPECT_EQ(d.End, Day(c.Year, c.MoMonth, c.MoDay) + 10) << c.Year;
        EXPECT_EQ(d.ZhongDays, c.ZhongDays) << c.Year;
    }
}

TEST(Seasons, GengDayOnTheSummerSolsticeCountsAsTheFirst) {
    for (const std::int32_t year : {2021, 2023}) {
        const std::int64_t solstice = Day(year, 6, 21);
        ASSERT_EQ(almanac::SolarTermOnDay(solstice), 11) << year;  // 夏至 begins that day
        ASSERT_EQ(StemOf(solstice), u'庚') << year;
        EXPECT_EQ(DogDaysOf(year).Chu, solstice + 20) << year;
    }
}

TEST(Seasons, PlumRainsOfPublishedYears) {
    // PlumRainDayTest: 2024-06-10 none, 06-11 入梅第1天, 07-05 入梅第25天, 07-06 出梅.
    const TPlumRains p = PlumRainsOf(2024);
    EXPECT_EQ(p.Start, Day(2024, 6, 11));
    EXPECT_EQ(p.End, Day(2024, 7, 6));
}

TEST(Seasons, NinesOfPublishedWinters) {
    // NineDayTest: 2020-12-21 一九第1天, 2021-01-08 三九第1天, 2021-03-05 九九第3天, 2021-07-05 none;
    // 2020-01-07 二九第8天 (the winter of 2019).
    const TNines w2020 = NinesOf(2020);
    EXPECT_EQ(w2020.First, Day(2020, 12, 21));
    EXPECT_EQ(w2020.Start(3), Day(2021, 1, 8));
    EXPECT_EQ(w2020.Start(9), Day(2021, 3, 3));
    EXPECT_EQ(w2020.End(), Day(2021, 3, 12));  // the 82nd day
    EXPECT_EQ(NinesOf(2019).Start(2), Day(2019, 12, 31));
    EXPECT_EQ(MarkerOnDay(Day(2021, 1, 8)), u"三九");
    EXPECT_EQ(MarkerOnDay(Day(2020, 12, 21)), u"一九");
    EXPECT_EQ(MarkerOnDay(Day(2021, 3, 3)), u"九九");
    EXPECT_EQ(MarkerOnDay(Day(2021, 3, 12)), u"");  // 出九 is not a marker of the day
    EXPECT_EQ(MarkerOnDay(Day(2021, 1, 9)), u"");
}

TEST(Seasons, PentadsOfPublishedDays) {
    // PhenologyTest: 2020-04-23 lies in 谷雨's 初候 (萍始生), which began 2020-04-19; 2021-12-26 and
    // 2025-12-26 begin 冬至's 次候 (麋角解). Those libraries count the 候 by 5 degrees of the Sun; on these
    // days both rules give the same day.
    const auto p2020 = PentadsOf(2020);
    EXPECT_EQ(p2020[3 * 7].FirstDay, Day(2020, 4, 19));
    EXPECT_EQ(p2020[3 * 7 + 1].FirstDay, Day(2020, 4, 24));
    EXPECT_EQ(PentadsOf(2021)[3 * 23 + 1].FirstDay, Day(2021, 12, 26));
    EXPECT_EQ(PentadsOf(2025)[3 * 23 + 1].FirstDay, Day(2025, 12, 26));
    EXPECT_EQ(PentadsOf(2025)[3 * 23 + 1].Term, 23);
    EXPECT_EQ(PentadsOf(2025)[3 * 23 + 1].Position, 1);
}

TEST(Seasons, MarkersBeginningOnADay) {
    const struct {
        std::int32_t Y, M, D;
        std::u16string_view Marker;
    } cases[] = {
        {2011, 7, 14, u"初伏"}, {2011, 7, 24, u"中伏"}, {2011, 8, 13, u"末伏"}, {2011, 8, 23, u""},
        {2024, 6, 11, u"入梅"}, {2024, 7, 6, u"出梅"}, {2024, 6, 12, u""},
        {1, 1, 1, u""}, {9999, 12, 31, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(MarkerOnDay(Day(c.Y, c.M, c.D)), c.Marker) << c.Y << "-" << c.M << "-" << c.D;
    EXPECT_EQ(MarkerOnDay(kMinDayNumber - 1), u"");
    EXPECT_EQ(MarkerOnDay(kMaxDayNumber + 1), u"");
}

TEST(Seasons, YearsOutsideTheRangeThrow) {
    EXPECT_THROW(DogDaysOf(0), std::out_of_range);
    EXPECT_THROW(PlumRainsOf(10000), std::out_of_range);
    EXPECT_THROW(NinesOf(-1), std::out_of_range);
    EXPECT_THROW(PentadsOf(10000), std::out_of_range);
    EXPECT_THROW(MoonPhasesOfYear(0), std::out_of_range);
}

// ----- every year -----

// The rules, checked against the term days and the day names of calendar/ganzhi, every 7th year
// and the last ten (the rows' test answers every year).
TEST(Seasons, YearsFollowTheRules) {
    for (std::int32_t year = kFirstYear; year <= kLastYear; year += (year >= 9990 ? 1 : 7)) {
        const almanac::TTermYear& terms = almanac::SolarTermsOf(year);
        auto termDay = [&terms](std::int32_t i) { return terms.Terms[static_cast<std::size_t>(i)].CivilDay; };
        const TDogDays d = DogDaysOf(year);
        // 初伏: the third 庚 day counting 夏至's own day, so 20..29 days after it.
        ASSERT_EQ(StemOf(d.Chu), u'庚') << year;
        ASSERT_GE(d.Chu - termDay(11), 20) << year;
        ASSERT_LE(d.Chu - termDay(11), 29) << year;
        ASSERT_EQ(StemOf(d.Mo), u'庚') << year;
        ASSERT_GE(d.Mo - termDay(14), 0) << year;
        ASSERT_LE(d.Mo - termDay(14), 9) << year;
        ASSERT_TRUE(d.ZhongDays == 10 || d.ZhongDays == 20) << year;
        ASSERT_EQ(d.End - d.Mo, 10) << year;
        const TPlumRains p = PlumRainsOf(year);
        ASSERT_EQ(StemOf(p.Start), u'丙') << year;
        ASSERT_GE(p.Start - termDay(10), 0) << year;
        ASSERT_LE(p.Start - termDay(10), 9) << year;
        ASSERT_EQ(BranchOf(p.End), u'未') << year;
        ASSERT_GE(p.End - termDay(12), 0) << year;
        ASSERT_LE(p.End - termDay(12), 11) << year;
        // 一九 begins on the civil day the Sun reaches 270° (冬至), by the ephemeris itself.
        ASSERT_TRUE(SunCrossesOn(NinesOf(year).First, 270.0)) << year;
        const auto pentads = PentadsOf(year);
        for (std::size_t i = 0; i < pentads.size(); ++i) {
            // Each 初候 begins on its term's day (小寒 at 285°, then every 15°); 次候 and 末候 five days
            // apart; each 末候 runs to the next term: 4 to 6 days (14 to 16 days a term).
            if (i % 3 == 0 && year % 97 == 1) {
                ASSERT_TRUE(SunCrossesOn(pentads[i].FirstDay, std::fmod(285.0 + 5.0 * static_cast<double>(i), 360.0)))
                    << year << " " << i;
            }
            if (i + 1 < pentads.size()) {
                const std::int32_t length = pentads[i + 1].FirstDay - pentads[i].FirstDay;
                ASSERT_TRUE(i % 3 == 2 ? length >= 4 && length <= 6 : length == 5) << year << " " << i;
            }
        }
    }
}

// ----- the quarters of the Moon -----

// The quarters of a year, every 101st year and the last three: about 49 a year, in time order, one
// quarter after the other, each in the year by Beijing time.
TEST(Seasons, MoonPhasesOfYearsInOrder) {
    for (std::int32_t year = kFirstYear; year <= kLastYear; year += (year >= 9997 ? 1 : 101)) {
        const std::vector<TMoonPhase> phases = MoonPhasesOfYear(year);
        ASSERT_GE(phases.size(), 48u) << year;
        ASSERT_LE(phases.size(), 51u) << year;
        const double first = static_cast<double>(Day(year, 1, 1)) + almanac::kJdOfDayNumberZero - 8.0 / 24.0;
        const double end = static_cast<double>(Day(year + 1, 1, 1)) + almanac::kJdOfDayNumberZero - 8.0 / 24.0;
        EXPECT_GE(phases.front().JdUt, first - 1.0 / 86400) << year;
        EXPECT_LT(phases.back().JdUt, end + 1.0 / 86400) << year;
        for (std::size_t i = 1; i < phases.size(); ++i) {
            ASSERT_EQ(phases[i].Quarter, (phases[i - 1].Quarter + 1) % 4) << year;
            const double gap = phases[i].JdUt - phases[i - 1].JdUt;
            ASSERT_GT(gap, 5.5) << year;
            ASSERT_LT(gap, 9.5) << year;
        }
    }
}

// The quarters of 2023 (a year of the frozen table, in TT) as the rows give them (UT), to the limits
// of the engine's new moons: 3 s.
TEST(Seasons, MoonPhasesAgainstTheReferenceTable) {
    std::ifstream in(DATECALC_SWE_REFERENCE);
    ASSERT_TRUE(in.good());
    std::vector<double> reference;  // TT of the new moons of 2023 and the quarters of their lunations
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        char kind = 0;
        f >> kind;
        double jd = 0;
        if (kind == 'N') {
            std::int64_t k = 0;
            f >> k >> jd;
        } else if (kind == 'Q') {
            std::int64_t k = 0;
            std::int32_t q = 0;
            f >> k >> q >> jd;
        } else {
            continue;
        }
        if (jd > astro::JulianDayFromCivil(2022, 12, 1) && jd < astro::JulianDayFromCivil(2024, 2, 1)) reference.push_back(jd);
    }
    const std::vector<TMoonPhase> phases = MoonPhasesOfYear(2023);
    ASSERT_EQ(phases.size(), 49u);
    // The quarters before the first new moon of 2023 (2023-01-22) belong to a lunation of 2022, a
    // year the table leaves out.
    std::size_t matched = 0, expected = 0;
    for (const TMoonPhase& p : phases) {
        if (p.JdUt >= astro::JulianDayFromCivil(2023, 1, 21)) ++expected;
        const double tt = astro::JdTtFromUt(p.JdUt);
        for (const double r : reference) {
            if (std::fabs(r - tt) < 0.01) {
                EXPECT_LT(std::fabs(r - tt) * 86400.0, 3.0);
                ++matched;
            }
        }
    }
    EXPECT_EQ(matched, expected);
    EXPECT_GE(expected, 45u);
}

// The day of each quarter: 朔 on 初一, 望 on 十三..十八 of the lunar month; days with a quarter are 4
// or 5 per lunar month.
TEST(Seasons, MoonPhaseOnDayFollowsTheLunarMonth) {
    for (const std::int32_t year : {1, 1600, 1906, 2024, 2100, 9999}) {
        const std::int64_t first = Day(year, 1, 1);
        std::int32_t found = 0;
        for (std::int64_t day = first; day < first + 365; ++day) {
            const std::optional<TMoonPhase> p = MoonPhaseOnDay(day);
            if (!p) continue;
            ++found;
            const TLunarDate lunar = *almanac::LunarDateOfDay(day);
            EXPECT_EQ(almanac::CivilDayOf(p->JdUt), day);
            if (p->Quarter == 0) {
                EXPECT_EQ(lunar.Day, 1) << year;
            }
            if (p->Quarter == kFullMoon) {
                EXPECT_GE(lunar.Day, 13) << year;
                EXPECT_LE(lunar.Day, 18) << year;
            }
        }
        EXPECT_GE(found, 48) << year;
        EXPECT_LE(found, 51) << year;
    }
    // The full moon of 2024-09-18 10:34 Beijing time (02:34 UT, the partial lunar eclipse).
    const std::optional<TMoonPhase> full = MoonPhaseOnDay(Day(2024, 9, 18));
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->Quarter, kFullMoon);
    EXPECT_NEAR(full->JdUt, astro::JulianDayFromCivil(2024, 9, 18) + (2 * 60 + 34.5) / 1440.0, 0.5 / 1440.0);
    EXPECT_FALSE(MoonPhaseOnDay(kMaxDayNumber + 1).has_value());
}

// The table of the quarters to the minute (calendar/seasons/QuarterMinutes.h) is the engine's answer
// for every day it covers, and past it the engine answers: a new table must be generated when the
// engine or its ΔT changes (tools/astro/QuarterMinutes.cpp).
TEST(Seasons, QuarterTableAgreesWithTheEngineOnEveryDay) {
    std::int32_t quarters = 0;
    for (std::int64_t day = Day(1899, 12, 20); day <= Day(2101, 1, 10); ++day) {
        const std::optional<TMoonPhase> engine = MoonPhaseOnDay(day);
        const std::optional<TMoonPhaseMinute> table = MoonPhaseMinuteOnDay(day);
        ASSERT_EQ(table.has_value(), engine.has_value()) << day;
        if (!engine) continue;
        ++quarters;
        ASSERT_EQ(table->Quarter, engine->Quarter) << day;
        ASSERT_EQ(table->Minute, CivilMinuteOf(engine->JdUt) - day * 1440) << day;
    }
    EXPECT_GT(quarters, 201 * 48);
    // The full moon of 2024-09-18 at 10:34 Beijing time (02:34 UT, the partial lunar eclipse).
    const std::optional<TMoonPhaseMinute> full = MoonPhaseMinuteOnDay(Day(2024, 9, 18));
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->Quarter, kFullMoon);
    EXPECT_EQ(full->Minute, 10 * 60 + 34);
    // Outside the table: the engine.
    const std::optional<TMoonPhaseMinute> far = MoonPhaseMinuteOnDay(Day(2200, 1, 1) + 400);
    const std::optional<TMoonPhase> farEngine = MoonPhaseOnDay(Day(2200, 1, 1) + 400);
    ASSERT_EQ(far.has_value(), farEngine.has_value());
    EXPECT_FALSE(MoonPhaseMinuteOnDay(kMaxDayNumber + 1).has_value());
}

// ----- the names file -----

TEST(PentadNames, TheShippedFileHoldsTheSeventyTwo) {
    const TPentadNames names = ParsePentadNames(ReadWholeFile(DATECALC_PENTADS), "pentads.txt");
    // A few of them as the source gives them (《月令七十二候集解》).
    EXPECT_EQ(names.Names[0], u"雁北乡");          // 小寒 初候
    EXPECT_EQ(names.Names[3 * 2], u"东风解冻");    // 立春 初候
    EXPECT_EQ(names.Names[3 * 2 + 1], u"蛰虫始振");
    EXPECT_EQ(names.Names[3 * 2 + 2], u"鱼陟负冰");
    EXPECT_EQ(names.Names[3 * 7], u"萍始生");      // 谷雨 初候
    EXPECT_EQ(names.Names[3 * 21 + 1], u"天气上升地气下降");
    EXPECT_EQ(names.Names[3 * 23], u"蚯蚓结");     // 冬至 初候
    EXPECT_EQ(names.Names[3 * 23 + 1], u"麋角解");
    for (const TText& n : names.Names) EXPECT_FALSE(n.empty());
}

std::string Good() {
    std::string text = "# comment\n\n";
    for (std::int32_t t = 0; t < 24; ++t) {
        text += Utf16ToUtf8(almanac::SolarTermNames[t]) + "\t甲" + std::to_string(t) + "\t乙\t丙\n";
    }
    return text;
}

TEST(PentadNames, ReadsTermsInAnyOrderWithCarriageReturns) {
    std::string text = Good();
    std::string crlf;
    for (const char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const TPentadNames names = ParsePentadNames("\xEF\xBB\xBF" + crlf, "a.txt");
    EXPECT_EQ(names.Names[3 * 5], u"甲5");
    EXPECT_EQ(names.Names[3 * 5 + 2], u"丙");
}

TEST(PentadNames, MalformedFilesFailWithFileAndLine) {
    const std::string good = Good();
    const std::string lastTerm = "大寒\t甲1\t乙\t丙\n";
    const struct {
        std::string Text;
        const char* Message;
    } cases[] = {
        {"立春\t东风解冻\n", "a.txt:1: 应为节气名和三个候名，以制表符分隔"},
        {"立春\t东风解冻\t蛰虫始振\t鱼陟负冰\t多余\n", "a.txt:1: 应为节气名和三个候名，以制表符分隔"},
        {"# x\n立春 东风解冻 蛰虫始振 鱼陟负冰\n", "a.txt:2: 应为节气名和三个候名，以制表符分隔"},
        {"立春\t\t蛰虫始振\t鱼陟负冰\n", "a.txt:1: 名称为空"},
        {"立春\t东风 解冻\t蛰虫始振\t鱼陟负冰\n", "a.txt:1: 名称中有空白或控制字符：东风 解冻"},
        {"立春\t一二三四五六七八九十一二三\t蛰虫始振\t鱼陟负冰\n", "a.txt:1: 名称过长：一二三四五六七八九十一二三"},
        {"立秋节\t凉风至\t白露降\t寒蝉鸣\n", "a.txt:1: 不是节气名：立秋节"},
        {"立春\t\xFF\t乙\t丙\n", "a.txt:1: 不是有效的UTF-8文本"},
        {good + lastTerm, "a.txt:27: 大寒已在第4行"},
        {good.substr(0, good.size() - std::string("冬至\t甲23\t乙\t丙\n").size()), "a.txt:25: 缺少节气冬至的三候"},
        {"", "a.txt:0: 缺少节气小寒的三候"},
    };
    for (const auto& c : cases) {
        try {
            ParsePentadNames(c.Text, "a.txt");
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const TFailure& failure) {
            EXPECT_EQ(std::string(failure.what()), c.Message);
        }
    }
}

}  // namespace
}  // namespace datecalc::seasons
