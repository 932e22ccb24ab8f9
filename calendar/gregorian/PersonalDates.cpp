#include "calendar/gregorian/PersonalDates.h"

namespace datecalc {

std::int32_t AgeInYears(TDateTime birth, TDateTime now) noexcept { return YearPart(now) - YearPart(birth); }

std::u16string_view ConstellationName(TDateTime value) noexcept {
    const TDateParts d = SplitDate(value);
    if (d.Month < 1 || d.Month > 12) return {};
    std::u16string_view name;
    for (const TStarSignSpan& span : StarSignMonths[static_cast<std::size_t>(d.Month)]) {
        if (span.FirstDay != 0 && d.Day >= span.FirstDay) name = span.Name;
    }
    return name;
}

TDateTime IdNumberToBirthDate(std::u16string_view text) noexcept {
    char16_t date[8];  // yyyymmdd
    if (text.size() == 18) {
        text.copy(date, 8, 6);
    } else if (text.size() == 15) {
        // Two-digit years: 10..99 are 1910..1999, 00..09 are 2000..2009.
        std::int32_t yy = 0;
        if (!TryParseInt(text.substr(6, 2), yy)) return 0;
        const bool nineteenHundreds = yy >= 10;
        date[0] = nineteenHundreds ? u'1' : u'2';
        date[1] = nineteenHundreds ? u'9' : u'0';
        text.copy(date + 2, 6, 6);
    } else {
        return 0;
    }
    const std::u16string_view d(date, 8);
    std::int32_t year = 0, month = 0, day = 0;
    TDateTime value = 0;
    if (!TryParseInt(d.substr(0, 4), year) || !TryParseInt(d.substr(4, 2), month) ||
        !TryParseInt(d.substr(6, 2), day) || !TryMakeDateTime(year, month, day, 0, 0, 0, 0, value)) {
        return 0;
    }
    return value;
}

}  // namespace datecalc
