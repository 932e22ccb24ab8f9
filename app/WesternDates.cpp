#include "app/WesternDates.h"

#include "app/StrictInput.h"
#include "calendar/era/EraTable.h"
#include "core/DateTime.h"

namespace datecalc {
namespace {

bool AllDigits(std::u16string_view s) noexcept {
    for (const char16_t c : s) {
        if (c < u'0' || c > u'9') return false;
    }
    return !s.empty();
}

std::int32_t DigitsValue(std::u16string_view s) noexcept {
    std::int32_t v = 0;
    for (const char16_t c : s) v = v * 10 + (c - u'0');
    return v;
}

void AppendPadded(TText& out, std::int64_t n, std::int64_t width) {
    for (std::int64_t p = 10; width > 1; --width, p *= 10) {
        if (n < p) out.push_back(u'0');
    }
    AppendInt(out, n);
}

}  // namespace

bool IsDroppedByReform(std::int64_t day) noexcept {
    return day >= DayNumberFromCivil(1582, 10, 5) && day < kGregorianReformDay;
}

bool IsJulianDateText(std::u16string_view text) noexcept {
    if (text.size() >= 2 && text[0] == u'儒' && text[1] == u'略') return true;
    for (std::size_t i = 0; i + kJulianMark.size() <= text.size(); ++i) {  // a plain date holds no （
        if (text[i] == kJulianMark[0] && text.substr(i, kJulianMark.size()) == kJulianMark) return true;
    }
    return false;
}

bool ReadWesternDay(std::u16string_view s, std::int64_t& day, bool& julian, bool allowBeforeYearOne) {
    julian = false;
    bool beforeYearOne = false;
    if (s.starts_with(u"儒略")) {
        julian = true;
        s.remove_prefix(2);
    } else if (s.ends_with(kJulianMark)) {  // 1582-10-04（儒略历）, as the era rows write it
        julian = true;
        s.remove_suffix(kJulianMark.size());
    }
    if (allowBeforeYearOne && s.starts_with(u"公元前")) {
        julian = beforeYearOne = true;
        s.remove_prefix(3);
    }
    if (!julian) {
        const TDateReading reading = ReadDateText(s, false);
        if (reading.Result == TDateRead::OutOfRange) throw TLineRefusal(kYearRangeMessage);
        if (reading.Result != TDateRead::Ok) return false;
        day = reading.Day.Number;
        if (IsDroppedByReform(day)) throw TLineRefusal(kReformGapMessage);
        return true;
    }
    std::u16string_view y, m, d;
    if (!beforeYearOne && s.size() == 8 && AllDigits(s)) {
        y = s.substr(0, 4), m = s.substr(4, 2), d = s.substr(6, 2);
    } else {
        const std::size_t a = s.find_first_of(u"-/.");
        if (a == std::u16string_view::npos) return false;
        const char16_t sep = s[a];
        const std::size_t b = s.find(sep, a + 1);
        if (b == std::u16string_view::npos) return false;
        y = s.substr(0, a), m = s.substr(a + 1, b - a - 1), d = s.substr(b + 1);
        if (m.empty() || m.size() > 2 || d.empty() || d.size() > 2 ||
            (beforeYearOne ? y.empty() || y.size() > 4 || y[0] == u'0' : y.size() != 4))
            return false;
    }
    if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return false;
    std::int64_t year = DigitsValue(y);
    if (year < 1) throw TLineRefusal(kYearRangeMessage);
    if (beforeYearOne) year = 1 - year;  // astronomical numbering: 公元前1 is 0
    const std::int32_t month = DigitsValue(m), dayOfMonth = DigitsValue(d);
    if (!IsJulianDateValid(year, month, dayOfMonth)) return false;
    day = DayFromJulian(year, month, dayOfMonth);
    if (day > DayNumberFromCivil(kMaxYear, 12, 31)) throw TLineRefusal(kYearRangeMessage);  // 儒略99991231
    return true;
}

void AppendTypedDate(TText& out, std::int64_t day, bool julian) {
    if (!julian && day >= kGregorianReformDay) {  // the common case, written the quick way
        AppendIsoDate(out, CivilFromDayNumber(day));
        return;
    }
    if (julian == (day < kGregorianReformDay)) {
        AppendWesternDate(out, day);  // the calendar the day is written in anyway
        return;
    }
    std::int64_t y = 0, m = 0, d = 0;
    if (julian) {
        const TYmd j = JulianFromDay(day);
        y = j.Year, m = j.Month, d = j.Day;
    } else {
        const TDateParts p = CivilFromDayNumber(day);
        y = p.Year, m = p.Month, d = p.Day;
    }
    AppendPadded(out, y, 4);
    out.push_back(u'-');
    AppendPadded(out, m, 2);
    out.push_back(u'-');
    AppendPadded(out, d, 2);
    out.append(julian ? kJulianMark : u"（格里历外推）");
}

void AppendTypedDateTime(TText& out, TDateTime clock, bool julian) {
    const std::int64_t day = DayNumberOf(clock);
    if (!julian && day >= kGregorianReformDay) {
        AppendDateTimeText(out, u"yyyy-mm-dd hh:nn:ss", clock);
        return;
    }
    AppendTypedDate(out, day, julian);
    out.push_back(u' ');
    AppendDateTimeText(out, u"hh:nn:ss", clock);
}

void AppendWesternDateTime(TText& out, TDateTime clock) {
    AppendTypedDateTime(out, clock, DayNumberOf(clock) < kGregorianReformDay);
}

}  // namespace datecalc
