#pragma once
// The function list as the window and the command line see it: each row's list text and help text
// (from the row table, app/Rows.h), and the quick search that moves the selection.
//
//   CatalogueRow(12).ListText                  // u"公历日期转成农历"
//   QuickSearch(-1, u"农")                      // 12
//   QuickSearch(12, u"农历")                    // 13: the search starts after the selection
//   QuickSearch(12, u"身份证")                  // 42
//   QuickSearch(kCatalogueSize - 1, u"农")      // -1: it never wraps around
#include <cstdint>
#include <string_view>

#include "app/Rows.h"

namespace datecalc {

using TCatalogueRow = TRow;

inline constexpr std::int32_t kCatalogueSize = kRowCount;
inline constexpr std::u16string_view kSearchPrompt = u"快捷搜索功能";

const TCatalogueRow& CatalogueRow(std::int32_t index);  // index in [0, kCatalogueSize)
bool IsCatalogueIndex(std::int32_t index) noexcept;
// The index of the first row after `selected` whose list text contains `text`, or -1.
std::int32_t QuickSearch(std::int32_t selected, std::u16string_view text) noexcept;
// The row whose list text is exactly `text`, or -1.
std::int32_t FindCatalogueRow(std::u16string_view text) noexcept;

}  // namespace datecalc
