#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/LineList.h"
#include "app/ResultArea.h"
#include "core/Text.h"

namespace datecalc {
namespace {

std::vector<TText> AllLines(TTextLines& lines) {
    std::vector<TText> out;
    for (std::int64_t i = 0; lines.HasLine(i); ++i) out.emplace_back(lines.Line(i));
    return out;
}

struct TSplitCase {
    std::u16string_view Text;
    std::vector<TText> Lines;
};

TEST(TextLines, SplitAtEveryKindOfLineBreakAndDropAnEmptyLastLine) {
    const TSplitCase cases[] = {
        {u"", {}},
        {u"a", {u"a"}},
        {u"a\n", {u"a"}},
        {u"a\r\n", {u"a"}},
        {u"a\n\n", {u"a", u""}},
        {u"\n", {u""}},
        {u"a\rb\r\nc\nd", {u"a", u"b", u"c", u"d"}},
        {u"a\n\nb", {u"a", u"", u"b"}},
        {u"a\r\rb", {u"a", u"", u"b"}},
    };
    for (const auto& c : cases) {
        TTextLines lines{TText(c.Text)};
        EXPECT_EQ(AllLines(lines), c.Lines) << Utf16ToUtf8(c.Text);
    }
}

TEST(TextLines, ReadsEmptyTextPastTheEndAndGoingBack) {
    TTextLines lines(u"x\ny\n");
    EXPECT_EQ(lines.Line(1), u"y");
    EXPECT_EQ(lines.Line(5), u"");
    EXPECT_EQ(lines.Line(-1), u"");
    EXPECT_EQ(lines.Line(0), u"x");
    EXPECT_FALSE(lines.HasLine(2));
}

TEST(ResultArea, AddsLinesAfterAnEndingBreakOrBeforeTheLine) {
    TResultArea area;
    area.AddLine(u"a");
    EXPECT_EQ(area.Text(), u"a\n");
    area.AddLine(u"b");
    EXPECT_EQ(area.Text(), u"a\nb\n");
    area.SetText(u"输入格式有误");
    EXPECT_EQ(area.Text(), u"输入格式有误");
    area.AddLine(u"c");
    EXPECT_EQ(area.Text(), u"输入格式有误\nc");
    area.AddLine(u"d");
    EXPECT_EQ(area.Text(), u"输入格式有误\nc\nd");
    area.AddLine(u"");
    EXPECT_EQ(area.Text(), u"输入格式有误\nc\nd\n");
    area.Clear();
    area.AddLine(u"");
    EXPECT_EQ(area.Text(), u"\n");
}

TEST(ResultArea, AddsABlockOfLinesAsLineAfterLine) {
    for (const std::u16string_view before : {u"", u"m", u"m\n"}) {
        TResultArea oneByOne;
        TResultArea block;
        oneByOne.SetText(before);
        block.SetText(before);
        for (const std::u16string_view line : {u"a", u"bc", u"d"}) oneByOne.AddLine(line);
        block.AddLines(u"a\nbc\n");
        block.AddLines(u"");
        block.AddLines(u"d\n");
        EXPECT_EQ(block.Text(), oneByOne.Text()) << Utf16ToUtf8(before);
    }
}

TEST(ResultArea, BuildsALineInPlaceByTheSameRule) {
    TResultArea area;
    area.BeginLine().append(u"x");
    area.EndLine();
    area.SetText(u"m");
    area.BeginLine().append(u"y");
    area.EndLine();
    EXPECT_EQ(area.Text(), u"m\ny");
}

TEST(ResultArea, StreamingGivesTheSameTextAsHoldingIt) {
    TResultArea held;
    TResultArea streamed;
    std::u16string sent;
    streamed.StreamTo([&sent](std::u16string_view part) { sent.append(part); }, 1);
    for (TResultArea* area : {&held, &streamed}) {
        area->SetText(u"输入格式有误");
        area->AddLine(u"a");
        area->AddLine(u"");
        area->AddLine(u"b");
        area->BeginLine().append(u"c");
        area->EndLine();
    }
    streamed.Flush();
    EXPECT_EQ(sent, held.Text());
    EXPECT_TRUE(streamed.Text().empty());
    EXPECT_FALSE(streamed.IsEmpty());
    EXPECT_THROW(streamed.SetText(u"late"), std::logic_error);
    EXPECT_THROW(streamed.Clear(), std::logic_error);
}

TEST(ResultArea, StreamsOnlyPastTheThresholdAndAtTheEndOfALine) {
    TResultArea area;
    std::vector<std::u16string> parts;
    area.StreamTo([&parts](std::u16string_view part) { parts.emplace_back(part); }, 4);
    area.AddLine(u"ab");
    EXPECT_TRUE(parts.empty());
    area.AddLine(u"cd");
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], u"ab\ncd\n");
}

}  // namespace
}  // namespace datecalc
