#pragma once
// The function list: 43 rows in a fixed order, each with the help text shown when it is selected,
// and the quick search that moves the selection.
//
//   CatalogueRow(12).ListText                  // u"公历日期转成农历"
//   QuickSearch(-1, u"农")                      // 12
//   QuickSearch(12, u"农历")                    // 13: the search starts after the selection
//   QuickSearch(42, u"农")                      // -1: it never wraps around
#include <cstdint>
#include <string_view>

namespace datecalc {

struct TCatalogueRow {
    std::u16string_view ListText;
    std::u16string_view HelpText;
};

inline constexpr std::int32_t kCatalogueSize = 43;
// The row whose selection also sets parameter two to kCycleLengthPreset.
inline constexpr std::int32_t kPeriodRow = 26;
inline constexpr std::u16string_view kCycleLengthPreset = u"28";
inline constexpr std::u16string_view kSearchPrompt = u"快捷搜索功能";

const TCatalogueRow& CatalogueRow(std::int32_t index);  // index in [0, 42]
bool IsCatalogueIndex(std::int32_t index) noexcept;
// The index of the first row after `selected` whose list text contains `text`, or -1.
std::int32_t QuickSearch(std::int32_t selected, std::u16string_view text) noexcept;
// The row whose list text is exactly `text`, or -1.
std::int32_t FindCatalogueRow(std::u16string_view text) noexcept;

}  // namespace datecalc
