// Rows 58 and 59: the day's almanac (老黄历) and the days of a month that favour an activity, after
// 《钦定协纪辨方书》 (calendar/huangli, the gods and 宜/忌 of data/huangli.txt).
//
//   58 公历转老黄历 20240918
//     2024-09-18	甲辰年八月十六
//     月建	酉月
//     建除	建
//     值神	玉堂（黄道）
//     冲煞	冲兔 煞东
//     彭祖	乙不栽植千株不长 酉不会客醉坐颠狂
//     纳音	泉中水
//     星宿	轸
//     九星	年三碧 月七赤
//     宜	…
//     忌	…
//   With parameter two 详, a reason line under 宜 and 忌 for each activity ("忌 修造动土 — 月建（卷十一 用事）"),
//   then the gods of the day (神煞) and the twelve 时辰 (时辰).
//   59 指定月份择日 202705 嫁娶: "2027-05-02	星期日	休" for each day whose 宜 holds 嫁娶.
#include <cmath>

#include "app/Calculations.h"
#include "app/DayFacts.h"
#include "app/Holidays.h"
#include "app/HuangliFile.h"
#include "app/LunarDays.h"
#include "app/Params.h"
#include "app/StrictInput.h"
#include "app/WesternDates.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/gregorian/CalendarQueries.h"
#include "calendar/huangli/Cycles.h"
#include "calendar/huangli/DayAlmanac.h"
#include "calendar/huangli/RuleBook.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

using namespace huangli;

inline constexpr std::u16string_view kDetailWord = u"详";
inline constexpr std::u16string_view kNoActivity = u"无";
// The longest span row 59 lists at once.
inline constexpr std::int64_t kMaxChoiceDays = 366;

void AppendTwoDigits(TText& out, std::int32_t n) {
    out.push_back(static_cast<char16_t>(u'0' + n / 10));
    out.push_back(static_cast<char16_t>(u'0' + n % 10));
}

// "hh:nn" of an instant on the civil clock of its day (UTC+8 from 1929, Beijing local mean time before),
// rounded to the second as the term's day is, then the seconds dropped.
void AppendCivilMinute(TText& out, double jdUt) {
    const double civil = (jdUt - almanac::kJdOfDayNumberZero + almanac::CivilOffsetDays(jdUt)) * 86'400.0;
    const std::int32_t minuteOfDay = Mod(static_cast<std::int64_t>(std::llround(civil)), 86'400) / 60;
    AppendTwoDigits(out, minuteOfDay / 60);
    out.push_back(u':');
    AppendTwoDigits(out, minuteOfDay % 60);
}

// The short name of a source: up to its first quotation or parenthesis ("卷十一 用事").
std::u16string_view VolumeOf(std::u16string_view source) {
    const std::size_t end = source.find_first_of(u"：（“");
    return source.substr(0, end);
}

void AddNamed(TCalcFrame& frame, std::u16string_view name, std::u16string_view value) {
    std::u16string& out = frame.Memo1.BeginLine();
    out.append(name).push_back(u'\t');
    out.append(value);
    frame.Memo1.EndLine();
}

void AddChoices(TCalcFrame& frame, const TRuleBook& book, const std::vector<TChoice>& choices, bool favoured,
                bool detailed) {
    TText line;
    for (const TChoice& c : choices) {
        if (!line.empty()) line.push_back(u' ');
        line.append(book.Activities[static_cast<std::size_t>(c.Activity)].Name);
    }
    AddNamed(frame, favoured ? u"宜" : u"忌", line.empty() ? kNoActivity : std::u16string_view(line));
    if (!detailed) return;
    for (const TChoice& c : choices) {
        const TGod& god = book.Gods[static_cast<std::size_t>(c.God)];
        std::u16string& out = frame.Memo1.BeginLine();
        out.append(favoured ? u"宜 " : u"忌 ").append(book.Activities[static_cast<std::size_t>(c.Activity)].Name);
        out.append(u" — ").append(god.Name).append(u"（");
        out.append(VolumeOf(favoured ? god.FavourSource : god.ForbidSource)).append(u"）");
        frame.Memo1.EndLine();
    }
}

void WriteDay(TCalcFrame& frame, const TRuleBook& book, const TDateReading& date, bool detailed, bool& issued) {
    const std::int64_t dayNumber = date.Day.Number;
    const TDayAlmanac day = ShownDayAlmanac(dayNumber);
    const std::optional<TShownLunarDay> lunar = ShownLunarDay(dayNumber);
    {
        std::u16string& out = frame.Memo1.BeginLine();
        AppendTypedDate(out, dayNumber, date.Julian);
        if (lunar) {
            out.push_back(u'\t');
            AppendLunarDayText(out, *lunar);
            issued |= lunar->Issued;
        }
        frame.Memo1.EndLine();
    }
    TText text(kBranches[day.MonthBranch]);
    text.append(u"月");
    if (day.Jie >= 0) {
        text.append(u"（").append(almanac::SolarTermNames[day.Jie]);
        AppendCivilMinute(text, day.JieJdUt);
        text.append(u"交节，交节前属").append(kBranches[Mod(day.MonthBranch - 1, 12)]).append(u"月）");
    }
    AddNamed(frame, u"月建", text);
    text.assign(kOfficers[day.Officer]);
    if (day.Jie >= 0) text.append(u"（叠日）");
    AddNamed(frame, u"建除", text);
    text.assign(kDeities[day.Deity]).append(kDeityYellow[day.Deity] ? u"（黄道）" : u"（黑道）");
    AddNamed(frame, u"值神", text);
    text.assign(u"冲").append(kAnimals[ClashBranch(day.Branch())]).append(u" 煞").append(kShaDirection[day.Branch()]);
    AddNamed(frame, u"冲煞", text);
    text.assign(kPengzuStem[day.Stem()]).append(u" ").append(kPengzuBranch[day.Branch()]);
    AddNamed(frame, u"彭祖", text);
    AddNamed(frame, u"纳音", kNayin[day.Cycle / 2]);
    AddNamed(frame, u"星宿", kMansions[day.Mansion]);
    text.assign(u"年").append(kStars[day.YearStarNumber]).append(u" 月").append(kStars[day.MonthStarNumber]);
    AddNamed(frame, u"九星", text);
    const TChoices choices = ChoicesOf(day, book);
    AddChoices(frame, book, choices.Favoured, true, detailed);
    AddChoices(frame, book, choices.Forbidden, false, detailed);
    if (!detailed) return;
    text.clear();
    for (const std::int32_t g : choices.Gods) {
        if (!text.empty()) text.push_back(u' ');
        text.append(book.Gods[static_cast<std::size_t>(g)].Name);
    }
    AddNamed(frame, u"神煞", text.empty() ? kNoActivity : std::u16string_view(text));
    text.clear();
    const std::int32_t first = FirstPeriodCycle(day.Cycle);
    for (std::int32_t b = 0; b < 12; ++b) {
        if (b > 0) text.push_back(u' ');
        text.append(SexagenaryNames[(first + b) % 60]);
        text.append(kDeityYellow[DeityIndex(b, day.Branch())] ? u"黄道" : u"黑道");
    }
    AddNamed(frame, u"时辰", text);
}

// The first and last day a line of row 59 names: a month (ReadMonthLine) or two dates with blanks between.
void ReadSpan(std::u16string_view line, std::int64_t& first, std::int64_t& last) {
    const std::size_t blank = line.find_first_of(u" \t\u3000");
    if (blank == std::u16string_view::npos) {
        std::int32_t year = 0, month = 0;
        ReadMonthLine(line, year, month);
        first = DayNumberFromCivil(year, month, 1);
        last = first + DaysInMonth(year, month) - 1;
        return;
    }
    const TDateReading from = ReadDateText(line.substr(0, blank), false);
    const TDateReading to = ReadDateText(TrimBlanks(line.substr(blank)), false);
    if (from.Result == TDateRead::OutOfRange || to.Result == TDateRead::OutOfRange) throw TLineRefusal(kYearRangeMessage);
    if (from.Result != TDateRead::Ok || to.Result != TDateRead::Ok) throw TLineRefusal(kBadInputMessage);
    if (IsDroppedByReform(from.Day.Number) || IsDroppedByReform(to.Day.Number)) throw TLineRefusal(kReformGapMessage);
    first = from.Day.Number;
    last = to.Day.Number;
    if (last < first || last - first >= kMaxChoiceDays) throw TLineRefusal(u"两个日期应前早后晚，相隔不超过366天");
}

}  // namespace

// 公历转老黄历
void CalcAlmanacDay(TCalcFrame& frame) {
    const std::u16string_view mode = TrimBlanks(frame.Param2.Line(0));
    if (!mode.empty() && mode != kDetailWord) throw TFailure(TText(u"参数二应为空或“详”：") + TText(frame.Param2.Line(0)));
    const TRuleBook& book = ShippedRuleBook();
    bool issued = false, early = false;
    ForEachDateLine(frame, true, [&](const TParamLine&, const TDateReading& date) {
        early |= date.Day.Number < kFirstComputedLunarDay;
        WriteDay(frame, book, date, !mode.empty(), issued);
    });
    NoteLunarCalendar(frame.Memo1, issued, early);
}

// 指定月份择日
void CalcChooseDays(TCalcFrame& frame) {
    const TRuleBook& book = ShippedRuleBook();
    const std::u16string_view word = TrimBlanks(frame.Param2.Line(0));
    const std::int32_t activity = FindActivity(book, word);
    if (activity < 0) {
        throw TFailure(TText(u"参数二应为民用三十七事之一，如嫁娶、移徙、开市、动土、出行：") + TText(frame.Param2.Line(0)));
    }
    const std::shared_ptr<const THolidaySetup> holidays = CurrentHolidays();
    ForEachLine(frame, [&](const TParamLine& line) {
        std::int64_t first = 0, last = 0;
        ReadSpan(line.Trimmed, first, last);
        bool found = false;
        for (std::int64_t d = first; d <= last; ++d) {
            if (IsDroppedByReform(d)) continue;
            const TChoices choices = ChoicesOf(ShownDayAlmanac(d), book);
            bool favoured = false;
            for (const TChoice& c : choices.Favoured) favoured |= c.Activity == activity;
            if (!favoured) continue;
            found = true;
            const TCivilDay civil{d, CivilFromDayNumber(d)};
            const TDayMark mark = DayFacts(d).Mark;
            const std::int32_t weekday = WeekdayNumber(civil);
            const bool off = mark == TDayMark::DayOff || (mark != TDayMark::WorkDay && (weekday == 1 || weekday == 7));
            std::u16string& out = frame.Memo1.BeginLine();
            AppendTypedDate(out, d, false);
            out.push_back(u'\t');
            out.append(WeekdayName(civil)).append(off ? u"\t休" : u"\t班");
            frame.Memo1.EndLine();
        }
        if (!found) {
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(line.Trimmed).append(u"\t没有宜").append(book.Activities[static_cast<std::size_t>(activity)].Name);
            out.append(u"的日子");
            frame.Memo1.EndLine();
        }
    });
    if (const TText note = UserFileNote(*holidays); !note.empty()) frame.Memo1.AddNote(note);
    HolidayCalendarOf(*holidays);
}

}  // namespace datecalc
