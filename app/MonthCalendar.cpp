#include "app/MonthCalendar.h"

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/era/IssuedCalendar.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/holiday/HolidayCalendar.h"
#include "calendar/ganzhi/Zodiac.h"
#include "core/DateTime.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

// u"庚子鼠年" for lunar year 2020: the year's stem-branch, its animal, "年".
TText LunarYearName(std::int32_t lunarYear) {
    TText name(YearGanZhi(lunarYear));
    name.append(ZodiacAnimalNames[static_cast<std::size_t>(CyclePosition(lunarYear + 8) % 12)]);
    name.append(u"年");
    return name;
}

// The lunar month's name, empty when the day has no lunar date.
std::u16string_view MonthNameOf(const TDayFacts& f) {
    if (!f.MonthName.empty()) return f.MonthName;
    if (f.LunarMonth < 1 || f.LunarMonth > 12) return {};
    return IssuedMonthName(f.LeapMonth ? TEraMonthKind::Leap : TEraMonthKind::Plain,
                           static_cast<std::uint8_t>(f.LunarMonth));
}

void AppendPadded(TText& out, std::int64_t n, std::size_t width) {
    const TText digits = IntText(n);
    if (digits.size() < width) out.append(width - digits.size(), u'0');
    out.append(digits);
}

}  // namespace

TMonthCell MonthCell(std::int64_t dayNumber, TDayFactsSource facts) {
    const TDayFacts f = facts(dayNumber);
    const std::u16string_view monthName = MonthNameOf(f);
    TMonthCell cell;
    cell.DayNumber = dayNumber;
    cell.Day = CivilFromDayNumber(dayNumber).Day;
    if (!f.Festival.empty()) {
        cell.Below = f.Festival;
        cell.Special = true;
    } else if (!f.Term.empty()) {
        cell.Below = f.Term;
        cell.Special = true;
    } else if (f.LunarDay == 1 && !monthName.empty()) {
        cell.Below = monthName;  // a month's name before a marker
    } else if (!f.Marker.empty()) {
        cell.Below = f.Marker;
        cell.Special = true;
    } else if (!monthName.empty() && f.LunarDay >= 1 && f.LunarDay <= 30) {
        cell.Below = almanac::LunarDayName(f.LunarDay);
    }
    cell.FullMoon = f.FullMoon;
    // 1 = Sunday .. 7 = Saturday
    const std::int32_t weekday = WeekdayNumber(static_cast<TDateTime>(dayNumber));
    const bool weekend = weekday == 1 || weekday == 7;
    cell.MakeUp = f.Mark == TDayMark::WorkDay;
    cell.Rest = f.Mark == TDayMark::DayOff || (weekend && !cell.MakeUp);
    cell.Computed = f.Computed;
    cell.Issued = f.Issued;
    if (f.Mark == TDayMark::DayOff) cell.Mark = u"休";
    if (cell.MakeUp) cell.Mark = u"班";
    return cell;
}

TMonthSheet MonthSheet(std::int32_t year, std::int32_t month, TDayFactsSource facts) {
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12) ThrowDateEncodeError();
    TMonthSheet sheet;
    sheet.Year = year;
    sheet.Month = month;
    AppendPadded(sheet.Title, year, 4);
    sheet.Title.append(u"年");
    AppendInt(sheet.Title, month);
    sheet.Title.append(u"月");

    const std::int64_t first = DayNumberFromCivil(year, month, 1);
    // The grid is the Gregorian month, extended before the reform: say so (1582-10 too, whose 5th to
    // 14th never were).
    if (first < DayNumberFromCivil(1582, 11, 1)) sheet.Title.append(u"（格里历外推）");
    const std::int32_t days = DaysInMonth(year, month);
    // Columns Monday .. Sunday; WeekdayNumber counts 1 = Sunday .. 7 = Saturday.
    const std::int32_t column = (WeekdayNumber(static_cast<TDateTime>(first)) + 5) % 7;  // [0, 6]
    sheet.Weeks = (column + days + 6) / 7;
    for (std::int32_t i = 0; i < kSheetCells; ++i) {
        const std::int64_t day = first - column + i;
        if (day < kMinDayNumber || day > kMaxDayNumber) continue;  // before 0001-01-01 or after 9999-12-31
        TMonthCell& cell = sheet.Cells[static_cast<std::size_t>(i)];
        cell = MonthCell(day, facts);
        cell.InMonth = i >= column && i < column + days;
        if (cell.InMonth && cell.Computed) sheet.Note = StatutoryNote({year});
        if (cell.InMonth && cell.Issued) sheet.Note = kIssuedSheetNote;
    }

    // The lunar years of the month's first and last days.
    const TDayFacts opening = facts(first);
    const TDayFacts closing = facts(first + days - 1);
    if (!MonthNameOf(opening).empty()) sheet.LunarYears = LunarYearName(opening.LunarYear);
    if (!MonthNameOf(closing).empty() && closing.LunarYear != opening.LunarYear) {
        if (!sheet.LunarYears.empty()) sheet.LunarYears.push_back(u' ');
        sheet.LunarYears.append(LunarYearName(closing.LunarYear));
    }
    return sheet;
}

std::vector<TText> MonthSheetLines(const TMonthSheet& sheet) {
    std::vector<TText> lines;
    lines.reserve(2 + static_cast<std::size_t>(sheet.Weeks));
    TText& title = lines.emplace_back(sheet.Title);
    if (!sheet.LunarYears.empty()) {
        title.push_back(u' ');
        title.append(sheet.LunarYears);
    }
    if (!sheet.Note.empty()) {
        title.push_back(u'\t');
        title.append(sheet.Note);
    }
    TText& heads = lines.emplace_back();
    for (std::size_t c = 0; c < 7; ++c) {
        if (c > 0) heads.push_back(u'\t');
        heads.append(WeekdayHeads[c]);
    }
    for (std::int32_t week = 0; week < sheet.Weeks; ++week) {
        TText& line = lines.emplace_back();
        for (std::int32_t c = 0; c < 7; ++c) {
            if (c > 0) line.push_back(u'\t');
            const TMonthCell& cell = sheet.Cells[static_cast<std::size_t>(7 * week + c)];
            if (!cell.InMonth) continue;
            AppendInt(line, cell.Day);
            if (!cell.Below.empty()) {
                line.push_back(u' ');
                line.append(cell.Below);
            }
            if (cell.FullMoon) line.append(u"○");
            line.append(cell.Mark);
        }
    }
    return lines;
}

}  // namespace datecalc
