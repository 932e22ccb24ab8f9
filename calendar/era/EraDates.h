#pragma once
// Era dates as people write them, both ways.
//
//   LookUpEraDate(t, u"崇祯三年四月初三", out)   // Found: out = {era 崇祯, day 1630-05-14}
//   LookUpEraDate(t, u"建兴元年", out)           // Found: one answer per regime with an era 建兴,
//                                                // each the year's first and last day
//   LookUpEraDate(t, u"贞观四年三月丙午", out)    // the day 丙午 of that month, NoSuchDay if none
//   LookUpEraDate(t, u"民国三十八年十月一日", out) // 1949-10-01 (民国N年 = 1911 + N, Gregorian)
//   EraDateText(t, hit)                          // u"魏景初元年四月初一（曹魏明帝）"
//
// Read: an optional dynasty (唐, 南明, 曹魏, 魏), the era name, the year (元年, 十七年, 二十四年,
// 17年, also 载), an optional month (正月 … 十二月, 冬月, 腊月, 闰二月, 后九月, 4月) and, after a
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
    NoSuchEra,  // no era (or dynasty and era) has that name
    BadInput,   // not an era date
};

struct TEraAnswer {
    std::int32_t Era;          // index in TEraTable::Eras, kRepublicEra for 民国
    std::int64_t First, Last;  // the days (First == Last for a day)
};

inline constexpr std::int32_t kRepublicEra = -1;
inline constexpr std::int64_t kRepublicFirstDay = 4'384;  // 1912-01-01

TEraLookup LookUpEraDate(const TEraTable& table, std::u16string_view text, std::vector<TEraAnswer>& out);

// "曹魏明帝", "清高宗", "中华民国": who an answer's era belongs to.
void AppendEraRuler(TText& out, const TEraTable& table, std::int32_t era);
// "魏景初元年", "唐天宝三载": the year `year` of the era.
void AppendEraYear(TText& out, const TEraTable& table, std::int32_t era, std::int32_t year);
// "魏景初元年四月初一（曹魏明帝）".
void AppendEraDate(TText& out, const TEraTable& table, const TEraHit& hit);
TText EraDateText(const TEraTable& table, const TEraHit& hit);
// "民国三十八年十月一日（中华民国）" for a day from 1912-01-01 on.
void AppendRepublicDate(TText& out, std::int64_t day);

// Chinese numerals as era dates write them: 元 is not included (1 gives 一); 二十一, 一百一十五.
void AppendChineseNumber(TText& out, std::int32_t n);
// 初一 .. 初十, 十一 .. 二十, 廿一 .. 廿九, 三十.
void AppendLunarDay(TText& out, std::int32_t day);
// 正月, 闰二月, 十二月, 后九月, 腊月, 一月, 建子月.
void AppendEraMonth(TText& out, const TEraMonth& month);

}  // namespace datecalc
