#pragma once
// The era table: dynasties, emperors, eras (年号) and every month each era's calendar issued, read
// from the shipped data file (data/eras.txt documents its format at its top), with lookups both
// ways and the Julian and Gregorian dates historians write.
//
//   TEraTable t = ParseEraFile(text, "eras.txt");
//   t.ErasNamed(u"景初")                 // the era 景初 of 曹魏 (main names; other spellings too)
//   t.DatesOfDay(day, hits)              // every era date of a day, one per regime
//   WesternDateText(day)                 // u"0237-04-13（儒略历）", u"1630-05-14", u"公元前221-12-01（儒略历）"
//
// Days are the program's day numbers (days since 1899-12-30, core/DateTime.h); the data file writes
// Julian Day Numbers (day number = JDN - 2415019). Days before 1582-10-15 are written in the
// Julian calendar; years before 1 as 公元前N (there is no year 0).
//
// Error policy: parsing is strict. The first malformed line throws TFailure whose message is
// "<file>:<line>: <what is wrong>" (line numbers from 1); nothing is skipped silently.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <bitset>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/JulianDays.h"
#include "core/Text.h"

namespace datecalc {


enum class TEraMonthKind : std::uint8_t {
    Plain,   // 正月 .. 十二月 (Number 1..12)
    Leap,    // 闰N月
    Later,   // 后N月 (the leap month of Qin and early Han)
    La,      // 腊月 of the Zhou of Wu Zetian (after 正月, before 一月)
    Yi,      // 一月 of the same calendar
    Branch,  // 建子月 .. 建亥月 (Number 0..11), 唐肃宗's nameless year
};

struct TEraMonth {
    std::int64_t First;   // day number of its first day (初一)
    std::int32_t Year;    // year of its era
    std::uint8_t Length;  // days
    TEraMonthKind Kind;
    std::uint8_t Number;
};

struct TEraDynasty {
    TText Short;                // written before an era name: 魏 (景初)
    std::vector<TText> Names;   // [0] written with the emperor: 曹魏 (明帝); then other spellings
};

struct TEraEmperor {
    std::vector<TText> Names;  // [0] the name written, then other spellings; 景帝（武帝）: 景帝's era
                               // counted on in the reign of 武帝 (EmperorOwnName gives 景帝)
    std::int32_t Dynasty;
};

// The name before the brackets: "景帝" for "景帝（武帝）".
inline std::u16string_view EmperorOwnName(std::u16string_view name) noexcept {
    const std::size_t bracket = name.find(u'（');
    return bracket == std::u16string_view::npos ? name : name.substr(0, bracket);
}

struct TEra {
    std::vector<TText> Names;     // [0] the name written (empty: years counted without a name), then spellings
    std::vector<TText> Variants;  // other names the sources give it, each spelling
    bool AfterEmperor;            // a name such as 后元 written after the emperor: 汉景帝后元元年
    std::int32_t Emperor;
    std::int64_t First, Last;     // days it was in use, inclusive
    std::int32_t MonthBegin, MonthEnd;  // its months in TEraTable::Months, [begin, end)
    std::int32_t Line;            // its line in the data file
    bool YearsInOrder;            // its months' years never decrease (set by BuildIndex)
};

// One era date of a day.
struct TEraHit {
    std::int32_t Era;
    std::int32_t Month;  // index in Months
    std::int32_t Day;    // 1-based day of the month
};

class TEraTable {
public:
    std::vector<TEraDynasty> Dynasties;
    std::vector<TEraEmperor> Emperors;
    std::vector<TEra> Eras;
    std::vector<TEraMonth> Months;

    // Eras whose name or spelling is `name`; when none, those that have it as a variant. An era
    // counted without a name, or with one written after the emperor (后元), is named by its
    // emperor's name and its own: 始皇帝, 武帝后元, 景帝后元 (for 景帝（武帝）).
    std::span<const std::int32_t> ErasNamed(std::u16string_view name) const;
    // Dynasties whose short name, name or spelling is `name`.
    std::span<const std::int32_t> DynastiesNamed(std::u16string_view name) const;
    // Writes every era date of `day` (in file order of the eras) into `out`; gives how many there
    // are (only the first out.size() are written).
    std::size_t DatesOfDay(std::int64_t day, std::span<TEraHit> out) const;
    // The months of year `year` of `era` as [begin, end) in Months; begin == end when it has none.
    std::pair<std::int32_t, std::int32_t> YearMonths(std::int32_t era, std::int32_t year) const;
    std::int64_t FirstDay() const noexcept { return firstDay_; }
    std::int64_t LastDay() const noexcept { return lastDay_; }

    bool BuildIndex();  // after the vectors are filled; false when the eras overlap too much to index

private:
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view s) const noexcept { return std::hash<std::u16string_view>{}(s); }
    };
    using TNameMap = std::unordered_map<TText, std::vector<std::int32_t>, THash, std::equal_to<>>;
    TNameMap byName_, byVariant_, dynastyByName_;
    // the first characters of names (by their low 16 bits) and the longest name: most texts that
    // are no name are refused without hashing
    std::bitset<65536> eraFirst_, dynastyFirst_;
    std::size_t eraLongest_ = 0, dynastyLongest_ = 0;
    // Segments of the timeline where the same eras are in use: segment k runs from segmentStart_[k]
    // to segmentStart_[k + 1] - 1 and holds the eras segmentEras_[segmentBegin_[k] ..
    // segmentBegin_[k + 1]).
    std::vector<std::int64_t> segmentStart_;
    std::vector<std::int32_t> segmentBegin_, segmentEras_;
    std::int64_t firstDay_ = 0, lastDay_ = -1;
};

TEraTable ParseEraFile(std::string_view utf8, std::string_view fileName);

// --- the Western dates --------------------------------------------------------------------------
// (JulianFromDay, DayFromJulian, IsJulianDateValid: core/JulianDays.h)
// "yyyy-mm-dd" (公元前N-mm-dd before the year 1), Julian before 1582-10-15 and then marked （儒略历）.
void AppendWesternDate(TText& out, std::int64_t day);
TText WesternDateText(std::int64_t day);

// Stem-branch index (甲子 = 0) of a day.
constexpr std::int32_t DayStemBranch(std::int64_t day) noexcept {
    const std::int64_t k = (day + kJdnOfDayZero + 49) % 60;
    return static_cast<std::int32_t>(k < 0 ? k + 60 : k);
}

}  // namespace datecalc
