#include "core/DateTime.h"

#include <cmath>
#include <limits>

#include "core/Failure.h"

namespace datecalc {
namespace {

// Beyond this many days a value is far outside anything writable; clamping keeps the millisecond
// count inside 64 bits. [-1e11, 1e11] days x 86,400,000 < 9.2e18.
constexpr double kClampDays = 1e11;

struct TDecoded {
    std::int64_t Day;  // day number
    std::int64_t Ms;   // [0, 86'399'999]
};

// Rounds a value to the millisecond on the true timeline and splits it into day and time.
TDecoded Decode(TDateTime value) noexcept {
    // A whole day, the value of every date without a time: the steps below give {value, 0}, as
    // value x kMsPerDay is exact for |value| <= kClampDays (84375 x 1e11 < 2^53, times 2^10).
    if (value >= -kClampDays && value <= kClampDays) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value) return {whole, 0};
    }
    double linear = ToLinearDays(value);
    if (!(linear == linear)) linear = 0;  // NaN
    if (linear > kClampDays) linear = kClampDays;
    if (linear < -kClampDays) linear = -kClampDays;
    // Round half away from zero; the clamp above keeps the product inside 64 bits.
    const double scaled = linear * static_cast<double>(kMsPerDay);
    std::int64_t ms = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(ms);
    if (fraction >= 0.5) ++ms;
    if (fraction <= -0.5) --ms;
    std::int64_t day = ms / kMsPerDay;
    std::int64_t rem = ms % kMsPerDay;
    if (rem < 0) {
        rem += kMsPerDay;
        --day;
    }
    return {day, rem};
}

char16_t Digit(std::int64_t d) { return static_cast<char16_t>(u'0' + d); }

void AppendDigits(TText& out, std::int64_t value, int width) {
    char16_t buf[20];
    int n = 0;
    do {
        buf[n++] = Digit(value % 10);
        value /= 10;
    } while (value > 0 || n < width);
    while (n > 0) out.push_back(buf[--n]);
}

}  // namespace

static_assert(kMinDayNumber == -693'593 && kMaxDayNumber == 2'958'465);

bool TryMakeDateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                     std::int32_t minute, std::int32_t second, std::int32_t millisecond,
                     TDateTime& value) noexcept {
    TCivilDay civil{};
    return TryMakeDateTime(year, month, day, hour, minute, second, millisecond, value, civil);
}

bool TryMakeDateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                     std::int32_t minute, std::int32_t second, std::int32_t millisecond, TDateTime& value,
                     TCivilDay& civil) noexcept {
    if (!TryCivilDay(year, month, day, civil) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return false;
    }
    value = DateTimeOfDay(civil.Number, ((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
    return true;
}

TDateTime MakeDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    return MakeDateTime(year, month, day, 0, 0, 0, 0);
}

TDateTime MakeDateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                       std::int32_t minute, std::int32_t second, std::int32_t millisecond) {
    TDateTime value = 0;
    if (!TryMakeDateTime(year, month, day, hour, minute, second, millisecond, value)) {
        ThrowDateEncodeError();
    }
    return value;
}

double ToLinearDays(TDateTime value) noexcept {
    const double whole = std::trunc(value);
    return whole + std::fabs(value - whole);
}

TDateTime FromLinearDays(double linearDays) noexcept {
    const double day = std::floor(linearDays);
    const double time = linearDays - day;
    if (day >= 0) return day + time;
    // Before the epoch a time of day within rounding of 24:00 makes day - time land on the day
    // before; the instant meant is the next midnight.
    const double value = day - time;
    return value > day - 1.0 ? value : day + 1.0;
}

std::int64_t DayNumberOf(TDateTime value) noexcept { return Decode(value).Day; }

TCivilDay CivilDayOf(TDateTime value) noexcept {
    const std::int64_t day = Decode(value).Day;
    return {day, CivilFromDayNumber(day)};
}

TDateParts SplitDate(TDateTime value) noexcept { return CivilDayOf(value).Parts; }

TTimeParts SplitTime(TDateTime value) noexcept {
    const std::int64_t ms = Decode(value).Ms;
    return {static_cast<std::int32_t>(ms / 3'600'000), static_cast<std::int32_t>(ms / 60'000 % 60),
            static_cast<std::int32_t>(ms / 1000 % 60), static_cast<std::int32_t>(ms % 1000)};
}

std::int32_t YearPart(TDateTime value) noexcept { return SplitDate(value).Year; }
std::int32_t MonthPart(TDateTime value) noexcept { return SplitDate(value).Month; }
std::int32_t DayPart(TDateTime value) noexcept { return SplitDate(value).Day; }

std::int32_t WeekdayNumber(TDateTime value) noexcept { return WeekdayNumber(TCivilDay{Decode(value).Day, {}}); }

std::int32_t WeekdayOccurrence(TDateTime value) noexcept { return (DayPart(value) - 1) / 7 + 1; }

bool IsWritable(TDateTime value) noexcept {
    if (!std::isfinite(value)) return false;
    const std::int64_t day = Decode(value).Day;
    return day >= kMinDayNumber && day <= kMaxDayNumber;
}

namespace {
TDateTime Shift(TDateTime value, double perDay, std::int64_t count) noexcept {
    const double linear = ToLinearDays(value);
    return FromLinearDays((linear * perDay + static_cast<double>(count)) / perDay);
}
}  // namespace

TDateTime AddDaysToValue(TDateTime value, std::int64_t days) noexcept {
    return FromLinearDays(ToLinearDays(value) + static_cast<double>(days));
}
TDateTime AddHours(TDateTime value, std::int64_t hours) noexcept { return Shift(value, 24.0, hours); }
TDateTime AddMinutes(TDateTime value, std::int64_t minutes) noexcept {
    return Shift(value, 1440.0, minutes);
}
TDateTime AddSeconds(TDateTime value, std::int64_t seconds) noexcept {
    return Shift(value, 86'400.0, seconds);
}
TDateTime AddMilliseconds(TDateTime value, std::int64_t milliseconds) noexcept {
    return Shift(value, 86'400'000.0, milliseconds);
}

double DaysApart(TDateTime from, TDateTime to) noexcept { return ToLinearDays(to) - ToLinearDays(from); }

double SecondsApart(TDateTime a, TDateTime b) noexcept { return std::fabs(DaysApart(a, b)) * 86'400.0; }

std::int32_t CompareDateTimes(TDateTime a, TDateTime b) noexcept {
    const double d = DaysApart(b, a);  // a - b
    if (std::fabs(d) < 1.0 / static_cast<double>(kMsPerDay)) return 0;
    return d > 0 ? 1 : -1;
}

void AppendDateTimeText(TText& out, std::u16string_view picture, TDateTime value) {
    if (!IsWritable(value)) ThrowDateEncodeError();
    const TDecoded decoded = Decode(value);
    const TDateParts date = CivilFromDayNumber(decoded.Day);
    const std::int64_t ms = decoded.Ms;
    for (std::size_t i = 0; i < picture.size();) {
        const std::u16string_view rest = picture.substr(i);
        if (rest.starts_with(u"yyyy")) {
            AppendDigits(out, date.Year, 4);
            i += 4;
        } else if (rest.starts_with(u"mm")) {
            AppendDigits(out, date.Month, 2);
            i += 2;
        } else if (rest.starts_with(u"dd")) {
            AppendDigits(out, date.Day, 2);
            i += 2;
        } else if (rest.starts_with(u"hh")) {
            AppendDigits(out, ms / 3'600'000, 2);
            i += 2;
        } else if (rest.starts_with(u"nn")) {
            AppendDigits(out, ms / 60'000 % 60, 2);
            i += 2;
        } else if (rest.starts_with(u"ss")) {
            AppendDigits(out, ms / 1000 % 60, 2);
            i += 2;
        } else {
            out.push_back(picture[i]);
            ++i;
        }
    }
}

TText DateTimeText(std::u16string_view picture, TDateTime value) {
    TText out;
    AppendDateTimeText(out, picture, value);
    return out;
}

void AppendIsoDate(TText& out, TDateTime value) {
    if (!IsWritable(value)) ThrowDateEncodeError();
    AppendIsoDate(out, CivilFromDayNumber(Decode(value).Day));
}

void AppendIsoDate(TText& out, const TDateParts& date) {
    char16_t units[10];
    WriteIsoDate(date, units);
    out.append(units, 10);
}

TDateTime ParseTime(std::u16string_view text) {
    std::int32_t parts[3] = {0, 0, 0};
    std::size_t count = 0;
    std::size_t start = 0;
    while (count < 3) {
        const std::size_t colon = text.find(u':', start);
        const std::u16string_view piece =
            text.substr(start, colon == std::u16string_view::npos ? std::u16string_view::npos : colon - start);
        parts[count++] = ParseInt(piece);
        if (colon == std::u16string_view::npos) break;
        start = colon + 1;
    }
    if (count < 2 || parts[0] < 0 || parts[0] > 23 || parts[1] < 0 || parts[1] > 59 || parts[2] < 0 ||
        parts[2] > 59) {
        throw TFailure(u"''" + TText(text) + u"'' is not a valid time");
    }
    return static_cast<double>((parts[0] * 60 + parts[1]) * 60 + parts[2]) / 86'400.0;
}

}  // namespace datecalc
