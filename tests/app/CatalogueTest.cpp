#include <gtest/gtest.h>

#include "app/Catalogue.h"

namespace datecalc {
namespace {

TEST(Catalogue, HoldsTheRowsInListOrderWithTheirHelpTexts) {
    EXPECT_EQ(CatalogueRow(0).ListText, u"计算开机多长时间");
    EXPECT_EQ(CatalogueRow(0).HelpText, u"直接点击“计算”");
    EXPECT_EQ(CatalogueRow(22).HelpText, CatalogueRow(1).HelpText);
    EXPECT_EQ(CatalogueRow(28).ListText, u"日期时间转为Unix");
    EXPECT_EQ(CatalogueRow(42).ListText, u"身份证推出生日期");
    EXPECT_EQ(CatalogueRow(kPeriodRow).ListText, u"推算女性的月经期");
    EXPECT_TRUE(CatalogueRow(23).HelpText.ends_with(u"参数二为星期几用数字表示如 1,星期天为0"));
    for (std::int32_t i = 0; i < kCatalogueSize; ++i) {
        EXPECT_FALSE(CatalogueRow(i).HelpText.empty()) << i;
        EXPECT_EQ(FindCatalogueRow(CatalogueRow(i).ListText), i);  // list texts are unique
    }
    EXPECT_EQ(FindCatalogueRow(u"公历日期"), -1);
}

struct TSearchCase {
    std::int32_t Selected;
    std::u16string_view Text;
    std::int32_t Found;
};
const TSearchCase kSearches[] = {
    {-1, u"农", 12},
    {12, u"农历", 13},  // starts after the selection
    {13, u"农历", 47},  // starts after the selection: 指定年份农历月表
    {49, u"农历", 51},  // 指定月份农历月历
    {51, u"农历", -1},  // never wraps around
    {42, u"农", 47},
    {-1, u"快捷搜索功能", -1},
    {-1, u"", -1},
    {-1, u"月经", 26},
    {-1, u"unix", -1},  // exact, case-sensitive
    {-1, u"Unix", 28},
    {5, u"计算", 6},
};

TEST(QuickSearch, FindsTheNextRowContainingTheText) {
    for (const auto& c : kSearches) {
        EXPECT_EQ(QuickSearch(c.Selected, c.Text), c.Found) << c.Selected;
    }
}

}  // namespace
}  // namespace datecalc
