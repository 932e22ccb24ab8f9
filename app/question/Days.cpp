// A day as a question names it (今天, 下周三, 春节前三天, 农历八月十五, 2026年10月1日), and the day it settles on.
#include "app/question/Reader.h"

#include <algorithm>
#include <array>

#include "app/LunarDays.h"
#include "app/question/Words.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/ganzhi/Sexagenary.h"

namespace datecalc::question {

using std::u16string_view;
namespace {

constexpr std::int32_t WeekdayOf(char16_t c) {  // 1 = Monday .. 7 = Sunday
    if (c == u'日' || c == u'天' || c == u'七') return 7;
    if (c >= u'1' && c <= u'7') return c - u'0';
    const std::int32_t digit = ChineseDigitValue(c);
    return digit >= 1 && digit <= 6 ? digit : 0;
}

}  // namespace

// The year whose last two digits are `twoDigits` among the 79 years before `today` and the 20 after
// it (27年 in 2026: 2027; 90年: 1990; 46年: 2046, 47年: 1947).
static std::int32_t YearOfTwoDigits(std::int32_t twoDigits, std::int32_t today) {
    const std::int32_t first = today - 79;
    const std::int32_t century = first - ((first % 100) + 100) % 100;
    std::int32_t year = century + twoDigits;
    if (year < first) year += 100;
    return year;
}

// YYYY年, 二〇二七年, 27年 (the nearest such year, noted), 今年, 明年, 去年, 后年, 前年 (kYearWords).
std::optional<std::int32_t> TReader::YearPrefix() {
    std::size_t best = 0;
    std::int32_t years = 0;
    for (const TYearWord& w : kYearWords) {
        if (w.Text.size() > best && Rest().starts_with(w.Text)) {
            best = w.Text.size();
            years = w.Years;
        }
    }
    if (best > 0) {
        pos_ += best;
        wordYearEnd_ = pos_;
        wordYears_ = years;
        return year_ + years;
    }
    const std::size_t start = pos_;
    const auto isYear = [this] {  // 3年后 is a count of years
        return !Rest().starts_with(u"后") && !Rest().starts_with(u"前") && !Rest().starts_with(u"以") &&
               !Rest().starts_with(u"之");
    };
    // 二七年, 九零年: two Chinese digits, a two-digit year.
    if (pos_ + 2 < s_.size() && s_[pos_ + 2] == u'年' && ChineseDigitValue(s_[pos_]) >= 0 &&
        ChineseDigitValue(s_[pos_ + 1]) >= 0) {
        pos_ += 3;
        if (isYear()) {
            const std::int32_t year = YearOfTwoDigits(ChineseDigitValue(s_[start]) * 10 + ChineseDigitValue(s_[start + 1]), year_);
            yearNote_ = u"按" + IntText(year) + u"年理解";
            return year;
        }
        pos_ = start;
        return std::nullopt;
    }
    auto n = Number();
    if (n && Eat(u"年") && isYear()) {
        if (pos_ - start == 3 && s_[start] >= u'0' && s_[start] <= u'9') {
            n = YearOfTwoDigits(static_cast<std::int32_t>(*n), year_);
            if (*n >= kMinYear && *n <= kMaxYear) yearNote_ = u"按" + IntText(*n) + u"年理解";
        }
        if (*n < kMinYear || *n > kMaxYear) {
            pos_ = start;
            Refuse(u"年份应为公元1年至9999年");
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*n);
    }
    pos_ = start;
    return std::nullopt;
}

// 今年除夕, 明年腊八, 去年小年: a festival of 腊月 with a year word is of the lunar year under way
// (今年除夕 in December is the coming one, which ends this lunar year; in January, before 春节, it is
// the same lunar year's), said in the answer (按农历丙午年理解). The festivals of 正月 to 冬月 fall in
// the calendar year of their lunar year number, Gregorian festivals and terms keep the calendar year.
void TReader::LunarYearOfWord(TDayRef& day) {
    const TRule rule = kFestivals[day.Index].Rule;
    if (rule != TRule::LunarBefore && rule != TRule::Eve) return;
    const auto now = ShownLunarDay(today_);
    if (!now) return;
    const std::int32_t lunarYear = now->Year + wordYears_;
    day.Year = lunarYear + 1;  // the 腊月 of lunar year Y falls before the 春节 of year Y + 1
    note_ = u"按农历" + TText(YearGanZhi(lunarYear)) + u"年理解";
}

// A festival named by its numbers (五一, 十一) that is followed by a unit is a number (十一月, 六一天).
bool TReader::NumberGoesOn(u16string_view name) const {
    if (ChineseDigitValue(name.back()) < 0 && name.back() != u'十') return false;
    const u16string_view after = Rest().substr(name.size());
    return !after.empty() && u16string_view(u"月日号天周年个点").find(after.front()) != u16string_view::npos;
}

std::optional<std::int32_t> TReader::FestivalAt() {
    std::size_t best = 0;
    std::int32_t found = -1;
    for (std::int32_t i = 0; i < kFestivalCount; ++i) {
        u16string_view names = kFestivals[i].Names;
        while (!names.empty()) {
            const std::size_t bar = names.find(u'|');
            const u16string_view name = names.substr(0, bar);
            if (name.size() > best && Rest().starts_with(name) && !NumberGoesOn(name)) {
                best = name.size();
                found = i;
            }
            names = bar == u16string_view::npos ? u16string_view() : names.substr(bar + 1);
        }
    }
    if (found < 0) return std::nullopt;
    pos_ += best;
    return found;
}

std::optional<std::int32_t> TReader::TermAt() {
    for (std::int32_t i = 0; i < 24; ++i) {
        if (Eat(almanac::SolarTermNames[i])) {
            Eat(u"节");  // 立春节, 冬至节
            return i;
        }
    }
    return std::nullopt;
}

// A lunar date written without 农历: 正月十五, 腊月二十三, 五月初五, or a month and day both in Chinese
// numerals and no 日 or 号 (八月十五); said in the answer (按农历理解). 十月一日, 10月1日 are Gregorian.
std::optional<std::pair<std::int32_t, std::int32_t>> TReader::UnmarkedLunarDate() {
    const std::size_t start = pos_;
    if (AtEnd() || (s_[pos_] >= u'0' && s_[pos_] <= u'9')) return std::nullopt;
    const bool namedMonth = u16string_view(u"正腊冬").find(s_[pos_]) != u16string_view::npos;
    const TStop before = stop_;
    const auto month = LunarMonth();
    if (!month) {
        pos_ = start;
        stop_ = before;
        return std::nullopt;
    }
    const std::size_t dayAt = pos_;
    const auto d = dayAt < s_.size() && (s_[dayAt] < u'0' || s_[dayAt] > u'9') ? LunarDayNumber() : std::nullopt;
    const bool namedDay = d && u16string_view(u"初廿卅").find(s_[dayAt]) != u16string_view::npos;
    const bool suffixed = d && (s_[pos_ - 1] == u'日' || s_[pos_ - 1] == u'号');
    if (!d || !(namedMonth || namedDay || !suffixed)) {
        pos_ = start;
        stop_ = before;
        return std::nullopt;
    }
    note_ = u"按农历理解";
    return std::pair{*month, *d};
}

// 农历313, 农历1208: a lunar month and day run together in three or four digits, read when only one
// split makes a date (313: 3月13日, said); 123 (1月23日 or 12月3日) is refused with both.
std::optional<std::pair<std::int32_t, std::int32_t>> TReader::LunarDigits() {
    std::size_t end = pos_;
    while (end < s_.size() && s_[end] >= u'0' && s_[end] <= u'9') ++end;
    const std::size_t count = end - pos_;
    if ((count != 3 && count != 4) || (end < s_.size() && (s_[end] == u'年' || s_[end] == u'月'))) return std::nullopt;
    const auto value = [this](std::size_t at, std::size_t digits) {
        std::int32_t v = 0;
        for (std::size_t i = at; i < at + digits; ++i) v = v * 10 + (s_[i] - u'0');
        return v;
    };
    std::pair<std::int32_t, std::int32_t> readings[2];
    std::size_t found = 0;
    for (std::size_t monthDigits = 1; monthDigits <= 2; ++monthDigits) {
        if (count - monthDigits > 2) continue;
        const std::int32_t m = value(pos_, monthDigits);
        const std::int32_t d = value(pos_ + monthDigits, count - monthDigits);
        if (m >= 1 && m <= 12 && d >= 1 && d <= 30) readings[found++] = {m, d};
    }
    const auto said = [](std::pair<std::int32_t, std::int32_t> r) { return IntText(r.first) + u"月" + IntText(r.second) + u"日"; };
    if (found == 2) {
        Refuse(u"“" + TText(s_.substr(pos_, count)) + u"”可以是农历" + said(readings[0]) + u"或" + said(readings[1]) +
               u"，请写明几月几日");
        return std::nullopt;
    }
    if (found == 0) return std::nullopt;
    pos_ = end;
    EatAny({u"日", u"号"});
    note_ = u"按农历" + said(readings[0]) + u"理解";
    return readings[0];
}

// After a year (or none): a lunar date, a festival, a term, a Gregorian month and day, or nothing.
std::optional<TDayRef> TReader::DatedDay(std::optional<std::int32_t> year) {
    TDayRef day;
    day.Type = TDayRef::TType::YearOnly;
    day.Year = year;
    const std::size_t start = pos_;
    bool lunar = false;
    for (const u16string_view w : kLunarWords) lunar = lunar || Eat(w);
    if (lunar && !year) {
        if (const auto y = YearPrefix()) day.Year = *y;
    }
    const bool leap = Eat(u"闰");
    if (lunar || leap) {
        const auto digits = lunar && !leap ? LunarDigits() : std::nullopt;
        const auto month = digits ? std::optional(digits->first) : LunarMonth();
        const auto d = digits ? std::optional(digits->second) : month ? LunarDayNumber() : std::nullopt;
        if (!d) {
            pos_ = start;
            if (lunar) return std::nullopt;
            return year ? std::optional<TDayRef>(day) : std::nullopt;  // 2025年闰几月: the year alone
        }
        day.Type = TDayRef::TType::LunarDay;
        day.Month = *month;
        day.DayOfMonth = *d;
        day.Leap = leap;
        return day;
    }
    if (const auto lunarDay = UnmarkedLunarDate()) {
        day.Type = TDayRef::TType::LunarDay;
        day.Month = lunarDay->first;
        day.DayOfMonth = lunarDay->second;
        return day;
    }
    if (const auto f = FestivalAt()) {
        day.Type = TDayRef::TType::Festival;
        day.Index = *f;
        bool word = year && wordYearEnd_ == start;
        if (!year) {
            // 端午节2028年是哪天: the year after the festival.
            if (const auto after = YearPrefix()) {
                day.Year = *after;
                word = wordYearEnd_ == pos_;
            }
        }
        if (word) LunarYearOfWord(day);
        return day;
    }
    if (const auto t = TermAt()) {
        day.Type = TDayRef::TType::Term;
        day.Index = *t;
        return day;
    }
    if (const auto m = Number()) {
        if (Eat(u"月")) {
            const std::size_t afterMonth = pos_;
            if (*m >= 1 && *m <= 12) {
                // 2027年5月第二个星期日: a day of that month; with no year, this year's or, when it
                // is gone, next year's.
                const std::int32_t y = year.value_or(year_);
                const std::size_t atNth = pos_;
                auto nth = NthWeekday(y, static_cast<std::int32_t>(*m));
                if (nth && !year && *nth < today_ && y < kMaxYear) {
                    pos_ = atNth;
                    nth = NthWeekday(y + 1, static_cast<std::int32_t>(*m));
                }
                if (nth) {
                    day.Type = TDayRef::TType::Day;
                    day.Day = *nth;
                    return day;
                }
            }
            const auto d = Number();
            if (d) {
                EatAny({u"日", u"号"});
                if (*m < 1 || *m > 12) {
                    pos_ = start;
                    Refuse(u"没有" + IntText(*m) + u"月（月份为1至12）");
                    return std::nullopt;
                }
                if (*d < 1 || *d > 31 || *d > DaysInMonth(year.value_or(2000), static_cast<std::int32_t>(*m))) {
                    pos_ = start;
                    Refuse(year ? IntText(*year) + u"年" + IntText(*m) + u"月没有" + IntText(*d) + u"日"
                                : IntText(*m) + u"月没有" + IntText(*d) + u"日");
                    return std::nullopt;
                }
                day.Type = TDayRef::TType::MonthDay;
                day.Month = static_cast<std::int32_t>(*m);
                day.DayOfMonth = static_cast<std::int32_t>(*d);
                return day;
            }
            pos_ = afterMonth;
        }
        pos_ = start;  // a number that is no month: the year alone, if there is one
    }
    if (year && EatAny({u"今天", u"这天", u"这一天"})) {  // 去年的今天
        const TDateParts p = CivilFromDayNumber(today_);
        day.Type = TDayRef::TType::MonthDay;
        day.Month = p.Month;
        day.DayOfMonth = p.Day;
        return day;
    }
    if (year && Eat(u"年底")) {
        day.Type = TDayRef::TType::Day;
        day.Day = DayNumberFromCivil(*year, 12, 31);
        day.FromToday = true;
        return day;
    }
    if (year) {
        day.Type = TDayRef::TType::YearOnly;
        return day;
    }
    return std::nullopt;
}

// 2026-10-01, 2026/10/1, 2026.10.1, 20261001, 10.1.
std::optional<TDayRef> TReader::NumericDate() {
    const std::size_t start = pos_;
    std::size_t end = start;
    while (end < s_.size() && ((s_[end] >= u'0' && s_[end] <= u'9') || s_[end] == u'-' || s_[end] == u'/' || s_[end] == u'.')) ++end;
    const u16string_view t = s_.substr(start, end - start);
    if (t.empty() || t.size() > 10) return std::nullopt;
    std::array<std::int64_t, 3> parts{};
    std::array<std::size_t, 3> widths{};
    std::size_t count = 0;
    char16_t mark = 0;
    for (std::size_t i = 0; i < t.size();) {
        if (count == 3) return std::nullopt;
        std::size_t j = i;
        while (j < t.size() && t[j] >= u'0' && t[j] <= u'9') ++j;
        if (j == i) return std::nullopt;
        std::int64_t v = 0;
        for (std::size_t k = i; k < j; ++k) v = v * 10 + (t[k] - u'0');
        parts[count] = v;
        widths[count] = j - i;
        ++count;
        if (j < t.size()) {
            if (mark != 0 && t[j] != mark) return std::nullopt;
            mark = t[j];
            ++j;
            if (j == t.size()) return std::nullopt;
        }
        i = j;
    }
    TDayRef day;
    std::int64_t y = 0, m = 0, d = 0;
    if (count == 1 && widths[0] == 8) {
        y = parts[0] / 10000;
        m = parts[0] / 100 % 100;
        d = parts[0] % 100;
        day.Year = static_cast<std::int32_t>(y);
    } else if (count == 3 && widths[0] == 4 && widths[1] <= 2 && widths[2] <= 2) {
        y = parts[0];
        m = parts[1];
        d = parts[2];
        day.Year = static_cast<std::int32_t>(y);
    } else if (count == 2 && mark == u'.' && widths[0] <= 2 && widths[1] <= 2) {
        m = parts[0];
        d = parts[1];
    } else {
        return std::nullopt;
    }
    if (day.Year && (y < kMinYear || y > kMaxYear)) {
        Refuse(u"年份应为公元1年至9999年");
        return std::nullopt;
    }
    if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(day.Year.value_or(2000), static_cast<std::int32_t>(m))) {
        Refuse(u"没有这个日期：" + TText(t));
        return std::nullopt;
    }
    pos_ = end;
    day.Type = TDayRef::TType::MonthDay;
    day.Month = static_cast<std::int32_t>(m);
    day.DayOfMonth = static_cast<std::int32_t>(d);
    EatAny({u"日", u"号"});
    return day;
}

// A count and its unit: N天, N日, N周, N个星期, N个礼拜, N个月, N年, 半个月 (15 days, noted), 半年.
std::optional<TReader::TCount> TReader::Count() {
    const std::size_t start = pos_;
    if (EatAny({u"半个月", u"半月"})) {
        note_ = u"半个月按15天理解";
        return TCount{15, false};
    }
    if (Eat(u"半年")) return TCount{6, true};
    const auto n = Number();
    if (!n) return std::nullopt;
    if (EatAny({u"天", u"日"})) return TCount{*n, false};
    if (EatAny({u"周", u"个星期", u"星期", u"个礼拜", u"礼拜"})) return TCount{7 * *n, false};
    if (EatAny({u"个月", u"月"})) return TCount{*n, true};
    if (Eat(u"年")) return TCount{12 * *n, true};
    pos_ = start;
    return std::nullopt;
}

// `months` months after `day` (the month's last day when it is shorter), nullopt outside 1..9999.
std::optional<std::int64_t> MonthsAfter(std::int64_t day, std::int64_t months) {
    const TDateParts p = CivilFromDayNumber(day);
    const std::int64_t index = static_cast<std::int64_t>(p.Year) * 12 + (p.Month - 1) + months;
    const std::int64_t y = index / 12;
    if (index < 0 || y < kMinYear || y > kMaxYear) return std::nullopt;
    const auto m = static_cast<std::int32_t>(index % 12 + 1);
    return DayNumberFromCivil(y, m, std::min(p.Day, DaysInMonth(y, m)));
}

// 第一个星期一, 第2个周五, 最后一个礼拜天 (礼拜 is read as 星期) of the month y-m: the day, or nullopt
// (the cursor back) when none is written or the month has no such day (a refusal then says so).
std::optional<std::int64_t> TReader::NthWeekday(std::int32_t y, std::int32_t m) {
    const std::size_t start = pos_;
    std::int64_t nth = 0;
    if (EatAny({u"最后一个", u"最后1个"})) {
        nth = -1;
    } else if (Eat(u"第")) {
        const auto n = Number();
        if (!n || *n < 1 || !Eat(u"个")) {
            pos_ = start;
            return std::nullopt;
        }
        nth = *n;
    } else {
        return std::nullopt;
    }
    const std::int32_t wd = EatAny({u"星期", u"周"}) && !AtEnd() ? WeekdayOf(s_[pos_]) : 0;
    if (wd == 0) {
        pos_ = start;
        return std::nullopt;
    }
    const char16_t weekdayChar = s_[pos_];
    ++pos_;
    const std::int64_t first = DayNumberFromCivil(y, m, 1);
    const std::int64_t mondayBased = ((first + 5) % 7 + 7) % 7;  // 0 = Monday: day 1 (1899-12-31) was a Sunday
    const std::int64_t firstOfKind = first + ((wd - 1 - mondayBased) % 7 + 7) % 7;
    const std::int64_t last = DayNumberFromCivil(y, m, DaysInMonth(y, m));
    const std::int64_t day = nth > 0 ? firstOfKind + 7 * (nth - 1) : firstOfKind + 7 * ((last - firstOfKind) / 7);
    if (day > last) {
        pos_ = start;
        Refuse(IntText(y) + u"年" + IntText(m) + u"月没有第" + IntText(nth) + u"个星期" + TText(1, weekdayChar));
        return std::nullopt;
    }
    return day;
}

// N天后, N天前, N周后, N个星期后, N个月后, N年后 (以后, 之后, 以前, 之前), 往后推N天, 再过N天, from
// today; 一年后的今天 is the same.
std::optional<TDayRef> TReader::Offset() {
    const std::size_t start = pos_;
    std::int64_t sign = 0;
    std::size_t longest = 0;
    for (const TDirectionWord& w : kDirectionWords) {
        if (w.Before && w.Text.size() > longest && Rest().starts_with(w.Text)) {
            longest = w.Text.size();
            sign = w.Sign;
        }
    }
    pos_ += longest;
    const auto count = Count();
    if (!count) {
        pos_ = start;
        return std::nullopt;
    }
    if (sign == 0) sign = AfterDirection();
    if (sign == 0) {
        pos_ = start;
        return std::nullopt;
    }
    if (count->Months) EatAny({u"今天", u"这天", u"这一天"});  // 一年后的今天
    TDayRef day;
    day.FromToday = true;
    const std::int64_t k = count->Value * sign;
    if (!count->Months) {
        day.Day = today_ + k;
        return day;
    }
    const auto d = MonthsAfter(today_, k);
    if (!d) {
        Refuse(u"日期超出范围：公元1年至9999年");
        pos_ = start;
        return std::nullopt;
    }
    day.Day = *d;
    return day;
}

// 后, 以后, 之后 (1); 前, 以前, 之前 (-1); 0 when none is at the cursor (eaten when found).
std::int64_t TReader::AfterDirection() {
    const TDirectionWord* best = nullptr;
    for (const TDirectionWord& w : kDirectionWords) {
        if (!w.Before && Rest().starts_with(w.Text) && (best == nullptr || w.Text.size() > best->Text.size())) best = &w;
    }
    if (best == nullptr) return 0;
    pos_ += best->Text.size();
    return best->Sign;
}


// 这周三, 本周五, 下周一, 下下周日, 上周六, 下个星期二, 周三; weeks run Monday to Sunday.
std::optional<TDayRef> TReader::Week() {
    const std::size_t start = pos_;
    std::int64_t weeks = 0;
    if (Rest().starts_with(u"下下下下") || Rest().starts_with(u"上上上上")) {
        Refuse(u"只认得上上上周至下下下周");
        return std::nullopt;
    }
    if (Eat(u"下下下")) {
        weeks = 3;
    } else if (Eat(u"上上上")) {
        weeks = -3;
    } else if (Eat(u"下下")) {
        weeks = 2;
    } else if (Eat(u"上上")) {
        weeks = -2;
    } else if (Eat(u"下")) {
        weeks = 1;
    } else if (Eat(u"上")) {
        weeks = -1;
    } else {
        EatAny({u"这", u"本"});
    }
    Eat(u"个");
    if (!EatAny({u"周", u"星期", u"礼拜"})) {
        pos_ = start;
        return std::nullopt;
    }
    const bool weekend = Eat(u"末");
    const std::int32_t wd = weekend ? 6 : AtEnd() ? 0 : WeekdayOf(s_[pos_]);
    if (wd == 0) {
        pos_ = start;
        return std::nullopt;
    }
    if (!weekend) ++pos_;
    if (weeks == 3 || weeks == -3) {
        note_ = (weeks > 0 ? u"下下下周按3周后" : u"上上上周按3周前") + TText(u"的那一周理解");
    }
    if (weekend) note_ = u"周末按星期六理解";
    const std::int64_t sundayBased = ((today_ + 6) % 7 + 7) % 7;  // 0 = Sunday: day 1 (1899-12-31) was one
    const std::int64_t monday = today_ - (sundayBased + 6) % 7;
    TDayRef day;
    day.FromToday = true;
    day.Day = monday + 7 * weeks + (wd - 1);
    return day;
}

// 下个月N号, 这个月N号, 上个月N号, 月底, 下个月底, 月初.
std::optional<TDayRef> TReader::MonthRelative() {
    const std::size_t start = pos_;
    std::int32_t shift = 0;
    bool named = true;
    bool every = false;
    if (EatAny({u"下个月", u"下月"})) {
        shift = 1;
    } else if (EatAny({u"上个月", u"上月"})) {
        shift = -1;
    } else if (EatAny({u"这个月", u"本月", u"这月"})) {
        shift = 0;
    } else if (EatAny({u"每个月", u"每月"})) {
        // 每月第一个星期一: every month's, answered for this month's and said.
        every = true;
        note_ = u"按本月回答";
    } else {
        named = false;
    }
    std::int32_t y = year_;
    std::int32_t m = month_ + shift;
    if (m > 12) { m -= 12; ++y; }
    if (m < 1) { m += 12; --y; }
    if (y < kMinYear || y > kMaxYear) {
        pos_ = start;
        return std::nullopt;
    }
    TDayRef day;
    day.FromToday = true;
    // Day d of the month, or a refusal when the month has none.
    const auto dayOfMonth = [&](std::int64_t d) -> std::optional<TDayRef> {
        if (d < 1 || d > DaysInMonth(y, m)) {
            Refuse(IntText(y) + u"年" + IntText(m) + u"月没有" + IntText(d) + u"日");
            pos_ = start;
            return std::nullopt;
        }
        day.Day = DayNumberFromCivil(y, m, static_cast<std::int32_t>(d));
        return day;
    };
    if (EatAny({u"月底", u"月末"}) || (named && EatAny({u"底", u"末", u"最后一天", u"最后1天"}))) {
        day.Day = DayNumberFromCivil(y, m, DaysInMonth(y, m));
        return day;
    }
    if (named) {
        if (const auto d = NthWeekday(y, m)) {
            day.Day = *d;
            return day;
        }
    }
    if (EatAny({u"月初"}) || (named && EatAny({u"第一天", u"第1天", u"初"}))) {
        day.Day = DayNumberFromCivil(y, m, 1);
        return day;
    }
    if (every) {  // 每月15号 is every month's, not a day to answer
        note_.clear();
        pos_ = start;
        return std::nullopt;
    }
    if (!named) {
        // N号 alone: day N of this month (25号是星期几).
        const auto d = Number();
        if (!d || !Eat(u"号") || (!AtEnd() && u16string_view(u"后前以之").find(s_[pos_]) != u16string_view::npos)) {
            pos_ = start;
            return std::nullopt;
        }
        return dayOfMonth(*d);
    }
    if (EatAny({u"今天", u"这天", u"这一天"})) return dayOfMonth(CivilFromDayNumber(today_).Day);
    const auto d = Number();
    if (!d || !EatAny({u"号", u"日"})) {
        pos_ = start;
        return std::nullopt;
    }
    return dayOfMonth(*d);
}

// A day before any shift.
std::optional<TDayRef> TReader::BaseDay() {
    for (const u16string_view w : kGregorianWords) {
        if (Eat(w)) break;  // 公历2027年2月6日: a Gregorian date is read as it is
    }
    const std::size_t start = pos_;
    const TDayWord* word = nullptr;
    for (const TDayWord& w : kDayWords) {
        if (Rest().starts_with(w.Text) && (word == nullptr || w.Text.size() > word->Text.size())) word = &w;
    }
    if (word != nullptr) {
        pos_ += word->Text.size();
        TDayRef day;
        day.Day = today_ + word->Days;
        day.FromToday = true;
        return day;
    }
    if (Eat(u"年底") || Eat(u"年末")) {
        TDayRef day;
        day.Day = DayNumberFromCivil(year_, 12, 31);
        day.FromToday = true;
        return day;
    }
    if (auto d = Week()) return d;
    if (auto d = MonthRelative()) return d;
    if (auto d = Offset()) return d;
    if (auto d = NumericDate()) return d;
    pos_ = start;
    auto year = YearPrefix();
    if (!year && pos_ + 4 < s_.size() &&
        std::all_of(s_.begin() + static_cast<std::ptrdiff_t>(pos_), s_.begin() + static_cast<std::ptrdiff_t>(pos_ + 4),
                    [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        // 2028端午: four digits straight before a festival are its year.
        std::int32_t digits = 0;
        for (std::size_t i = pos_; i < pos_ + 4; ++i) digits = digits * 10 + (s_[i] - u'0');
        pos_ += 4;
        if (digits >= kMinYear && FestivalAt()) {
            year = digits;
            pos_ = start + 4;
        } else {
            pos_ = start;
        }
    }
    if (auto d = DatedDay(year)) return d;
    pos_ = start;
    return std::nullopt;
}

// A base day, shifted at most once: 春节前三天, 国庆节后5天, 元旦3天后, 下周一之后两周, 春节加100天,
// 2027年1月31日减1个月.
void TReader::Shift(TDayRef& day) {
    if (day.Type == TDayRef::TType::YearOnly) return;
    const std::size_t start = pos_;
    std::int64_t sign = AfterDirection();
    if (sign != 0) Eat(u"第");  // 春节后第100天
    if (sign == 0) {
        if (EatAny({u"加上", u"加", u"往后推", u"向后推", u"往后数", u"再过", u"往后", u"向后"})) sign = 1;
        else if (EatAny({u"减去", u"减", u"往前推", u"向前推", u"往前数", u"往前", u"向前"})) sign = -1;
    }
    const auto count = Count();
    if (!count) {
        pos_ = start;
        return;
    }
    if (sign == 0) sign = AfterDirection();
    if (sign == 0) {
        pos_ = start;
        return;
    }
    if (count->Months) {
        day.ShiftMonths = sign * count->Value;
    } else {
        day.Shift = sign * count->Value;
    }
    day.Shifted = true;
}

std::optional<TDayRef> TReader::Day() {
    auto day = BaseDay();
    if (!day) return std::nullopt;
    Reached();
    Shift(*day);
    Reached();
    return day;
}

}  // namespace datecalc::question
