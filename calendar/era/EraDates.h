#pragma once
// Era dates as people write them, both ways.
//
//   LookUpEraDate(t, u"崇祯三年四月初三", out)   // Found: out = {era 崇祯, day 1630-05-14}
//   LookUpEraDate(t, u"建兴元年", out)           // Found: one answer per regime with an era 建兴,
//                                                // each the year's first and last day
//   LookUpEraDate(t, u"唐贞观四年三月丙子", out)  // the day 丙子 of that month (十一); 丙午: NoSuchDay
//   LookUpEraDate(t, u"民国三十八年十月一日", out) // 1949-10-01 (民国N年 = 1911 + N, Gregorian)
//   LookUpEraDate(t, u"洪武元年正月初一", out)   // BeforeEra: out = {era 洪武, its first day 1368-01-23}
//   LookUpEraDate(t, u"汉武帝后元元年", out)     // the years written with the emperor, as written below
//   EraDateText(t, hit)                          // u"魏景初元年四月初一（曹魏明帝）"
//
// Read: an optional dynasty (唐, 南明, 曹魏, 魏), the era name (or, for years counted without one or
// with a name such as 后元, the emperor and that name: 秦始皇帝, 汉武帝后元, 蒙古太祖), the year (元年,
// 十七年, 二十四年, 17年, also 载), an optional month (正月 … 十二月, 冬月, 腊月, 闰二月, 后九月, 4月) and, after a
// month, an optional day (初五, 十三日, 廿九, 三十, 5, 5日, 朔, 晦, or a stem-branch such as 丙午).
// Traditional spellings of names and of 閏, 臘, 載, 後 are read as well.
//
// Error policy: no exceptions; the kind of answer says what went wrong.
#include <cstdint>
#include <string_view>
#include <vector>

#include "calendar/era/EraTable.h"
#include "core/Text.h"

namespace datecalc {

enum class TEraLookup : std::uint8_t {
    Found,      // out holds at least one answer
    NoSuchDay,  // the era exists, the year, month or day does not
    BeforeEra,  // the day is in a month of the era's year but before the era began: out holds one
                // answer, the era and its first day (洪武元年正月初一: 洪武 began on 初四)
    AfterEra,   // the same after the era ended: out holds the era and its last day
    NoSuchEra,  // no era (or dynasty and era) has that name
    BadInput,   // not an era date
};

struct TEraAnswer {
    std::int32_t Era;          // index in TEraTable::Eras, kRepublicEra or kRepublicReckoning for 民国
    std::int64_t First, Last;  // the days (First == Last for a day)
};

// 民国纪年 as this program's users count it: the 中华民国 from 1912-01-01 to 1949-09-30. Row 56 still
// reads 民国N年 for any N as 1911 + N (a reckoning some readers use), without a regime after 民国三十八年.
inline constexpr std::int32_t kRepublicEra = -1;        // 民国元年 .. 三十八年
inline constexpr std::int32_t kRepublicReckoning = -2;  // 民国三十九年 on: no regime to name
inline constexpr std::int64_t kRepublicFirstDay = 4'384;   // 1912-01-01
inline constexpr std::int64_t kRepublicLastDay = 18'171;   // 1949-09-30

TEraLookup LookUpEraDate(const TEraTable& table, std::u16string_view text, std::vector<TEraAnswer>& out);

// "曹魏明帝", "清高宗", "中华民国": who an answer's era belongs to; nothing for kRepublicReckoning.
// An era counted on after its emperor (景帝（武帝）: 景帝's 后元 in 武帝's first months) is written
// "西汉景帝、武帝", so that the whole fits in one pair of brackets.
void AppendEraRuler(TText& out, const TEraTable& table, std::int32_t era);
// "洪武", "始皇帝", "武帝后元": the era's name as written after the dynasty's short name.
void AppendEraName(TText& out, const TEraTable& table, std::int32_t era);
// The era's month that holds `day` (a day of the era's months); false when none does.
bool EraMonthOfDay(const TEraTable& table, std::int32_t era, std::int64_t day, TEraHit& hit);
// "魏景初元年", "唐天宝三载": the year `year` of the era.
void AppendEraYear(TText& out, const TEraTable& table, std::int32_t era, std::int32_t year);
// "魏景初元年四月初一（曹魏明帝）".
void AppendEraDate(TText& out, const TEraTable& table, const TEraHit& hit);
TText EraDateText(const TEraTable& table, const TEraHit& hit);
// "民国三十八年十月一日（中华民国）" for a day from 1912-01-01 to 1949-09-30.
void AppendRepublicDate(TText& out, std::int64_t day);

// Chinese numerals as era dates write them: 元 is not included (1 gives 一); 二十一, 一百一十五.
void AppendChineseNumber(TText& out, std::int32_t n);
// 初一 .. 初十, 十一 .. 二十, 廿一 .. 廿九, 三十.
void AppendLunarDay(TText& out, std::int32_t day);
// 正月, 闰二月, 十二月, 后九月, 腊月, 一月, 建子月.
void AppendEraMonth(TText& out, const TEraMonth& month);

}  // namespace datecalc
