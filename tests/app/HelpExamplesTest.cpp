// Every example a help text of rows 43 and after gives, typed as it stands, is answered by its row:
// a newcomer's first try never meets 输入格式有误. The table names each example; a check that every
// number-like example after 如 or 例 in the help texts is in the table keeps it complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Rows.h"
#include "core/Utf.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

struct TExample {
    std::int32_t Row;
    std::u16string_view Param1;
    std::u16string_view Param2;
};
// Layout: {row, parameter one, parameter two}, as the help text of the row shows them.
const TExample kExamples[] = {
    {43, u"20260930", u"10"},
    {44, u"20261001", u"20261010"},
    {45, u"2026", u""},
    {46, u"2026", u""},
    {47, u"2023", u""},
    {48, u"20200401", u""},
    {48, u"2020闰0401", u""},
    {49, u"20250129", u""},
    {50, u"20240204:162700", u""},
    {50, u"20240204:162700", u"87.6"},
    {51, u"202005", u""},
    {52, u"19960229", u""},
    {52, u"儒略16421225", u""},
    {52, u"农历19600815", u""},
    {52, u"农历1990闰0501", u""},
    {53, u"2026", u""},
    {54, u"2026", u""},
    {55, u"2026", u""},
    {56, u"崇祯三年四月初三", u""},
    {56, u"唐贞观四年三月丙子", u""},
    {57, u"16300514", u""},
    {57, u"儒略02370413", u""},
    {57, u"公元前221-12-01", u""},
    {58, u"20240918", u""},
    {59, u"202705", u"嫁娶"},
    {59, u"20270501", u"嫁娶"},
};

constexpr bool IsExampleCharacter(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u':' || c == u'.' || c == u'-' || c == u'闰' || c == u'农' ||
           c == u'历' || c == u'儒' || c == u'略' || c == u'公' || c == u'元' || c == u'前';
}

// The texts right after 如 or 例 that hold a digit: "20260930", "2020闰0401", "87.6".
std::vector<std::u16string> NumberExamples(std::u16string_view help) {
    std::vector<std::u16string> found;
    for (std::size_t at = 0; at < help.size(); ++at) {
        if (help[at] != u'如' && help[at] != u'例') continue;
        std::size_t end = at + 1;
        while (end < help.size() && IsExampleCharacter(help[end])) ++end;
        std::u16string example(help.substr(at + 1, end - at - 1));
        while (!example.empty() && (example.back() == u'.' || example.back() == u'-')) example.pop_back();
        if (example.find_first_of(u"0123456789") != std::u16string::npos) found.push_back(example);
    }
    return found;
}

TEST(HelpExamples, EveryNumberExampleIsInTheTable) {
    for (std::int32_t row = 43; row < kRowCount; ++row) {
        for (const std::u16string& example : NumberExamples(kRows[row].HelpText)) {
            bool listed = false;
            for (const TExample& e : kExamples) listed |= e.Row == row && (e.Param1 == example || e.Param2 == example);
            EXPECT_TRUE(listed) << row << ": " << U8(example);
        }
    }
}

TEST(HelpExamples, EveryExampleIsAnswered) {
    for (const TExample& e : kExamples) {
        SCOPED_TRACE(std::to_string(e.Row) + " " + U8(e.Param1) + " " + U8(e.Param2));
        const std::u16string_view help = kRows[e.Row].HelpText;
        EXPECT_NE(help.find(e.Param1), std::u16string_view::npos);
        TTestPress press{TText(e.Param1), TText(e.Param2), MakeDate(2026, 12, 17)};
        press.Run(e.Row);
        EXPECT_EQ(press.Outcome.End, TPressEnd::Answered) << U8(press.Failure());
        EXPECT_FALSE(press.Outcome.RefusedInput) << U8(press.Text());
        EXPECT_FALSE(press.Text().empty());
    }
}

}  // namespace
}  // namespace datecalc
