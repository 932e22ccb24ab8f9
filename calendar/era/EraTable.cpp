#include "calendar/era/EraTable.h"

#include <algorithm>

#include "core/DataLines.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {



std::vector<std::u16string_view> Split(std::u16string_view line, char16_t separator) {
    std::vector<std::u16string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
        if (end == std::u16string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

// A whole non-negative decimal number below 10^9 without leading zeros.
bool Number(std::u16string_view s, std::int64_t& value) noexcept {
    if (s.empty() || s.size() > 9 || (s.size() > 1 && s[0] == u'0')) return false;
    value = 0;
    for (const char16_t c : s) {
        if (c < u'0' || c > u'9') return false;
        value = value * 10 + (c - u'0');
    }
    return true;
}

// A name: one or more characters, none of them ASCII (spellings of Chinese names).
bool IsName(std::u16string_view s) noexcept {
    return !s.empty() && std::none_of(s.begin(), s.end(), [](char16_t c) { return c < 0x80; });
}

TText Quoted(std::u16string_view s) {
    TText t(u"“");
    t.append(s);
    t.append(u"”");
    return t;
}

// "name,spelling,..." into names; false when a part is not a name.
bool Spellings(std::u16string_view field, std::vector<TText>& names) {
    for (const std::u16string_view part : Split(field, u',')) {
        if (!IsName(part)) return false;
        names.emplace_back(part);
    }
    return true;
}

// A month token: code and length ('+' 30 days, none 29, '/n' n days).
bool MonthToken(std::u16string_view t, TEraMonth& m) {
    std::size_t i = 0;
    m.Kind = TEraMonthKind::Plain;
    std::int32_t limit = 12, low = 1;
    if (t.starts_with(u"la")) { m.Kind = TEraMonthKind::La; i = 2; limit = 0; }
    else if (t.starts_with(u"yi")) { m.Kind = TEraMonthKind::Yi; i = 2; limit = 0; }
    else if (t.starts_with(u"r")) { m.Kind = TEraMonthKind::Leap; i = 1; }
    else if (t.starts_with(u"h")) { m.Kind = TEraMonthKind::Later; i = 1; }
    else if (t.starts_with(u"b")) { m.Kind = TEraMonthKind::Branch; i = 1; limit = 11; low = 0; }
    m.Number = 0;
    if (limit > 0) {
        std::size_t j = i;
        while (j < t.size() && t[j] >= u'0' && t[j] <= u'9') ++j;
        std::int64_t n = 0;
        if (!Number(t.substr(i, j - i), n) || n < low || n > limit) return false;
        m.Number = static_cast<std::uint8_t>(n);
        i = j;
    }
    const std::u16string_view rest = t.substr(i);
    std::int64_t length = 29;
    if (rest == u"+") length = 30;
    else if (rest.starts_with(u"/")) {
        if (!Number(rest.substr(1), length) || length < 1 || length > 30) return false;
    } else if (!rest.empty()) {
        return false;
    }
    m.Length = static_cast<std::uint8_t>(length);
    return true;
}

// The most (segment, era) pairs the day index holds: the shipped file needs 3,377; a file
// of many eras all in use at once is refused rather than indexed in quadratic memory.
constexpr std::size_t kMaxSegmentEntries = 4'000'000;

// Data before this day or after this one is refused (秦 begins at JDN 1641025, about 220 BCE).
constexpr std::int64_t kMinJdn = 1'000'000, kMaxJdn = 5'000'000;

}  // namespace

TEraTable ParseEraFile(std::string_view utf8, std::string_view fileName) {
    TEraTable table;
    std::int32_t lineNumber = 0;
    std::int64_t monthEnd = 0;  // the day after the last month read in the current era
    const auto closeEra = [&](std::int32_t atLine) {
        if (table.Eras.empty()) return;
        TEra& era = table.Eras.back();
        era.MonthEnd = static_cast<std::int32_t>(table.Months.size());
        if (era.MonthBegin == era.MonthEnd) FailAtLine(fileName, era.Line, u"年号之下没有月份行");
        const TEraMonth& first = table.Months[static_cast<std::size_t>(era.MonthBegin)];
        if (era.First < first.First || era.Last >= monthEnd)
            FailAtLine(fileName, era.Line, u"年号的起止日超出其月份");
        (void)atLine;
    };
    TDataLines lines(utf8, fileName);
    while (lines.Next()) {
        lineNumber = lines.Number();
        if (lines.Raw().empty() || lines.Raw()[0] == '#') continue;
        const TText& line = lines.Text();
        const std::vector<std::u16string_view> f = Split(line, u' ');
        for (const std::u16string_view field : f) {
            if (field.empty()) FailAtLine(fileName, lineNumber, u"字段之间应恰好隔一个空格");
        }
        if (f[0] == u"朝代") {
            closeEra(lineNumber);
            if (f.size() < 3) FailAtLine(fileName, lineNumber, u"朝代行应为“朝代 简称 名称 [其他写法…]”");
            TEraDynasty d;
            if (!IsName(f[1])) FailAtLine(fileName, lineNumber, TText(u"朝代简称有误：") + Quoted(f[1]));
            d.Short = TText(f[1]);
            for (std::size_t k = 2; k < f.size(); ++k) {
                if (!IsName(f[k])) FailAtLine(fileName, lineNumber, TText(u"朝代名称有误：") + Quoted(f[k]));
                d.Names.emplace_back(f[k]);
            }
            table.Dynasties.push_back(std::move(d));
            continue;
        }
        if (f[0] == u"皇帝") {
            closeEra(lineNumber);
            if (table.Dynasties.empty()) FailAtLine(fileName, lineNumber, u"皇帝行之前缺少朝代行");
            if (f.size() < 2) FailAtLine(fileName, lineNumber, u"皇帝行应为“皇帝 名称 [其他写法…]”");
            TEraEmperor e;
            e.Dynasty = static_cast<std::int32_t>(table.Dynasties.size() - 1);
            for (std::size_t k = 1; k < f.size(); ++k) {
                if (!IsName(f[k])) FailAtLine(fileName, lineNumber, TText(u"皇帝名称有误：") + Quoted(f[k]));
                e.Names.emplace_back(f[k]);
            }
            table.Emperors.push_back(std::move(e));
            continue;
        }
        if (f[0] == u"年号") {
            closeEra(lineNumber);
            if (table.Emperors.empty() || table.Emperors.back().Dynasty + 1 != static_cast<std::int32_t>(table.Dynasties.size()))
                FailAtLine(fileName, lineNumber, u"年号行之前缺少皇帝行");
            if (f.size() < 4) FailAtLine(fileName, lineNumber, u"年号行应为“年号 起始日 终止日 名称 [异名…]”");
            TEra era{};
            std::int64_t first = 0, last = 0;
            if (!Number(f[1], first) || !Number(f[2], last) || first < kMinJdn || last > kMaxJdn || first > last)
                FailAtLine(fileName, lineNumber, u"年号的起止日应为两个儒略日数，起始日不晚于终止日");
            era.First = first - kJdnOfDayZero;
            era.Last = last - kJdnOfDayZero;
            std::u16string_view name = f[3];
            if (name != u"-") {
                if (name.size() > 2 && name.front() == u'(' && name.back() == u')') {
                    era.AfterEmperor = true;
                    name = name.substr(1, name.size() - 2);
                }
                if (!Spellings(name, era.Names)) FailAtLine(fileName, lineNumber, TText(u"年号名称有误：") + Quoted(f[3]));
            } else {
                era.Names.emplace_back();
            }
            for (std::size_t k = 4; k < f.size(); ++k) {
                if (!Spellings(f[k], era.Variants)) FailAtLine(fileName, lineNumber, TText(u"年号异名有误：") + Quoted(f[k]));
            }
            era.Emperor = static_cast<std::int32_t>(table.Emperors.size() - 1);
            era.MonthBegin = static_cast<std::int32_t>(table.Months.size());
            era.Line = lineNumber;
            table.Eras.push_back(std::move(era));
            monthEnd = 0;
            continue;
        }
        // <year> <jdn> <month>...
        std::int64_t year = 0, jdn = 0;
        if (!Number(f[0], year) || year < 1 || year > 999)
            FailAtLine(fileName, lineNumber, TText(u"无法识别的行：") + Quoted(f[0]));
        if (table.Eras.empty() || table.Eras.back().MonthEnd != 0)
            FailAtLine(fileName, lineNumber, u"月份行之前缺少年号行");
        if (f.size() < 3) FailAtLine(fileName, lineNumber, u"月份行应为“年 首月初一的儒略日数 月份…”");
        if (!Number(f[1], jdn) || jdn < kMinJdn || jdn > kMaxJdn)
            FailAtLine(fileName, lineNumber, TText(u"儒略日数有误：") + Quoted(f[1]));
        std::int64_t day = jdn - kJdnOfDayZero;
        if (monthEnd != 0 && day < monthEnd) FailAtLine(fileName, lineNumber, u"月份与上一行的月份重叠或次序颠倒");
        for (std::size_t k = 2; k < f.size(); ++k) {
            TEraMonth m{};
            if (!MonthToken(f[k], m)) FailAtLine(fileName, lineNumber, TText(u"月份有误：") + Quoted(f[k]));
            m.First = day;
            m.Year = static_cast<std::int32_t>(year);
            table.Months.push_back(m);
            day += m.Length;
        }
        monthEnd = day;
    }
    closeEra(lineNumber);
    lineNumber = std::max(lineNumber, 1);  // an empty file: its first line
    if (table.Eras.empty()) FailAtLine(fileName, lineNumber, u"文件中没有年号");
    if (!table.BuildIndex()) FailAtLine(fileName, lineNumber, u"同时使用的年号过多");
    return table;
}

bool TEraTable::BuildIndex() {
    byName_.clear();
    byVariant_.clear();
    dynastyByName_.clear();
    eraFirst_.reset();
    dynastyFirst_.reset();
    eraLongest_ = dynastyLongest_ = 0;
    const auto add = [this](TNameMap& map, const TText& key, std::int32_t id) {
        auto& v = map[key];
        if (v.empty() || v.back() != id) v.push_back(id);
        if (&map == &dynastyByName_) {
            dynastyFirst_.set(key[0]);
            dynastyLongest_ = std::max(dynastyLongest_, key.size());
        } else {
            eraFirst_.set(key[0]);
            eraLongest_ = std::max(eraLongest_, key.size());
        }
    };
    for (std::size_t i = 0; i < Eras.size(); ++i) {
        const auto id = static_cast<std::int32_t>(i);
        TEra& era = Eras[i];
        era.YearsInOrder = std::is_sorted(Months.begin() + era.MonthBegin, Months.begin() + era.MonthEnd,
                                          [](const TEraMonth& a, const TEraMonth& b) { return a.Year < b.Year; });
        for (const TText& n : Eras[i].Names) {
            if (!n.empty() && !Eras[i].AfterEmperor) add(byName_, n, id);
        }
        if (era.Names[0].empty() || era.AfterEmperor) {  // 始皇帝, 武帝后元: as AppendEraYear writes them
            for (const TText& emperor : Emperors[static_cast<std::size_t>(era.Emperor)].Names) {
                for (const TText& n : era.Names) {
                    const TText key = TText(EmperorOwnName(emperor)) + n;
                    if (!key.empty()) add(byName_, key, id);
                }
            }
        }
        for (const TText& n : Eras[i].Variants) add(byVariant_, n, id);
    }
    for (std::size_t i = 0; i < Dynasties.size(); ++i) {
        const auto id = static_cast<std::int32_t>(i);
        add(dynastyByName_, Dynasties[i].Short, id);
        for (const TText& n : Dynasties[i].Names) add(dynastyByName_, n, id);
    }
    for (TNameMap* map : {&byName_, &byVariant_, &dynastyByName_}) {  // short chains: lookups mostly miss
        map->max_load_factor(0.25f);
        map->rehash(map->size() * 4);
    }
    // the timeline's segments: every era's first day and the day after its last bound one
    std::vector<std::int64_t> bounds;
    bounds.reserve(Eras.size() * 2);
    for (const TEra& e : Eras) {
        bounds.push_back(e.First);
        bounds.push_back(e.Last + 1);
    }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    segmentStart_ = bounds;
    std::vector<std::vector<std::int32_t>> lists(bounds.size());
    std::size_t entries = 0;
    for (std::size_t i = 0; i < Eras.size(); ++i) {
        auto k = static_cast<std::size_t>(std::lower_bound(bounds.begin(), bounds.end(), Eras[i].First) - bounds.begin());
        for (; k < bounds.size() && bounds[k] <= Eras[i].Last; ++k) {
            lists[k].push_back(static_cast<std::int32_t>(i));
            if (++entries > kMaxSegmentEntries) return false;
        }
    }
    segmentBegin_.assign(1, 0);
    segmentEras_.clear();
    for (const auto& l : lists) {
        segmentEras_.insert(segmentEras_.end(), l.begin(), l.end());
        segmentBegin_.push_back(static_cast<std::int32_t>(segmentEras_.size()));
    }
    firstDay_ = bounds.empty() ? 0 : bounds.front();
    lastDay_ = bounds.empty() ? -1 : bounds.back() - 1;
    return true;
}

std::span<const std::int32_t> TEraTable::ErasNamed(std::u16string_view name) const {
    if (name.empty() || name.size() > eraLongest_ || !eraFirst_.test(name[0])) return {};
    if (const auto it = byName_.find(name); it != byName_.end()) return it->second;
    if (const auto it = byVariant_.find(name); it != byVariant_.end()) return it->second;
    return {};
}

std::span<const std::int32_t> TEraTable::DynastiesNamed(std::u16string_view name) const {
    if (name.empty() || name.size() > dynastyLongest_ || !dynastyFirst_.test(name[0])) return {};
    if (const auto it = dynastyByName_.find(name); it != dynastyByName_.end()) return it->second;
    return {};
}

std::size_t TEraTable::DatesOfDay(std::int64_t day, std::span<TEraHit> out) const {
    if (day < firstDay_ || day > lastDay_) return 0;
    const auto k = static_cast<std::size_t>(std::upper_bound(segmentStart_.begin(), segmentStart_.end(), day) -
                                            segmentStart_.begin()) - 1;
    std::size_t count = 0;
    for (auto i = segmentBegin_[k]; i < segmentBegin_[k + 1]; ++i) {
        const std::int32_t e = segmentEras_[static_cast<std::size_t>(i)];
        const TEra& era = Eras[static_cast<std::size_t>(e)];
        const auto begin = Months.begin() + era.MonthBegin, end = Months.begin() + era.MonthEnd;
        const auto it = std::upper_bound(begin, end, day, [](std::int64_t d, const TEraMonth& m) { return d < m.First; });
        if (it == begin) continue;
        const TEraMonth& m = *(it - 1);
        if (day >= m.First + m.Length) continue;  // a gap between the era's months
        if (count < out.size())
            out[count] = {e, static_cast<std::int32_t>(it - 1 - Months.begin()), static_cast<std::int32_t>(day - m.First + 1)};
        ++count;
    }
    return count;
}

std::pair<std::int32_t, std::int32_t> TEraTable::YearMonths(std::int32_t era, std::int32_t year) const {
    const TEra& e = Eras[static_cast<std::size_t>(era)];
    std::int32_t begin = e.MonthBegin;
    if (e.YearsInOrder) {
        begin = static_cast<std::int32_t>(
            std::lower_bound(Months.begin() + e.MonthBegin, Months.begin() + e.MonthEnd, year,
                             [](const TEraMonth& m, std::int32_t y) { return m.Year < y; }) - Months.begin());
        if (begin < e.MonthEnd && Months[static_cast<std::size_t>(begin)].Year != year) begin = e.MonthEnd;
    }
    while (begin < e.MonthEnd && Months[static_cast<std::size_t>(begin)].Year != year) ++begin;
    std::int32_t end = begin;
    while (end < e.MonthEnd && Months[static_cast<std::size_t>(end)].Year == year) ++end;
    return {begin, end};
}

void AppendWesternDate(TText& out, std::int64_t day) {
    const bool julian = day < kGregorianReformDay;
    TYmd d{};
    if (julian) {
        d = JulianFromDay(day);
    } else {
        const TDateParts p = CivilFromDayNumber(day);
        d = {p.Year, p.Month, p.Day};
    }
    const auto two = [&out](std::int64_t n) {
        out.push_back(static_cast<char16_t>(u'0' + n / 10));
        out.push_back(static_cast<char16_t>(u'0' + n % 10));
    };
    if (d.Year < 1) {
        out.append(u"公元前");
        AppendInt(out, 1 - d.Year);
    } else {
        if (d.Year < 1000) out.push_back(u'0');
        if (d.Year < 100) out.push_back(u'0');
        if (d.Year < 10) out.push_back(u'0');
        AppendInt(out, d.Year);
    }
    out.push_back(u'-');
    two(d.Month);
    out.push_back(u'-');
    two(d.Day);
    if (julian) out.append(u"（儒略历）");
}

TText WesternDateText(std::int64_t day) {
    TText t;
    AppendWesternDate(t, day);
    return t;
}

}  // namespace datecalc
