#include "calendar/era/EraDates.h"

#include <algorithm>
#include <optional>

#include "core/DateTime.h"

namespace datecalc {
namespace {

static_assert(kRepublicFirstDay == DayNumberFromCivil(1912, 1, 1));
static_assert(kRepublicLastDay == DayNumberFromCivil(1949, 9, 30));

constexpr std::u16string_view kStems = u"甲乙丙丁戊己庚辛壬癸";
constexpr std::u16string_view kBranches = u"子丑寅卯辰巳午未申酉戌亥";
constexpr std::u16string_view kDigits = u"〇一二三四五六七八九";

// Eras that count 载 instead of 年, from a year on (layout: dynasty short name, era, first year).
struct TZaiEra {
    std::u16string_view Dynasty, Era;
    std::int32_t FromYear;
};
constexpr TZaiEra kZaiEras[] = {
    {u"唐", u"天宝", 3},  // 天宝三载 (744) on
    {u"唐", u"至德", 1},  // 至德元载 .. 至德三载 (756-758)
};

// 1..999 written in Chinese numerals: 十, 十七, 二十, 二十四, 廿四, 卅, 一百一十五, 一〇五; or ASCII
// digits without a leading zero.
std::optional<std::int32_t> ReadNumber(std::u16string_view s) {
    if (s.empty() || s.size() > 8) return std::nullopt;
    if (s[0] >= u'0' && s[0] <= u'9') {
        if (s[0] == u'0') return std::nullopt;
        std::int32_t v = 0;
        for (const char16_t c : s) {
            if (c < u'0' || c > u'9') return std::nullopt;
            v = v * 10 + (c - u'0');
        }
        return v;
    }
    if (s == u"廿") return 20;
    if (s == u"卅") return 30;
    if (s.size() == 2 && (s[0] == u'廿' || s[0] == u'卅')) {
        const std::int32_t d = ChineseDigitValue(s[1]);
        if (d <= 0) return std::nullopt;
        return (s[0] == u'廿' ? 20 : 30) + d;
    }
    // digits only (一〇五), at least two of them
    if (s.size() >= 2 && std::all_of(s.begin(), s.end(), [](char16_t c) { return ChineseDigitValue(c) >= 0; })) {
        if (ChineseDigitValue(s[0]) == 0) return std::nullopt;
        std::int32_t v = 0;
        for (const char16_t c : s) v = v * 10 + ChineseDigitValue(c);
        return v;
    }
    std::int32_t total = 0;
    std::size_t i = 0;
    // hundreds
    const std::size_t bai = s.find(u'百');
    if (bai != std::u16string_view::npos) {
        if (bai != 1) return std::nullopt;
        const std::int32_t d = ChineseDigitValue(s[0]);
        if (d <= 0) return std::nullopt;
        total = d * 100;
        i = 2;
        if (i == s.size()) return total;
        if (s[i] == u'零' || s[i] == u'〇') {  // 一百零五
            ++i;
            if (i + 1 != s.size()) return std::nullopt;
            const std::int32_t u = ChineseDigitValue(s[i]);
            if (u <= 0) return std::nullopt;
            return total + u;
        }
    }
    const std::u16string_view rest = s.substr(i);
    const std::size_t shi = rest.find(u'十');
    if (shi == std::u16string_view::npos) {
        if (rest.size() != 1 || total != 0) return std::nullopt;
        const std::int32_t d = ChineseDigitValue(rest[0]);
        if (d <= 0) return std::nullopt;
        return d;
    }
    std::int32_t tens = 1;
    if (shi == 1) {
        const std::int32_t d = ChineseDigitValue(rest[0]);
        if (d < 1) return std::nullopt;
        tens = d;
    } else if (shi != 0 || total != 0) {
        return std::nullopt;  // 十 alone may lead only below a hundred (一百一十五 needs its 一)
    }
    std::int32_t units = 0;
    if (shi + 1 < rest.size()) {
        if (shi + 2 != rest.size()) return std::nullopt;
        const std::int32_t d = ChineseDigitValue(rest[shi + 1]);
        if (d <= 0) return std::nullopt;
        units = d;
    }
    return total + tens * 10 + units;
}

bool IsNumeral(char16_t c) {
    return (c >= u'0' && c <= u'9') || ChineseDigitValue(c) >= 0 || c == u'十' || c == u'百' || c == u'廿' ||
           c == u'卅' || c == u'元';
}

enum class TDayForm : std::uint8_t { None, Number, StemBranch, Last };

struct TMonthDay {
    bool HasMonth = false;
    TEraMonthKind Kind = TEraMonthKind::Plain;
    std::int32_t Number = 0;      // 1..12, or the branch 0..11
    bool Written = false;         // written as a plain numeral (一月, 4月), not 正月/冬月/腊月
    bool Lunar = false;           // written in a way only the lunar calendar uses (正月, 冬月, 初五, 丙午)
    TDayForm Day = TDayForm::None;
    std::int32_t DayValue = 0;    // day of the month, or the stem-branch index
};

// The text after the year: [month [day]]; false when it is not one.
bool ReadMonthDay(std::u16string_view s, TMonthDay& r) {
    if (s.empty()) return true;
    const std::size_t yue = s.find(u'月');
    if (yue == std::u16string_view::npos) return false;
    std::u16string_view m = s.substr(0, yue);
    r.HasMonth = true;
    if (m.size() == 2 && m[0] == u'建' && kBranches.find(m[1]) != std::u16string_view::npos) {
        r.Kind = TEraMonthKind::Branch;
        r.Number = static_cast<std::int32_t>(kBranches.find(m[1]));
        r.Lunar = true;
    } else {
        if (!m.empty() && (m[0] == u'闰' || m[0] == u'閏')) {
            r.Kind = TEraMonthKind::Leap;
            m.remove_prefix(1);
        } else if (!m.empty() && (m[0] == u'后' || m[0] == u'後')) {
            r.Kind = TEraMonthKind::Later;
            m.remove_prefix(1);
        }
        if (r.Kind != TEraMonthKind::Plain) r.Lunar = true;
        if (m == u"正" || m == u"端") {
            r.Number = 1;
            r.Lunar = true;
        } else if (m == u"冬") {
            r.Number = 11;
            r.Lunar = true;
        } else if (m == u"腊" || m == u"臘") {
            r.Number = 12;
            r.Lunar = true;
            if (r.Kind == TEraMonthKind::Plain) r.Kind = TEraMonthKind::La;  // read as 腊月 or 十二月
        } else {
            const auto n = ReadNumber(m);
            if (!n || *n < 1 || *n > 12) return false;
            r.Number = *n;
            r.Written = true;
        }
    }
    std::u16string_view d = s.substr(yue + 1);
    if (d.empty()) return true;
    if (d.size() == 2 || (d.size() == 3 && d[2] == u'日')) {
        const std::size_t st = kStems.find(d[0]), br = kBranches.find(d[1]);
        if (st != std::u16string_view::npos && br != std::u16string_view::npos) {
            if (st % 2 != br % 2) return false;
            r.Day = TDayForm::StemBranch;
            r.DayValue = static_cast<std::int32_t>((6 * st + 55 * br) % 60);  // the index k with k%10=st, k%12=br
            r.Lunar = true;
            return true;
        }
    }
    if (d == u"晦") {
        r.Day = TDayForm::Last;
        r.Lunar = true;
        return true;
    }
    if (d == u"朔") {
        r.Day = TDayForm::Number;
        r.DayValue = 1;
        r.Lunar = true;
        return true;
    }
    if (d.back() == u'日' || d.back() == u'号') d.remove_suffix(1);
    if (d.size() == 2 && d[0] == u'初') {
        const auto n = ReadNumber(d.substr(1));
        if (!n || *n < 1 || *n > 10) return false;
        r.Day = TDayForm::Number;
        r.DayValue = *n;
        r.Lunar = true;
        return true;
    }
    const auto n = ReadNumber(d);
    if (!n || *n < 1 || *n > 31) return false;
    r.Day = TDayForm::Number;
    r.DayValue = *n;
    return true;
}

// The index of the month `r` names among months [begin, end) of one era year, or -1.
std::int32_t FindMonth(const TEraTable& t, std::int32_t begin, std::int32_t end, const TMonthDay& r) {
    const auto find = [&](TEraMonthKind kind, std::int32_t number) -> std::int32_t {
        for (std::int32_t i = begin; i < end; ++i) {
            const TEraMonth& m = t.Months[static_cast<std::size_t>(i)];
            if (m.Kind == kind && (kind == TEraMonthKind::La || kind == TEraMonthKind::Yi || m.Number == number)) return i;
        }
        return -1;
    };
    switch (r.Kind) {
        case TEraMonthKind::Leap: {
            const std::int32_t i = find(TEraMonthKind::Leap, r.Number);
            return i >= 0 ? i : find(TEraMonthKind::Later, r.Number);
        }
        case TEraMonthKind::Later: {
            const std::int32_t i = find(TEraMonthKind::Later, r.Number);
            return i >= 0 ? i : find(TEraMonthKind::Leap, r.Number);
        }
        case TEraMonthKind::La: {
            const std::int32_t i = find(TEraMonthKind::La, 0);
            return i >= 0 ? i : find(TEraMonthKind::Plain, 12);
        }
        case TEraMonthKind::Branch:
            return find(TEraMonthKind::Branch, r.Number);
        default:
            break;
    }
    if (r.Number == 1 && r.Written) {  // 一月: the month of that name where the calendar has one
        const std::int32_t i = find(TEraMonthKind::Yi, 0);
        if (i >= 0) return i;
    }
    return find(TEraMonthKind::Plain, r.Number);
}

// How one era answers the year, month and day read.
enum class TResolved : std::uint8_t { Found, NoSuchDay, BeforeEra, AfterEra };

TResolved Resolve(const TEraTable& t, std::int32_t eraIndex, std::int32_t year, const TMonthDay& r, TEraAnswer& a) {
    const TEra& era = t.Eras[static_cast<std::size_t>(eraIndex)];
    const auto [begin, end] = t.YearMonths(eraIndex, year);
    if (begin == end) return TResolved::NoSuchDay;
    a.Era = eraIndex;
    std::int64_t first = 0, last = 0;
    if (!r.HasMonth) {
        const TEraMonth& lastMonth = t.Months[static_cast<std::size_t>(end - 1)];
        first = t.Months[static_cast<std::size_t>(begin)].First;
        last = lastMonth.First + lastMonth.Length - 1;
    } else {
        const std::int32_t k = FindMonth(t, begin, end, r);
        if (k < 0) return TResolved::NoSuchDay;
        const TEraMonth& m = t.Months[static_cast<std::size_t>(k)];
        first = m.First, last = m.First + m.Length - 1;
        switch (r.Day) {
            case TDayForm::None:
                break;
            case TDayForm::Number:
                if (r.DayValue > m.Length) return TResolved::NoSuchDay;
                first = last = m.First + r.DayValue - 1;
                break;
            case TDayForm::Last:
                first = last;
                break;
            case TDayForm::StemBranch: {
                const std::int32_t offset = ((r.DayValue - DayStemBranch(m.First)) % 60 + 60) % 60;
                if (offset >= m.Length) return TResolved::NoSuchDay;
                first = last = m.First + offset;
                break;
            }
        }
    }
    // a day (or a whole month) of the era's months on the wrong side of its first or last day
    const bool day = r.Day != TDayForm::None;
    if (day ? first < era.First : last < era.First) {
        a.First = a.Last = era.First;
        return TResolved::BeforeEra;
    }
    if (day ? last > era.Last : first > era.Last) {
        a.First = a.Last = era.Last;
        return TResolved::AfterEra;
    }
    a.First = std::max(first, era.First);
    a.Last = std::min(last, era.Last);
    return TResolved::Found;
}

bool IsRepublic(std::u16string_view name) {
    return name == u"民国" || name == u"民國" || name == u"中华民国" || name == u"中華民國";
}

TEraLookup Republic(std::int32_t n, const TMonthDay& r, std::vector<TEraAnswer>& out) {
    if (r.Lunar || r.Kind != TEraMonthKind::Plain) return TEraLookup::BadInput;
    const std::int64_t year = 1911 + static_cast<std::int64_t>(n);
    if (year > kMaxYear) return TEraLookup::NoSuchDay;
    std::int64_t first = DayNumberFromCivil(year, 1, 1), last = DayNumberFromCivil(year, 12, 31);
    if (r.HasMonth) {
        first = DayNumberFromCivil(year, r.Number, 1);
        last = first + DaysInMonth(year, r.Number) - 1;
        if (r.Day == TDayForm::Number) {
            if (r.DayValue > DaysInMonth(year, r.Number)) return TEraLookup::NoSuchDay;
            first = last = first + r.DayValue - 1;
        }
    }
    out.push_back({n <= 38 ? kRepublicEra : kRepublicReckoning, first, last});
    return TEraLookup::Found;
}

bool IsZai(const TEraTable& t, const TEra& era, std::int32_t year) {
    const TEraDynasty& d = t.Dynasties[static_cast<std::size_t>(t.Emperors[static_cast<std::size_t>(era.Emperor)].Dynasty)];
    for (const TZaiEra& z : kZaiEras) {
        if (d.Short == z.Dynasty && era.Names[0] == z.Era && year >= z.FromYear) return true;
    }
    return false;
}

}  // namespace

TEraLookup LookUpEraDate(const TEraTable& t, std::u16string_view text, std::vector<TEraAnswer>& out) {
    out.clear();
    const std::size_t nian = text.find_last_of(u"年载載");
    if (nian == std::u16string_view::npos || nian == 0) return TEraLookup::BadInput;
    TMonthDay r;
    if (!ReadMonthDay(text.substr(nian + 1), r)) return TEraLookup::BadInput;
    const std::u16string_view head = text.substr(0, nian);
    bool someYear = false, someEra = false;
    TEraLookup boundary = TEraLookup::NoSuchDay;  // the first era whose own first or last day is the reason
    TEraAnswer boundaryAnswer{};
    // the year is written in the trailing run of numeral characters; an era name may end in some
    // of them (建元二年, 建武中元元年), so the shortest year that names an era is taken
    std::size_t run = head.size();
    while (run > 1 && IsNumeral(head[run - 1])) --run;
    for (std::size_t k = run; k < head.size() && !someEra; ++k) {
        std::u16string_view yearText = head.substr(k);
        std::optional<std::int32_t> year = yearText == u"元" ? std::optional<std::int32_t>(1) : ReadNumber(yearText);
        if (!year) continue;
        someYear = true;
        const std::u16string_view name = head.substr(0, k);
        if (IsRepublic(name)) {
            return Republic(*year, r, out);
        }
        // the era name alone, or a dynasty's name and the era's
        for (std::size_t split = 0; split < name.size(); ++split) {
            const std::u16string_view dynasty = name.substr(0, split), eraName = name.substr(split);
            std::span<const std::int32_t> dynasties;
            if (split > 0) {
                dynasties = t.DynastiesNamed(dynasty);
                if (dynasties.empty()) continue;
            }
            for (const std::int32_t e : t.ErasNamed(eraName)) {
                const TEra& era = t.Eras[static_cast<std::size_t>(e)];
                const std::int32_t d = t.Emperors[static_cast<std::size_t>(era.Emperor)].Dynasty;
                if (split > 0 && std::find(dynasties.begin(), dynasties.end(), d) == dynasties.end()) continue;
                someEra = true;
                TEraAnswer a{};
                const TResolved resolved = Resolve(t, e, *year, r, a);
                if (resolved == TResolved::Found &&
                    std::none_of(out.begin(), out.end(), [&](const TEraAnswer& o) { return o.Era == a.Era; }))
                    out.push_back(a);
                if (boundary == TEraLookup::NoSuchDay && resolved != TResolved::Found && resolved != TResolved::NoSuchDay) {
                    boundary = resolved == TResolved::BeforeEra ? TEraLookup::BeforeEra : TEraLookup::AfterEra;
                    boundaryAnswer = a;
                }
            }
        }
    }
    if (!out.empty()) return TEraLookup::Found;
    if (boundary != TEraLookup::NoSuchDay) {
        out.push_back(boundaryAnswer);
        return boundary;
    }
    if (someEra) return TEraLookup::NoSuchDay;
    return someYear ? TEraLookup::NoSuchEra : TEraLookup::BadInput;
}

void AppendChineseNumber(TText& out, std::int32_t n) {
    if (n <= 0 || n > 9999) {  // not written by the rows (years 1..999 of an era, 民国 to 8088)
        AppendInt(out, n);
        return;
    }
    if (n < 20) {  // 一 .. 十九: 十 without a leading 一
        if (n >= 10) out.push_back(u'十');
        if (n % 10 != 0 || n < 10) out.push_back(kDigits[static_cast<std::size_t>(n % 10)]);
        return;
    }
    constexpr std::u16string_view kUnits = u"千百十";
    bool zero = false, started = false;
    for (std::int32_t k = 0, p = 1000; p >= 1; ++k, p /= 10) {
        const std::int32_t d = n / p % 10;
        if (d == 0) {
            zero = started;
            continue;
        }
        if (zero) out.push_back(u'零');
        zero = false;
        started = true;
        out.push_back(kDigits[static_cast<std::size_t>(d)]);
        if (p > 1) out.push_back(kUnits[static_cast<std::size_t>(k)]);
    }
}

void AppendLunarDay(TText& out, std::int32_t day) {
    if (day <= 10) {
        out.push_back(u'初');
        if (day == 10) out.push_back(u'十');
        else out.push_back(kDigits[static_cast<std::size_t>(day)]);
    } else if (day < 20) {
        out.push_back(u'十');
        out.push_back(kDigits[static_cast<std::size_t>(day - 10)]);
    } else if (day == 20) {
        out.append(u"二十");
    } else if (day < 30) {
        out.push_back(u'廿');
        out.push_back(kDigits[static_cast<std::size_t>(day - 20)]);
    } else {
        out.append(u"三十");
    }
}

void AppendEraMonth(TText& out, const TEraMonth& m) {
    switch (m.Kind) {
        case TEraMonthKind::La: out.append(u"腊月"); return;
        case TEraMonthKind::Yi: out.append(u"一月"); return;
        case TEraMonthKind::Branch:
            out.push_back(u'建');
            out.push_back(kBranches[m.Number]);
            out.push_back(u'月');
            return;
        case TEraMonthKind::Leap: out.push_back(u'闰'); break;
        case TEraMonthKind::Later: out.push_back(u'后'); break;
        case TEraMonthKind::Plain: break;
    }
    if (m.Number == 1) out.push_back(u'正');
    else AppendChineseNumber(out, m.Number);
    out.push_back(u'月');
}

void AppendEraRuler(TText& out, const TEraTable& t, std::int32_t era) {
    if (era == kRepublicReckoning) return;
    if (era == kRepublicEra) {
        out.append(u"中华民国");
        return;
    }
    const TEraEmperor& e = t.Emperors[static_cast<std::size_t>(t.Eras[static_cast<std::size_t>(era)].Emperor)];
    out.append(t.Dynasties[static_cast<std::size_t>(e.Dynasty)].Names[0]);
    const std::u16string_view name = e.Names[0], own = EmperorOwnName(name);
    out.append(own);
    if (own.size() < name.size()) {  // 景帝（武帝） -> 景帝、武帝
        out.push_back(u'、');
        std::u16string_view reigning = name.substr(own.size() + 1);
        if (reigning.ends_with(u'）')) reigning.remove_suffix(1);
        out.append(reigning);
    }
}

void AppendEraName(TText& out, const TEraTable& t, std::int32_t eraIndex) {
    const TEra& era = t.Eras[static_cast<std::size_t>(eraIndex)];
    if (era.Names[0].empty() || era.AfterEmperor)
        out.append(EmperorOwnName(t.Emperors[static_cast<std::size_t>(era.Emperor)].Names[0]));
    out.append(era.Names[0]);
}

bool EraMonthOfDay(const TEraTable& t, std::int32_t eraIndex, std::int64_t day, TEraHit& hit) {
    const TEra& era = t.Eras[static_cast<std::size_t>(eraIndex)];
    for (std::int32_t i = era.MonthBegin; i < era.MonthEnd; ++i) {
        const TEraMonth& m = t.Months[static_cast<std::size_t>(i)];
        if (day >= m.First && day < m.First + m.Length) {
            hit = {eraIndex, i, static_cast<std::int32_t>(day - m.First + 1)};
            return true;
        }
    }
    return false;
}

void AppendEraYear(TText& out, const TEraTable& t, std::int32_t eraIndex, std::int32_t year) {
    const TEra& era = t.Eras[static_cast<std::size_t>(eraIndex)];
    const TEraEmperor& emperor = t.Emperors[static_cast<std::size_t>(era.Emperor)];
    out.append(t.Dynasties[static_cast<std::size_t>(emperor.Dynasty)].Short);
    AppendEraName(out, t, eraIndex);
    if (year == 1) out.push_back(u'元');
    else AppendChineseNumber(out, year);
    out.push_back(IsZai(t, era, year) ? u'载' : u'年');
}

void AppendEraDate(TText& out, const TEraTable& t, const TEraHit& hit) {
    const TEraMonth& m = t.Months[static_cast<std::size_t>(hit.Month)];
    AppendEraYear(out, t, hit.Era, m.Year);
    AppendEraMonth(out, m);
    AppendLunarDay(out, hit.Day);
    out.push_back(u'（');
    AppendEraRuler(out, t, hit.Era);
    out.push_back(u'）');
}

TText EraDateText(const TEraTable& t, const TEraHit& hit) {
    TText s;
    AppendEraDate(s, t, hit);
    return s;
}

void AppendRepublicDate(TText& out, std::int64_t day) {
    const TDateParts p = CivilFromDayNumber(day);
    out.append(u"民国");
    if (p.Year == 1912) out.push_back(u'元');
    else AppendChineseNumber(out, p.Year - 1911);
    out.push_back(u'年');
    AppendChineseNumber(out, p.Month);
    out.push_back(u'月');
    AppendChineseNumber(out, p.Day);
    out.append(u"日（中华民国）");
}

}  // namespace datecalc
