// Rows 46 to 50: the solar terms and lunar months of a year, lunar dates with leap months, the full
// lunar answer of a date and the four pillars, all on the astronomical calendar of calendar/almanac.
//
// Times: row 46 writes instants in Beijing time (UTC+8) in every year; row 47 writes each new moon
// in the civil time its month's days are counted in (UTC+8 from 1929, Beijing local mean time
// before, marked " 北京地方平时"); row 50 reads its times as UTC+8 in every year.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/Calculations.h"
#include "app/IcsYear.h"
#include "app/LunarDays.h"
#include "app/Patterns.h"
#include "app/StrictInput.h"
#include "app/WesternDates.h"
#include "calendar/almanac/BaZi.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/almanac/Festivals.h"
#include "calendar/era/EraTable.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/seasons/Seasons.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

using namespace almanac;

// "yyyy-mm-dd hh:nn:ss" of an instant on a clock `offsetSeconds` ahead of UT, rounded to the second.
void AppendClockTime(TText& out, double jdUt, double offsetSeconds) {
    const double seconds = std::round((jdUt - kJdOfDayNumberZero) * 86'400.0 + offsetSeconds);
    AppendWesternDateTime(out, FromLinearDays(seconds / 86'400.0));
}

// The instant in the civil time of its day: UTC+8 from 1929, Beijing local mean time before, then
// named (u" 北京地方平时"), so that a new moon reads on the day its month begins.
inline constexpr std::u16string_view kLocalMeanTimeSuffix = u" 北京地方平时";
void AppendCivilTime(TText& out, double jdUt) {
    const double offsetSeconds = std::round(CivilOffsetDays(jdUt) * 86'400.0);  // 28800 or 27940
    AppendClockTime(out, jdUt, offsetSeconds);
    if (offsetSeconds != 8.0 * 3600.0) out.append(kLocalMeanTimeSuffix);
}

// Row 46 for one year: the terms whose instants fall in it, in time order (far years may hold 23 or 25).
void WriteTermTimes(TCalcFrame& frame, std::int32_t year) {
    for (const TTermInstant& term : SolarTermsInYear(year)) {
        std::u16string& out = frame.Memo1.BeginLine();
        out.append(SolarTermNames[term.Index]).push_back(u'\t');
        AppendBeijingTime(out, term.JdUt);
        frame.Memo1.EndLine();
    }
}

// Row 47 for one lunar year: its months; for lunar 9999 only those that begin by 9999-12-31. Each new
// moon is the one the month belongs to (an issued month may begin the day before or after it).
// True when the months are those actually issued.
bool WriteLunarMonths(TCalcFrame& frame, std::int32_t year) {
    const TShownLunarYear months = ShownLunarYear(year);
    for (const TShownLunarMonth& month : months.Months) {
        if (month.FirstDay > kMaxDayNumber) break;
        std::u16string& out = frame.Memo1.BeginLine();
        out.append(month.Name).push_back(u'\t');
        AppendWesternDate(out, month.FirstDay);  // Julian before 1582-10-15, marked
        out.append(month.Days == 30 ? u"\t大\t朔 " : u"\t小\t朔 ");
        AppendCivilTime(out, NewMoonJdUt(month.Lunation));
        frame.Memo1.EndLine();
    }
    return months.Issued;
}

// A longitude in degrees: an optional sign, digits, optionally a point and more digits; [-180, 180].
std::optional<double> ParseLongitude(std::u16string_view text) {
    std::size_t i = 0;
    double sign = 1;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) sign = text[i++] == u'-' ? -1 : 1;
    double value = 0;
    double scale = 0;
    std::size_t digitCount = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'.' && scale == 0) {
            scale = 1;
        } else if (c >= u'0' && c <= u'9' && digitCount < 12) {
            value = value * 10 + (c - u'0');
            if (scale != 0) scale *= 10;
            ++digitCount;
        } else {
            return std::nullopt;
        }
    }
    if (digitCount == 0) return std::nullopt;
    value = sign * (scale != 0 ? value / scale : value);
    if (value < -180 || value > 180) return std::nullopt;
    return value;
}

}  // namespace

// 指定年份节气时刻
void CalcSolarTermTimes(TCalcFrame& frame) {
    ForEachYearLine(frame, [&frame](std::int32_t year) { WriteTermTimes(frame, year); });
}

// The same instants of every year as timed events, with the UIDs of `datecalc-cli --ics YEAR`.
void EventsSolarTermTimes(TCalcFrame& frame, TCalendarEvents& events) {
    ForEachYearLine(frame, [&events](std::int32_t year) { AddSolarTermEvents(year, events); });
}

// 指定年份农历月表: the months of the lunar year; for lunar 9999 only those that begin by 9999-12-31.
void CalcLunarMonths(TCalcFrame& frame) {
    bool issued = false, early = false;
    ForEachYearLine(frame, [&](std::int32_t year) {
        issued |= WriteLunarMonths(frame, year);
        early |= year < kFirstComputedLunarYear;
    });
    NoteLunarCalendar(frame.Memo1, issued, early);
}

// 农历转公历含闰月
void CalcLunarToSolarWithLeap(TCalcFrame& frame) {
    bool issued = false, early = false;
    ForEachLine(frame, [&](const TParamLine& line) {
        const std::optional<TLunarDate> read = ReadLunarDateText(line.Trimmed);
        if (!read) throw TLineRefusal(kBadInputMessage);
        const TLunarDate date = *read;
        if (date.Year < kMinYear) throw TLineRefusal(kYearRangeMessage);
        bool fromIssued = false;
        const std::optional<std::int64_t> day = ShownDayOfLunarDate(date, &fromIssued);
        issued |= fromIssued;
        early |= date.Year < kFirstComputedLunarYear;
        if (!day) throw TLineRefusal(kNoSuchLunarDayMessage);
        if (*day > kMaxDayNumber) throw TLineRefusal(kYearRangeMessage);  // a day of the year 10000
        std::u16string& out = frame.Memo1.BeginLine();
        out.append(line.Trimmed).push_back(u'\t');
        AppendWesternDate(out, *day);  // Julian before 1582-10-15, marked
        frame.Memo1.EndLine();
    });
    NoteLunarCalendar(frame.Memo1, issued, early);
}

// 公历转农历全信息
void CalcFullLunarDate(TCalcFrame& frame) {
    bool issued = false, early = false;
    ForEachDateLine(frame, true, [&](const TParamLine&, const TDateReading& date) {
        const std::optional<TShownAlmanacDay> day = ShownAlmanacDay(date.Day);
        if (!day) throw TLineRefusal(kYearRangeMessage);  // not reached for a date of 1..9999
        issued |= day->Lunar.Issued;
        early |= date.Day.Number < kFirstComputedLunarDay;
        std::u16string& out = frame.Memo1.BeginLine();
        if (date.Julian || date.Day.Number < kGregorianReformDay) {
            AppendTypedDate(out, date.Day.Number, date.Julian);  // marked
        } else {
            AppendIsoDate(out, date.Day.Parts);
        }
        out.push_back(u'\t');
        AppendLunarDayText(out, day->Lunar);
        if (day->Term >= 0) out.append(u"\t").append(SolarTermNames[day->Term]);
        for (std::int32_t f = 0; day->Festivals != 0 && f < kFestivalCount; ++f) {
            // 清明 and 冬至 are already written as the day's term.
            if ((day->Festivals >> f & 1) == 0 || (day->Term >= 0 && FestivalNames[f] == SolarTermNames[day->Term])) {
                continue;
            }
            out.append(u"\t").append(FestivalNames[f]);
        }
        const std::int64_t dayNumber = date.Day.Number;
        const std::u16string_view marker = seasons::MarkerOnDay(date.Day);
        if (!marker.empty()) out.append(u"\t").append(marker);
        if (const std::optional<seasons::TMoonPhaseMinute> phase = seasons::MoonPhaseMinuteOnDay(dayNumber)) {
            // "hh:nn" on the civil clock of the almanac's days, the seconds dropped
            out.append(u"\t").append(seasons::MoonPhaseNames[phase->Quarter]).push_back(u' ');
            const std::int32_t hour = phase->Minute / 60, minute = phase->Minute % 60;  // [0, 23], [0, 59]
            out.push_back(static_cast<char16_t>(u'0' + hour / 10));
            out.push_back(static_cast<char16_t>(u'0' + hour % 10));
            out.push_back(u':');
            out.push_back(static_cast<char16_t>(u'0' + minute / 10));
            out.push_back(static_cast<char16_t>(u'0' + minute % 10));
        }
        frame.Memo1.EndLine();
    });
    NoteLunarCalendar(frame.Memo1, issued, early);
}

// 公历日期生辰八字: parameter two, when not blank, is the longitude for local true solar time.
void CalcFourPillars(TCalcFrame& frame) {
    const std::u16string_view longitudeText = Trim(frame.Param2.Line(0));
    std::optional<double> longitude;
    if (!longitudeText.empty()) {
        longitude = ParseLongitude(longitudeText);
        if (!longitude) {
            TText message(u"参数二应为经度（-180至180）：");
            message.append(frame.Param2.Line(0));
            throw TFailure(std::move(message));
        }
    }
    ForEachDateLine(frame, true, [&frame, &longitude](const TParamLine&, const TDateReading& date) {
        const TDateTime value = date.Value;
        const double jdUt = JdUtOfClockTime(value, 8.0);
        const TDateTime clock = longitude ? TrueSolarTime(value, *longitude) : value;
        const TFourPillars pillars = FourPillarsAt(jdUt, clock);  // may throw for a clock outside 1..9999
        TText out;  // built whole first: a line that fails leaves no part of it
        AppendTypedDateTime(out, clock, date.Julian);
        out.append(u"\t").append(pillars.Year).append(u"年 ").append(pillars.Month).append(u"月 ");
        out.append(pillars.Day).append(u"日 ").append(pillars.Hour).append(u"时");
        frame.Memo1.AddLine(out);
    });
}

}  // namespace datecalc
