#include "app/Catalogue.h"

#include <array>

namespace datecalc {
namespace {

// The help texts, numbered from 1 as the catalogue refers to them (index 0 unused).
constexpr std::u16string_view kHelpTexts[1 + 15] = {
    u"",
    u"直接点击“计算”",
    u"参数一为第一个日期和时间，参数二为第二个日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239",
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。参数二为要加减的数量。",
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。也可以“:”以后的时间不输入。可以批量输入日期，一行一个日期。",
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。可以批量输入日期，一行一个日期。",
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239,时间可以不输入。参数二为星期几用数字表示如 1,星期天为0",
    u"参数一为末次月经日期，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，如20200213。",
    u"参数一为上次月经第一天日期，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，如20200213。参数二为正常的月经周期一般为28",
    u"参数一为出生日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。",
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。可以多个日期查询，一行一个日期。",
    u"参数一为年份如2020",
    u"参数一为属相名如：龙",
    u"参数一为农历出生日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。",
    u"参数一为日期和时间，可以手工输入格式为：年月日:时分秒，除年为4位数字，其他均占2位数字，中间的“:”用英文输入法输入。例20190112:231239。参数二为工作日数如10。注意只考虑通常的周六、周日，不考虑小长假。",
    u"参数一为身份证号，可以多个，一行一个身份证号。",
};

// One row per calculation, in list order: list text, help text number.
struct TRowSource {
    std::u16string_view ListText;
    int Help;  // [1, 15]
};
constexpr TRowSource kRows[kCatalogueSize] = {
    {u"计算开机多长时间", 1},  // 0
    {u"两个日期相差天数", 2},  // 1
    {u"两个日期相差时数", 2},  // 2
    {u"两个日期相差分数", 2},  // 3
    {u"两个日期相差秒数", 2},  // 4
    {u"计算日期加减天数", 3},  // 5
    {u"计算日期加减时数", 3},  // 6
    {u"计算日期加减分数", 3},  // 7
    {u"计算日期加减秒数", 3},  // 8
    {u"计算日期是星期几", 4},  // 9
    {u"出生年月日算年龄", 4},  // 10
    {u"出生年月日算星座", 4},  // 11
    {u"公历日期转成农历", 4},  // 12
    {u"农历日期转成公历", 4},  // 13
    {u"日期转换汉字日期", 4},  // 14
    {u"一年过去了多少天", 4},  // 15
    {u"一年还余下多少天", 4},  // 16
    {u"本月还余下多少天", 4},  // 17
    {u"出生年月计算属相", 4},  // 18
    {u"日期计算十二节气", 4},  // 19
    {u"日期计算天干地支", 4},  // 20
    {u"时间计算天干地支", 5},  // 21
    {u"两个日期间隔星期", 2},  // 22
    {u"某年所有的星期几", 6},  // 23
    {u"某月所有的星期几", 6},  // 24
    {u"推算宝宝的预产期", 7},  // 25
    {u"推算女性的月经期", 8},  // 26
    {u"到今天活了的时间", 9},  // 27
    {u"日期时间转为Unix", 10},  // 28
    {u"日期是该月第几周", 10},  // 29
    {u"计算某年的母亲节", 11},  // 30
    {u"计算某年的父亲节", 11},  // 31
    {u"前后一百年同属相", 12},  // 32
    {u"一百岁中公历生日", 13},  // 33
    {u"指定年份大年初一", 11},  // 34
    {u"指定年份正月十五", 11},  // 35
    {u"指定年份的清明节", 11},  // 36
    {u"指定年份的七夕节", 11},  // 37
    {u"指定年份的中秋节", 11},  // 38
    {u"指定年份的重阳节", 11},  // 39
    {u"指定年份的端午节", 11},  // 40
    {u"多少个工作后日期", 14},  // 41
    {u"身份证推出生日期", 15},  // 42
};

constexpr std::array<TCatalogueRow, kCatalogueSize> BuildCatalogue() {
    std::array<TCatalogueRow, kCatalogueSize> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {kRows[i].ListText, kHelpTexts[kRows[i].Help]};
    return rows;
}
constexpr std::array<TCatalogueRow, kCatalogueSize> kCatalogue = BuildCatalogue();
static_assert(kCatalogue[kPeriodRow].ListText == u"推算女性的月经期");

}  // namespace

bool IsCatalogueIndex(std::int32_t index) noexcept { return index >= 0 && index < kCatalogueSize; }

const TCatalogueRow& CatalogueRow(std::int32_t index) { return kCatalogue.at(static_cast<std::size_t>(index)); }

std::int32_t QuickSearch(std::int32_t selected, std::u16string_view text) noexcept {
    if (text.empty()) return -1;
    const std::int32_t from = IsCatalogueIndex(selected) ? selected + 1 : 0;
    for (std::int32_t i = from; i < kCatalogueSize; ++i) {
        if (kCatalogue[static_cast<std::size_t>(i)].ListText.find(text) != std::u16string_view::npos) return i;
    }
    return -1;
}

std::int32_t FindCatalogueRow(std::u16string_view text) noexcept {
    for (std::int32_t i = 0; i < kCatalogueSize; ++i) {
        if (kCatalogue[static_cast<std::size_t>(i)].ListText == text) return i;
    }
    return -1;
}

}  // namespace datecalc
