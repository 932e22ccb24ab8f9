// Working days under the official holidays: tables from the State Council's notices, the statutory
// days of years without a notice against ICU's Chinese calendar, the arithmetic against stepping one
// day at a time, and the failures before 2000, past the tables and past 9999.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "calendar/holiday/FestivalDays.h"
#include "calendar/holiday/HolidayCalendar.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "tests/holiday/ShippedData.h"
#include "tests/support/IcuChinese.h"

namespace datecalc {
namespace {

std::int64_t D(std::int32_t y, std::int32_t m, std::int32_t d) { return DayNumberFromCivil(y, m, d); }

std::string Iso(std::int64_t day) { return Utf16ToUtf8(DateTimeText(u"yyyy-mm-dd", static_cast<TDateTime>(day))); }

std::string FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const TFailure& failure) {
        return Utf16ToUtf8(failure.Message());
    }
    return "(no failure)";
}

std::string ItemText(const TArrangementItem& i) {
    return Utf16ToUtf8(i.Name) + (i.Kind == TDayKind::Off ? " 休 " + Iso(i.First) + "/" + Iso(i.Last) : " 班 " + Iso(i.First));
}

std::vector<std::string> ArrangementText(const TArrangement& a) {
    std::vector<std::string> lines;
    for (const TArrangementItem& i : a.Items) lines.push_back(ItemText(i));
    return lines;
}

// 国务院办公厅关于2026年部分节假日安排的通知 (2025-11-04), item by item.
TEST(HolidayCalendar, The2026ArrangementIsTheNotices) {
    const TArrangement a = ShippedCalendar().Arrangement(2026);
    EXPECT_FALSE(a.Statutory);
    const std::vector<std::string> expected = {
        "元旦 休 2026-01-01/2026-01-03", "元旦 班 2026-01-04",
        "春节 班 2026-02-14",            "春节 休 2026-02-15/2026-02-23", "春节 班 2026-02-28",
        "清明节 休 2026-04-04/2026-04-06",
        "劳动节 休 2026-05-01/2026-05-05", "劳动节 班 2026-05-09",
        "端午节 休 2026-06-19/2026-06-21",
        "国庆节 班 2026-09-20",
        "中秋节 休 2026-09-25/2026-09-27",
        "国庆节 休 2026-10-01/2026-10-07", "国庆节 班 2026-10-10",
    };
    EXPECT_EQ(ArrangementText(a), expected);
}

// Mid-year changes: the 2020 extension of the Spring Festival (国办发明电〔2020〕1号) made the
// make-up Saturday 2020-02-01 a day off; the 2019 change of 劳动节 (国办发明电〔2019〕3号).
TEST(HolidayCalendar, MidYearChangesReplaceTheFirstArrangement) {
    const std::vector<std::string> spring2020 = {"元旦 休 2020-01-01/2020-01-01", "春节 班 2020-01-19",
                                                 "春节 休 2020-01-24/2020-02-02"};
    const std::vector<std::string> all2020 = ArrangementText(ShippedCalendar().Arrangement(2020));
    EXPECT_EQ(std::vector<std::string>(all2020.begin(), all2020.begin() + 3), spring2020);
    const std::vector<std::string> all2019 = ArrangementText(ShippedCalendar().Arrangement(2019));
    EXPECT_NE(std::find(all2019.begin(), all2019.end(), "劳动节 休 2019-05-01/2019-05-04"), all2019.end());
    EXPECT_NE(std::find(all2019.begin(), all2019.end(), "劳动节 班 2019-05-05"), all2019.end());
    EXPECT_EQ(ArrangementText(ShippedCalendar().Arrangement(2006)).front(), "元旦 班 2005-12-31");
}

// 国务院办公厅关于2027年部分节假日安排的通知 (国办发明电〔2026〕10号, 2026-11-05): 一、元旦：1月1日
// （周五）至3日（周日）放假，共3天。二、春节：2月5日（农历除夕、周五）至13日（农历正月初八、周六）放假
// 调休，共9天。1月31日（周日）、2月14日（周日）上班。三、清明节：4月3日（周六）至5日（周一）放假，共3
// 天。四、劳动节：5月1日（周六）至5日（周三）放假调休，共5天。5月8日（周六）上班。五、端午节：6月9日
// （周三）放假，共1天。六、中秋节：9月15日（周三）放假，共1天。七、国庆节：10月1日（周五）至7日（周
// 四）放假调休，共7天。9月26日（周日）、10月9日（周六）上班。
TEST(HolidayCalendar, The2027ArrangementIsTheNotices) {
    const TArrangement a = ShippedCalendar().Arrangement(2027);
    EXPECT_FALSE(a.Statutory);
    const std::vector<std::string> expected = {
        "元旦 休 2027-01-01/2027-01-03",
        "春节 班 2027-01-31",            "春节 休 2027-02-05/2027-02-13", "春节 班 2027-02-14",
        "清明节 休 2027-04-03/2027-04-05",
        "劳动节 休 2027-05-01/2027-05-05", "劳动节 班 2027-05-08",
        "端午节 休 2027-06-09/2027-06-09",
        "中秋节 休 2027-09-15/2027-09-15",
        "国庆节 班 2027-09-26",
        "国庆节 休 2027-10-01/2027-10-07", "国庆节 班 2027-10-09",
    };
    EXPECT_EQ(ArrangementText(a), expected);
    // 261 Mondays to Fridays; off: 01-01, 02-05, 02-08..12, 04-05, 05-03..05, 06-09, 09-15, 10-01,
    // 10-04..07 (18); worked: 01-31, 02-14, 05-08, 09-26, 10-09 (5).
    const THolidayCalendar& cal = ShippedCalendar();
    EXPECT_EQ(cal.WorkingDaysBetween(D(2027, 1, 1), D(2027, 12, 31)).Count, 248);
    EXPECT_TRUE(cal.WorkingDaysBetween(D(2027, 1, 1), D(2027, 12, 31)).StatutoryYears.empty());
    EXPECT_EQ(Iso(cal.WorkingDaysLater(D(2027, 2, 4), 1).Day), "2027-02-14");
    EXPECT_EQ(Iso(cal.WorkingDaysLater(D(2027, 2, 14), -1).Day), "2027-02-04");
    EXPECT_EQ(cal.WorkingDaysBetween(D(2027, 9, 20), D(2027, 10, 10)).Count, 12);  // 9-20..24, 26..30, 10-8, 10-9
}

struct TDayCase {
    std::int64_t Day;
    bool Working;
};

// Each from the wording of its notice.
const TDayCase kNoticeDays[] = {
    {D(2005, 12, 31), true},   // 2006: 12月31日(星期六)上班
    {D(2006, 1, 2), false},
    {D(2011, 12, 31), true},   // 2012: 2011年12月31日(星期六)上班
    {D(2012, 1, 3), false},
    {D(2013, 4, 7), true},     // 2013: 4月7日(星期日)上班
    {D(2013, 10, 12), true},   // 2013: 10月12日(星期六)上班
    {D(2014, 6, 3), true},     // 2014: 端午节 6月2日放假, 与周末连休
    {D(2015, 9, 3), false},    // 纪念日: 9月3日(星期四)放假, 9月4日(星期五)调休, 9月6日(星期日)上班
    {D(2015, 9, 4), false},
    {D(2015, 9, 6), true},
    {D(2020, 1, 31), false},   // 延长春节假期至2月2日, 2月3日起正常上班
    {D(2020, 2, 1), false},
    {D(2020, 2, 3), true},
    {D(2023, 1, 3), true},     // 2023: 2022年12月31日至2023年1月2日
    {D(2026, 9, 20), true},    // 2026: 9月20日(周日)、10月10日(周六)上班
    {D(2026, 9, 25), false},   // 中秋节: 9月25日(周五)至27日(周日)
    {D(2026, 10, 7), false},
    {D(2026, 10, 8), true},
    {D(2026, 10, 10), true},
    {D(2026, 10, 11), false},
    {D(2027, 1, 31), true},    // 2027: 1月31日（周日）、2月14日（周日）上班
    {D(2027, 2, 13), false},   // 春节: 2月5日至13日（周六）
    {D(2027, 2, 15), true},
    {D(2027, 4, 5), false},    // 清明节: 4月3日（周六）至5日（周一）
    {D(2027, 5, 5), false},
    {D(2027, 5, 6), true},
    {D(2027, 5, 8), true},
    {D(2027, 9, 26), true},
    {D(2027, 10, 8), true},
    {D(2027, 10, 9), true},
};

TEST(HolidayCalendar, DaysNamedInTheNotices) {
    for (const TDayCase& c : kNoticeDays) EXPECT_EQ(ShippedCalendar().IsWorkingDay(c.Day), c.Working) << Iso(c.Day);
}

TEST(HolidayCalendar, WorkingDaysAcrossThe2026NationalDayBlock) {
    const THolidayCalendar& cal = ShippedCalendar();
    EXPECT_EQ(Iso(cal.WorkingDaysLater(D(2026, 9, 30), 1).Day), "2026-10-08");
    EXPECT_EQ(Iso(cal.WorkingDaysLater(D(2026, 9, 30), 3).Day), "2026-10-10");
    EXPECT_EQ(Iso(cal.WorkingDaysLater(D(2026, 10, 8), -1).Day), "2026-09-30");
    EXPECT_EQ(cal.WorkingDaysBetween(D(2026, 10, 10), D(2026, 9, 19)).Count, 11);  // 9-20..24, 9-28..30, 10-8..10
    EXPECT_EQ(cal.WorkingDaysBetween(D(2026, 1, 1), D(2026, 12, 31)).Count, 248);  // 261 weekdays, 19 off, 6 worked
    EXPECT_TRUE(cal.WorkingDaysBetween(D(2026, 1, 1), D(2026, 12, 31)).StatutoryYears.empty());
}

// The statutory days of a year without a notice (全国年节及纪念日放假办法 as in force that year), with
// 补假 for each holiday day on a Saturday or Sunday or on another holiday's day (and the weekend
// between, when there is one), worked out by hand
// from a calendar of the year: 2003 (no weekend holiday day), 2027 (元旦 on a Friday; 春节 除夕 to
// 初三 02-05..02-08 with 02-06/07 on the weekend; 劳动节 on Saturday and Sunday; 国庆 10-02/03 on the
// weekend) and 2028 (元旦 on a Saturday, 端午 on Sunday 05-28, 中秋 on 10-03, the third day of 国庆,
// which begins on a Sunday).
TEST(HolidayCalendar, StatutoryDaysWithTheirMakeUpDays) {
    const auto text = [](std::int32_t year) {
        std::vector<std::string> out;
        for (const THolidayEntry& e : StatutoryDays(year)) out.push_back(Iso(e.Day) + " " + Utf16ToUtf8(e.Name));
        return out;
    };
    EXPECT_EQ(text(2003), (std::vector<std::string>{
        "2003-01-01 元旦", "2003-02-01 春节", "2003-02-02 春节", "2003-02-03 春节", "2003-02-04 春节",
        "2003-02-05 春节", "2003-05-01 劳动节", "2003-05-02 劳动节", "2003-05-03 劳动节", "2003-05-04 劳动节", "2003-05-05 劳动节",
        "2003-10-01 国庆节", "2003-10-02 国庆节", "2003-10-03 国庆节"}));
    EXPECT_EQ(text(2027), (std::vector<std::string>{
        "2027-01-01 元旦", "2027-02-05 春节", "2027-02-06 春节", "2027-02-07 春节", "2027-02-08 春节",
        "2027-02-09 春节", "2027-02-10 春节", "2027-04-05 清明节", "2027-05-01 劳动节", "2027-05-02 劳动节",
        "2027-05-03 劳动节", "2027-05-04 劳动节", "2027-06-09 端午节", "2027-09-15 中秋节", "2027-10-01 国庆节",
        "2027-10-02 国庆节", "2027-10-03 国庆节", "2027-10-04 国庆节", "2027-10-05 国庆节"}));
    const TArrangement a = ShippedCalendar().Arrangement(2028);
    EXPECT_TRUE(a.Statutory);
    EXPECT_EQ(ArrangementText(a), (std::vector<std::string>{
        "元旦 休 2028-01-01/2028-01-03", "春节 休 2028-01-25/2028-01-28",
        "清明节 休 2028-04-04/2028-04-04", "劳动节 休 2028-05-01/2028-05-02", "端午节 休 2028-05-28/2028-05-29",
        "国庆节、中秋节 休 2028-10-01/2028-10-05"}));
    // 2028 counts 260 Monday-to-Friday days; 元旦's 补假, 春节 4, 清明, 劳动节 2, 端午's 补假 and
    // 国庆、中秋 10-02..10-05 are 13 of them.
    EXPECT_EQ(ShippedCalendar().WorkingDaysBetween(D(2028, 1, 1), D(2028, 12, 31)).Count, 260 - 13);
}

// The lunar festivals of every statutory year fall where ICU's Chinese calendar puts them, 中秋
// joining 国庆 when it falls on one of its days. Left out are the three months whose first day ICU
// moves across midnight (tests/lunar/IcuAgreementTest.cpp lists them): month 1 of 2027 (new moon
// 23:56 on 02-06) and 2030 (00:07 on 02-03), month 8 of 2089 (23:58 on 09-04).
TEST(HolidayCalendar, StatutoryLunarFestivalsAgreeWithIcu) {
    TIcuChinese icu;
    const auto isLunar = [&](std::int64_t day, std::int32_t month, std::int32_t dayOfMonth) {
        const TIcuChineseDay d = icu.At(day);
        return d.Month == month && !d.IsLeap && d.Day == dayOfMonth;
    };
    for (std::int32_t year = kFirstStatutoryYear; year <= 2099; ++year) {
        std::map<std::u16string, std::int64_t> first;
        for (const THolidayEntry& e : StatutoryDays(year)) first.emplace(e.Name, e.Day);
        const bool fromEve = (year >= 2008 && year <= 2013) || year >= 2025;
        if (year != 2027 && year != 2030) {
            EXPECT_TRUE(isLunar(first.at(u"春节") + (fromEve ? 1 : 0), 1, 1)) << year;
        }
        if (year < 2008 || year == 2089) continue;
        EXPECT_TRUE(isLunar(first.at(u"端午节"), 5, 5)) << year;
        if (first.count(u"中秋节")) {
            EXPECT_TRUE(isLunar(first.at(u"中秋节"), 8, 15)) << year;
        } else {
            EXPECT_EQ(first.at(u"国庆节、中秋节"), D(year, 10, 1)) << year;
            const bool inBlock = isLunar(D(year, 10, 1), 8, 15) || isLunar(D(year, 10, 2), 8, 15) || isLunar(D(year, 10, 3), 8, 15);
            EXPECT_TRUE(inBlock) << year;
        }
    }
}

// How close the computation comes to the arrangements: for each year from 2008 (the 办法 of 2007
// on), the Monday-to-Friday days off of its notices, those StatutoryDays also gives, and those it
// gives that the notices do not (a day a notice moved or made a working day). The table is the
// record of one run, kept so that a change to the computation shows what it does to every year.
struct TAgreement {
    std::int32_t Year;
    std::int32_t Official;  // Monday-to-Friday days off in the notices of the year
    std::int32_t Right;     // of those, computed too
    std::int32_t Extra;     // computed, but worked or not off in the notices
};

// year, weekday days off in the notices, computed too, computed but not off
constexpr TAgreement kAgreement[] = {
    {2008, 17, 11, 0}, {2009, 17, 11, 0}, {2010, 19, 11, 0}, {2011, 16, 11, 0},
    {2012, 18, 10, 1},  // 端午 on Saturday 06-23: 补假 Monday 06-25, the notice took Friday 06-22
    {2013, 23, 11, 0}, {2014, 16, 11, 0},
    {2015, 17, 10, 1},  // 中秋 on Sunday 09-27: the notice gave no 补假 (Monday 09-28 worked)
    {2016, 17, 11, 0}, {2017, 16, 11, 0}, {2018, 17, 11, 0}, {2019, 18, 11, 0}, {2020, 19, 11, 0},
    {2021, 18, 11, 0}, {2022, 18, 11, 0}, {2023, 18, 11, 0}, {2024, 19, 11, 0}, {2025, 18, 13, 0},
    {2026, 19, 13, 0}, {2027, 18, 13, 0},
};

TEST(HolidayCalendar, StatutoryDaysAgainstEveryArrangementFrom2008) {
    const THolidayCalendar& cal = ShippedCalendar();
    const auto weekday = [](std::int64_t day) {
        const std::int32_t w = WeekdayNumber(static_cast<TDateTime>(day));  // 1 = Sunday .. 7 = Saturday
        return w >= 2 && w <= 6;
    };
    std::vector<TAgreement> found;
    for (std::int32_t year = 2008; year <= 2027; ++year) {
        std::set<std::int64_t> official, computed;
        for (const THolidayEntry& e : cal.Data().Years.at(year).Entries)
            if (e.Kind == TDayKind::Off && weekday(e.Day)) official.insert(e.Day);
        for (const THolidayEntry& e : StatutoryDays(year))
            if (weekday(e.Day)) computed.insert(e.Day);
        TAgreement a{year, static_cast<std::int32_t>(official.size()), 0, 0};
        for (const std::int64_t d : computed) (official.count(d) ? a.Right : a.Extra) += 1;
        found.push_back(a);
    }
    ASSERT_EQ(found.size(), std::size(kAgreement));
    for (std::size_t i = 0; i < found.size(); ++i) {
        const TAgreement& e = kAgreement[i];
        EXPECT_TRUE(found[i].Year == e.Year && found[i].Official == e.Official && found[i].Right == e.Right && found[i].Extra == e.Extra)
            << found[i].Year << ": " << found[i].Official << " " << found[i].Right << " " << found[i].Extra;
    }
}

// 清明 as the notices name it (the day "为法定节假日" or the one day off).
TEST(HolidayCalendar, QingmingOnTheDaysTheNoticesName) {
    const std::pair<std::int32_t, std::int32_t> kAprilDay[] = {{2008, 4}, {2009, 4}, {2015, 5}, {2019, 5}, {2023, 5}, {2024, 4}};
    for (const auto& [year, day] : kAprilDay) EXPECT_EQ(QingmingDay(year), D(year, 4, day)) << year;
    EXPECT_EQ(QingmingDay(10000), std::nullopt);
}

std::int64_t StepByDays(const THolidayCalendar& cal, std::int64_t start, std::int64_t count) {
    std::int64_t day = start;
    for (std::int64_t left = count > 0 ? count : -count; left > 0;) {
        day += count > 0 ? 1 : -1;
        if (cal.IsWorkingDay(day)) --left;
    }
    return day;
}

TEST(HolidayCalendar, ArithmeticEqualsSteppingOneDayAtATime) {
    const THolidayCalendar& cal = ShippedCalendar();
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::int64_t> starts(D(2004, 1, 1), D(2096, 12, 31));
    std::uniform_int_distribution<std::int64_t> counts(-800, 800);
    for (int i = 0; i < 400; ++i) {
        const std::int64_t start = starts(random);
        const std::int64_t count = counts(random);
        const std::int64_t end = cal.WorkingDaysLater(start, count).Day;
        ASSERT_EQ(end, StepByDays(cal, start, count)) << Iso(start) << " " << count;
        std::int64_t n = 0;
        for (std::int64_t d = std::min(start, end); d <= std::max(start, end); ++d) n += cal.IsWorkingDay(d) ? 1 : 0;
        ASSERT_EQ(cal.WorkingDaysBetween(end, start).Count, n) << Iso(start) << " " << Iso(end);
    }
}

TEST(HolidayCalendar, NotesNameTheYearsWithoutANotice) {
    const THolidayCalendar& cal = ShippedCalendar();
    EXPECT_EQ(cal.WorkingDaysLater(D(2027, 12, 30), 5).StatutoryYears, std::vector<std::int32_t>{2028});
    EXPECT_TRUE(cal.WorkingDaysLater(D(2026, 12, 30), 5).StatutoryYears.empty());
    EXPECT_EQ(cal.WorkingDaysLater(D(2028, 1, 4), -3).StatutoryYears, (std::vector<std::int32_t>{2028}));
    EXPECT_EQ(cal.WorkingDaysBetween(D(2003, 12, 1), D(2030, 1, 1)).StatutoryYears,
              (std::vector<std::int32_t>{2003, 2028, 2029, 2030}));
    EXPECT_EQ(Utf16ToUtf8(StatutoryNote({2028})), "2028年按放假办法推算（含补假，未含调休）");
    EXPECT_EQ(Utf16ToUtf8(StatutoryNote({2000, 2001, 2002, 2003, 2028, 2029})),
              "2000至2003年、2028至2029年按放假办法推算（含补假，未含调休）");
}

TEST(HolidayCalendar, ZeroGivesTheStartAndHugeCountsFailAtOnce) {
    const THolidayCalendar& cal = ShippedCalendar();
    EXPECT_EQ(cal.WorkingDaysLater(D(2026, 10, 3), 0).Day, D(2026, 10, 3));
    const std::string encode = Utf16ToUtf8(kDateEncodeMessage);
    EXPECT_EQ(FailureOf([&] { cal.WorkingDaysLater(D(2020, 1, 1), 2'000'000'000); }), encode);
    EXPECT_EQ(FailureOf([&] { cal.WorkingDaysLater(D(2020, 1, 1), -2'000'000'000); }), encode);
    EXPECT_EQ(Iso(cal.WorkingDaysLater(D(2020, 1, 1), 100'000).Day), Iso(StepByDays(cal, D(2020, 1, 1), 100'000)));
    EXPECT_EQ(FailureOf([&] { cal.WorkingDaysLater(D(9999, 12, 1), 100); }), encode);
    EXPECT_EQ(FailureOf([&] { cal.WorkingDaysLater(D(2020, 1, 1), -6'000); }), "没有1999年的法定节假日数据");
    EXPECT_EQ(Iso(cal.WorkingDaysLater(D(2000, 1, 1), 24'000).Day), Iso(StepByDays(cal, D(2000, 1, 1), 24'000)));
}

TEST(HolidayCalendar, YearsWithoutDataFail) {
    const THolidayCalendar& cal = ShippedCalendar();
    EXPECT_EQ(FailureOf([&] { cal.Arrangement(1999); }), "没有1999年的法定节假日数据");
    EXPECT_EQ(FailureOf([&] { cal.Arrangement(10000); }), "没有10000年的法定节假日数据");
    EXPECT_EQ(FailureOf([&] { cal.Arrangement(0); }), "没有0年的法定节假日数据");
    EXPECT_EQ(FailureOf([&] { cal.WorkingDaysBetween(D(1999, 12, 31), D(2000, 1, 4)); }), "没有1999年的法定节假日数据");
    EXPECT_EQ(FailureOf([&] { cal.IsWorkingDay(D(1, 1, 1)); }), "没有1年的法定节假日数据");
    EXPECT_EQ(FailureOf([&] { StatutoryDays(1999); }), "没有1999年的法定节假日数据");
}

TEST(HolidayCalendar, AUserYearBeforeTwoThousandIsOfficial) {
    const THolidayCalendar cal(ParseHolidayFile("[1999] 通知\n1999-10-01 休 国庆节\n1999-10-02 班 国庆节\n", "u.txt"));
    EXPECT_FALSE(cal.IsWorkingDay(D(1999, 10, 1)));
    EXPECT_TRUE(cal.IsWorkingDay(D(1999, 10, 2)));
    EXPECT_EQ(cal.WorkingDaysBetween(D(1999, 1, 1), D(1999, 12, 31)).Count, 261 - 1 + 1);
}

}  // namespace
}  // namespace datecalc
