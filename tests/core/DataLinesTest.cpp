// The lines of a data file: where they begin and end, and the failures that name the file and line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataLines.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> out;
    TDataLines lines(text, "f.txt");
    while (lines.Next()) {
        EXPECT_EQ(lines.Number(), static_cast<std::int32_t>(out.size()) + 1);
        EXPECT_EQ(Utf16ToUtf8(lines.Text()), lines.Raw());
        out.emplace_back(lines.Raw());
    }
    return out;
}

std::string FailureOf(std::string_view text) {
    try {
        LinesOf(text);
    } catch (const TFailure& failure) {
        return Utf16ToUtf8(failure.Message());
    }
    return "no failure";
}

TEST(DataLines, SplitsAtLineEndsAndDropsTheByteOrderMark) {
    using L = std::vector<std::string>;
    EXPECT_EQ(LinesOf(""), L{});
    EXPECT_EQ(LinesOf("\n"), L{""});
    EXPECT_EQ(LinesOf("a\nb"), (L{"a", "b"}));                 // a last line without "\n"
    EXPECT_EQ(LinesOf("a\r\n\r\nb\r\n"), (L{"a", "", "b"}));  // CRLF, an empty line
    EXPECT_EQ(LinesOf("\xEF\xBB\xBF# 年号\n"), L{"# 年号"});    // the mark at the start only
    EXPECT_EQ(LinesOf("a\r\rb"), L{"a\r\rb"});                 // a lone CR is no line end
}

TEST(DataLines, RefusesBadTextNamingFileAndLine) {
    EXPECT_EQ(FailureOf("ok\n\xC3(\n"), "f.txt:2: 不是有效的UTF-8文本");
    EXPECT_EQ(FailureOf(std::string_view("ok\na\0b\n", 7)), "f.txt:2: 含有空字符");
    EXPECT_EQ(FailureOf("\xEF\xBB\xBF\xEF\xBB\xBF\n"), "no failure") << "a second mark is text (U+FEFF)";
    try {
        TDataLines lines("x\ny", "g.txt");
        lines.Next();
        lines.Next();
        lines.Fail(u"无法识别的行");
        ADD_FAILURE();
    } catch (const TFailure& failure) {
        EXPECT_EQ(Utf16ToUtf8(failure.Message()), "g.txt:2: 无法识别的行");
    }
}

}  // namespace
}  // namespace datecalc
