// Rows 46 to 50: the solar terms and lunar months of a year, lunar dates with leap months, the full
// lunar answer of a date and the four pillars, all on the astronomical calendar of calendar/almanac.
#include <cmath>
#include <optional>

#include "app/Calculations.h"
#include "app/Patterns.h"
#include "app/StrictInput.h"
#include "calendar/almanac/BaZi.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/almanac/Festivals.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

using namespace almanac;

// "yyyy-mm-dd hh:nn:ss" of an instant at UTC+8, rounded to the second.
void AppendBeijingTime(TText& out, double jdUt) {
    const double seconds = std::round((jdUt - kJdOfDayNumberZero) * 86'400.0 + 8.0 * 3600.0);
    AppendDateTimeText(out, u"yyyy-mm-dd hh:nn:ss", FromLinearDays(seconds / 86'400.0));
}

// Reads "yyyymmdd" or "yyyy闰mmdd" (blanks around it trimmed). False when the line has another form
// or a month outside 1..12 or a day outside 1..30; the year is any four digits.
bool ParseLunarLine(std::u16string_view line, TLunarDate& date) {
    auto digits = [](std::u16string_view s, std::int32_t& value) {
        value = 0;
        for (const char16_t c : s) {
            if (c < u'0' || c > u'9') return false;
            value = value * 10 + (c - u'0');
        }
        return true;
    };
    date.IsLeap = line.size() == 9 && line[4] == u'闰';
    if (line.size() != (date.IsLeap ? 9u : 8u)) return false;
    const std::size_t at = date.IsLeap ? 5 : 4;
    if (!digits(line.substr(0, 4), date.Year) || !digits(line.substr(at, 2), date.Month) ||
        !digits(line.substr(at + 2, 2), date.Day)) {
        return false;
    }
    return date.Month >= 1 && date.Month <= 12 && date.Day >= 1 && date.Day <= 30;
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

void AppendLunarDayText(TText& out, const TLunarDate& date) {
    out.append(YearGanZhi(date.Year)).append(u"年");
    out.append(LunarMonthName(date.Month, date.IsLeap)).append(LunarDayName(date.Day));
}

}  // namespace

// 指定年份节气时刻
void CalcSolarTermTimes(TCalcFrame& frame) {
    ForEachYearLine(frame, [&frame](std::int32_t year) {
        for (std::int32_t i = 0; i < 24; ++i) {
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(SolarTermNames[i]).push_back(u'\t');
            AppendBeijingTime(out, SolarTermJdUt(year, i));
            frame.Memo1.EndLine();
        }
    });
}

// 指定年份农历月表: the months of the lunar year; for lunar 9999 only those that begin by 9999-12-31.
void CalcLunarMonths(TCalcFrame& frame) {
    ForEachYearLine(frame, [&frame](std::int32_t year) {
        const TLunarYear& months = LunarYearOf(year);
        for (std::int32_t k = 0; k < months.MonthCount; ++k) {
            const TLunarMonth& month = months.Months[static_cast<std::size_t>(k)];
            if (month.FirstDay > kMaxDayNumber) break;
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(LunarMonthName(month.Month, month.IsLeap)).push_back(u'\t');
            AppendIsoDate(out, static_cast<TDateTime>(month.FirstDay));
            out.append(month.Days == 30 ? u"\t大\t朔 " : u"\t小\t朔 ");
            AppendBeijingTime(out, NewMoonJdUt(month.Lunation));
            frame.Memo1.EndLine();
        }
    });
}

// 农历转公历含闰月
void CalcLunarToSolarWithLeap(TCalcFrame& frame) {
    ForEachLine(frame, [&frame](const TParamLine& line) {
        TLunarDate date{};
        if (!ParseLunarLine(line.Trimmed, date)) throw TLineRefusal(kBadInputMessage);
        if (date.Year < kMinYear) throw TLineRefusal(kYearRangeMessage);
        const std::optional<std::int64_t> day = DayNumberOfLunarDate(date);
        if (day && *day > kMaxDayNumber) throw TLineRefusal(kYearRangeMessage);  // a day of the year 10000
        std::u16string& out = frame.Memo1.BeginLine();
        out.append(line.Trimmed).push_back(u'\t');
        if (day) {
            AppendIsoDate(out, static_cast<TDateTime>(*day));
        } else {
            out.append(u"农历无此日");
        }
        frame.Memo1.EndLine();
    });
}

// 公历转农历全信息
void CalcFullLunarDate(TCalcFrame& frame) {
    ForEachDateLine(frame, true, [&frame](const TParamLine&, const TDateReading& date) {
        const std::optional<TAlmanacDay> day = AlmanacDayOf(date.Day.Number);
        if (!day) throw TLineRefusal(kYearRangeMessage);  // not reached for a date of 1..9999
        std::u16string& out = frame.Memo1.BeginLine();
        AppendIsoDate(out, date.Day.Parts);
        out.push_back(u'\t');
        AppendLunarDayText(out, day->Lunar);
        if (day->Term >= 0) out.append(u"\t").append(SolarTermNames[day->Term]);
        for (std::int32_t f = 0; f < kFestivalCount; ++f) {
            // 清明 and 冬至 are already written as the day's term.
            if ((day->Festivals >> f & 1) == 0 || (day->Term >= 0 && FestivalNames[f] == SolarTermNames[day->Term])) {
                continue;
            }
            out.append(u"\t").append(FestivalNames[f]);
        }
        frame.Memo1.EndLine();
    });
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
        AppendDateTimeText(out, u"yyyy-mm-dd hh:nn:ss", clock);
        out.append(u"\t").append(pillars.Year).append(u"年 ").append(pillars.Month).append(u"月 ");
        out.append(pillars.Day).append(u"日 ").append(pillars.Hour).append(u"时");
        frame.Memo1.AddLine(out);
    });
}

}  // namespace datecalc
