#include "LunarReference.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "calendar/lunar/LunarTables.h"
#include "calendar/lunar/SolarToLunar.h"

namespace datecalc::reference {
namespace {

std::uint32_t Word(std::int32_t year) { return LunarMonthInfo[year - 1900]; }

// One month of a Gregorian year's run.
struct TRunMonth {
    std::int32_t Number;
    bool IsLeap;
    std::int32_t Days;
};

}  // namespace

std::int32_t LeapMonth(std::int32_t year) {
    const std::int32_t low = static_cast<std::int32_t>(Word(year) & 0xF);
    return low == 0xF ? 0 : low;
}

std::int32_t MonthDays(std::int32_t year, std::int32_t month) {
    const std::int32_t bit = month < 1 ? 15 : 16 - month;
    return ((Word(year) >> bit) & 1) != 0 ? 30 : 29;
}

std::int32_t LeapMonthDays(std::int32_t year) {
    if (LeapMonth(year) == 0) return 0;
    return (Word(year + 1) & 0xF) == 0xF ? 30 : 29;
}

std::int32_t YearDays(std::int32_t year) {
    std::int32_t days = 348;
    for (std::int32_t bit = 15; bit >= 4; --bit) {
        if (((Word(year) >> bit) & 1) != 0) ++days;
    }
    return days + LeapMonthDays(year);
}

bool IsValidLunarDate(const TLunarDate& date) {
    if (date.Year < 1901 || date.Year > 2099) return false;
    if (date.Month > 12 || date.Day > 30) return false;
    if (date.Month < 1 || date.Day < 1) return false;  // no month 0 and no day 0 either
    if (date.IsLeap) {
        if (date.Month != LeapMonth(date.Year)) return false;
        if (date.Day > LeapMonthDays(date.Year)) return false;
        return true;
    }
    return date.Day <= MonthDays(date.Year, date.Month);
}

TDateTime LunarToSolar(const TLunarDate& date) {
    if (!reference::IsValidLunarDate(date)) return MakeDate(1, 1, 1);
    const std::int32_t leap = LeapMonth(date.Year);
    std::int64_t days = 0;
    for (std::int32_t i = 1; i <= date.Month - 1; ++i) {
        days += MonthDays(date.Year, i);
        if (i == leap) days += LeapMonthDays(date.Year);
    }
    days += date.Day - 1;
    if (date.IsLeap) days += MonthDays(date.Year, date.Month);
    if (date.Year > 2000) {
        for (std::int32_t y = 2000; y <= date.Year - 1; ++y) days += YearDays(y);
    } else if (date.Year < 2000) {
        for (std::int32_t y = date.Year; y <= 1999; ++y) days -= YearDays(y);
    }
    return MakeDate(2000, 2, 5) + static_cast<double>(days);
}

std::int32_t SolarDayOfYear(TDateTime date) {
    const TDateParts parts = SplitDate(date);
    const std::int32_t lengths[12] = {31, LeapYear(parts.Year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int32_t day = 0;
    for (std::int32_t m = 1; m < parts.Month; ++m) day += lengths[m - 1];
    return day + parts.Day;
}

std::int32_t SolarToLunarCode(TDateTime date) {
    const TDateParts parts = SplitDate(date);
    const std::int32_t year = parts.Year;
    if (year < 1901 || year > 2050) return 0;
    const std::uint32_t entry = LunarYearCode[year - 1901];
    const std::uint32_t byte0 = entry >> 24;
    const std::uint32_t lengths = (entry >> 8) & 0xFFFF;
    const std::int32_t byte3 = static_cast<std::int32_t>(entry & 0xFF);

    TRunMonth run[15];
    run[0] = {(byte0 & 0x80) != 0 ? 12 : 11, false, 0};
    for (std::int32_t k = 0; k < 15; ++k) {
        run[k].Days = ((lengths >> (15 - k)) & 1) != 0 ? 30 : 29;
        if (k == 14) break;
        if (!run[k].IsLeap && run[k].Number == byte3) {
            run[k + 1] = {run[k].Number, true, 0};
        } else {
            run[k + 1] = {run[k].Number + 1 == 13 ? 1 : run[k].Number + 1, false, 0};
        }
    }
    const std::int32_t first = static_cast<std::int32_t>(byte0 & 0x7F);
    const std::int32_t n = SolarDayOfYear(date) - 1;

    std::int32_t month = 0;
    std::int32_t day = 0;
    bool isLeap = false;
    if (n <= run[0].Days - first) {
        day = first + n;
        month = run[0].Number;
        if (year > 1901 && SolarToLunarCode(MakeDate(year - 1, 12, 31)) < 0) isLeap = true;
    } else {
        std::int32_t e = run[0].Days - first;
        std::int32_t k = 1;
        while (n > e + run[k].Days) {
            e += run[k].Days;
            ++k;
        }
        month = run[k].Number;
        isLeap = run[k].IsLeap;
        day = n - e;
    }
    return isLeap ? -(100 * month + day) : 100 * month + day;
}

TText LunarMonthText(TDateTime date) {
    const std::int32_t m = SolarToLunarCode(date) / 100;
    if (m > 0) return TText(LunarMonthNames[m]) + u"月";
    if (m < 0) {
        // Built front to back: prepending to a temporary (u"闰" + TText(...)) trips GCC 12's
        // -Wrestrict at -O3 inside std::string::insert.
        TText text(u"闰");
        text.append(LunarMonthNames[-m]);
        return text;
    }
    return u"";
}

TText LunarDayText(TDateTime date) {
    const std::int32_t d = std::abs(SolarToLunarCode(date)) % 100;
    return d == 0 ? TText() : TText(LunarDayNames[d]);
}

std::int32_t LunarYear(TDateTime date) {
    const TDateParts parts = SplitDate(date);
    const TText t = LunarMonthText(date);
    for (std::int32_t i = 1; i <= 12; ++i) {
        if (Pos(LunarMonthNames[i], t) > 0) return i > parts.Month ? parts.Year - 1 : parts.Year;
    }
    return parts.Year;
}

TText LunarYearText(TDateTime date) { return NumberToChineseText(LunarYear(date)) + u"年"; }

TText SolarToLunarText(TDateTime date) { return LunarYearText(date) + LunarMonthText(date) + LunarDayText(date); }

TText NumberToChineseText(double value) {
    const std::string digits = std::to_string(static_cast<long long>(std::trunc(value)));
    TText text;
    for (const char c : digits) text += ChineseDigits[c - '0'];
    return text;
}

}  // namespace datecalc::reference
