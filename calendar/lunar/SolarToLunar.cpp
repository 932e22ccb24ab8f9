#include "calendar/lunar/SolarToLunar.h"

#include <cmath>

#include "calendar/lunar/LunarIndex.h"

namespace datecalc {
namespace {

struct TLunarDay {
    std::int32_t GregorianYear;
    std::int32_t GregorianMonth;
    std::int32_t Code;  // 0 outside Gregorian 1901..2050
};

TLunarDay LunarDayOf(const TCivilDay& day) noexcept {
    return {day.Parts.Year, day.Parts.Month, lunar_index::SolarCodeOfDay(day.Number)};
}

TLunarDay LunarDayOf(TDateTime date) noexcept { return LunarDayOf(CivilDayOf(date)); }

std::int32_t MonthNumberOf(std::int32_t code) noexcept { return (code < 0 ? -code : code) / 100; }

std::int32_t LunarYearOf(const TLunarDay& day) noexcept {
    return MonthNumberOf(day.Code) > day.GregorianMonth ? day.GregorianYear - 1 : day.GregorianYear;
}

// The writers below take a TText or a TShortText.
template <class TOut>
void AppendMonthText(TOut& out, std::int32_t code) {
    if (code == 0) return;
    if (code < 0) out.append(u"闰");
    out.append(LunarMonthNames[MonthNumberOf(code)]);
    if (code > 0) out.append(u"月");
}

template <class TOut>
void AppendDayText(TOut& out, std::int32_t code) {
    if (code == 0) return;
    out.append(LunarDayNames[(code < 0 ? -code : code) % 100]);
}

constexpr bool DigitsAreOneUnitEach() {
    for (const std::u16string_view digit : ChineseDigits) {
        if (digit.size() != 1) return false;
    }
    return true;
}
static_assert(DigitsAreOneUnitEach());

template <class TOut>
void AppendChineseNumber(TOut& out, std::int64_t n) {
    if (n >= 1000 && n <= 9999) {  // a year of the lunar table: four digits
        const auto y = static_cast<std::int32_t>(n);
        const char16_t digits[4] = {ChineseDigits[y / 1000][0], ChineseDigits[y / 100 % 10][0],
                                    ChineseDigits[y / 10 % 10][0], ChineseDigits[y % 10][0]};
        out.append(std::u16string_view(digits, 4));
        return;
    }
    TShortText<21> text;  // a sign and 19 digits at most
    if (n < 0) text.push_back(u'-');
    char16_t digits[20];
    int count = 0;
    do {
        const std::int64_t d = n % 10;
        digits[count++] = ChineseDigits[static_cast<std::size_t>(d < 0 ? -d : d)][0];
        n /= 10;
    } while (n != 0);
    while (count > 0) text.push_back(digits[--count]);
    out.append(text.View());
}

template <class TOut>
void AppendYearText(TOut& out, const TLunarDay& day) {
    AppendChineseNumber(out, LunarYearOf(day));
    out.append(u"年");
}

}  // namespace

std::int32_t SolarDayOfYear(TDateTime date) noexcept {
    const std::int64_t dayNumber = DayNumberOf(date);
    const TDateParts parts = CivilFromDayNumber(dayNumber);
    return static_cast<std::int32_t>(dayNumber - DayNumberFromCivil(parts.Year, 1, 1) + 1);
}

std::int32_t SolarToLunarCode(TDateTime date) noexcept { return LunarCodeOfDayNumber(DayNumberOf(date)); }

std::int32_t LunarCodeOfDayNumber(std::int64_t dayNumber) noexcept { return lunar_index::SolarCodeOfDay(dayNumber); }

std::int32_t LunarYearOf(TDateTime date) noexcept { return LunarYearOf(LunarDayOf(date)); }

TText LunarMonthText(TDateTime date) {
    TText text;
    AppendMonthText(text, SolarToLunarCode(date));
    return text;
}

TText LunarDayText(TDateTime date) {
    TText text;
    AppendDayText(text, SolarToLunarCode(date));
    return text;
}

TText LunarYearText(TDateTime date) {
    TText text;
    AppendYearText(text, LunarDayOf(date));
    return text;
}

TText SolarToLunarText(TDateTime date) {
    TText text;
    AppendSolarToLunarText(text, date);
    return text;
}

void AppendSolarToLunarText(TText& out, TDateTime date) { out.append(LunarDateText(CivilDayOf(date)).View()); }

TLunarDateText LunarDateText(const TCivilDay& civil) {
    const TLunarDay day = LunarDayOf(civil);
    TLunarDateText text;
    AppendYearText(text, day);
    AppendMonthText(text, day.Code);
    AppendDayText(text, day.Code);
    return text;
}

TText NumberToChineseText(double value) {
    TText text;
    if (!(std::fabs(value) < 9.2e18)) return text;
    AppendChineseNumber(text, static_cast<std::int64_t>(std::trunc(value)));
    return text;
}

}  // namespace datecalc
