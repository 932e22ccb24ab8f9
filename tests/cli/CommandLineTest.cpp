#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "cli/CommandLine.h"
#include "tests/support/CliRun.h"
#include "cli/StreamLines.h"
#include "core/Random.h"

namespace datecalc {
namespace {

using TRun = TCliRun;

const std::string kOneAfterTheLastRowText = std::to_string(kCatalogueSize);
const std::string_view kOneAfterTheLastRow = kOneAfterTheLastRowText;

TEST(CommandLine, RefusesBadUsageWithStatusTwo) {
    const std::vector<std::vector<std::string_view>> bad = {
        {},
        {kOneAfterTheLastRow},
        {"-2"},
        {"不存在的功能"},
        {"--bogus", "0"},
        {"--now"},
        {"--now", "20201301", "0"},
        {"--uptime-ms", "12x", "0"},
        {"12", "-", "-"},
        {"12", "a", "b", "c"},
    };
    for (const auto& args : bad) {
        const TRun r = RunCli(args);
        EXPECT_EQ(r.Status, kExitUsage) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(r.Out.empty());
        EXPECT_NE(r.Err.find("; see datecalc-cli --help\n"), std::string::npos);
        // One line: what is wrong and where the usage is, not the usage itself.
        EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << r.Err;
        EXPECT_EQ(r.Err.rfind("datecalc-cli: ", 0), 0u) << r.Err;
    }
}

// Notes beside an answer begin, like every line on standard error, with the program's name: the
// note of row 49 for a day of 1900, whose lunar months are those issued then.
TEST(CommandLine, NotesOnStandardErrorBeginWithTheProgramsName) {
    const TRun r = RunCli({"49", "19000101"});
    EXPECT_EQ(r.Status, kExitOk);
    ASSERT_FALSE(r.Err.empty());
    for (std::size_t at = 0; at < r.Err.size(); at = r.Err.find('\n', at) + 1) {
        EXPECT_EQ(r.Err.compare(at, 14, "datecalc-cli: "), 0) << r.Err;
    }
}

TEST(CommandLine, NothingSelectedPrintsNothing) {
    const TRun r = RunCli({"-1", "20200101"});
    EXPECT_EQ(r.Status, kExitOk);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "");
}

TEST(CommandLine, ListsEveryRowWithItsHelpText) {
    const TRun r = RunCli({"--list"});
    EXPECT_EQ(r.Status, kExitOk);
    std::size_t lines = 0;
    for (const char c : r.Out) lines += c == '\n';
    EXPECT_EQ(lines, static_cast<std::size_t>(kCatalogueSize));
    EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')), "0\t计算开机多长时间\t直接点击“计算”");
    EXPECT_NE(r.Out.find("\n42\t身份证推出生日期\t参数一为身份证号"), std::string::npos);
}

TEST(CommandLine, AnswersByIndexOrByListTextWithAFixedUptime) {
    for (const std::string_view calc : {"0", "计算开机多长时间"}) {
        const TRun r = RunCli({"--uptime-ms", "90061000", calc});
        EXPECT_EQ(r.Status, kExitOk);
        EXPECT_EQ(r.Out, "25:01:01\n");
    }
}

TEST(CommandLine, HelpGoesToStandardOutput) {
    const TRun r = RunCli({"--help"});
    EXPECT_EQ(r.Status, kExitOk);
    EXPECT_NE(r.Out.find("--list"), std::string::npos);
}

TEST(CommandLine, AFailurePrintsTheResultAreaAndTheMessageWithStatusOne) {
    const TRun empty = RunCli({"34"});
    EXPECT_EQ(empty.Status, kExitFailed);
    EXPECT_EQ(empty.Out, "");
    EXPECT_EQ(empty.Err, "'''' is not a valid integer value\n");

    const TRun qingming = RunCli({"36", "0000"});
    EXPECT_EQ(qingming.Status, kExitFailed);
    EXPECT_EQ(qingming.Err, "Invalid argument to date encode\n");
}

TEST(CommandLine, AnAnswerReportingBadInputGivesStatusOne) {
    const TRun r = RunCli({"12", "20200523\nabc"});
    EXPECT_EQ(r.Status, kExitFailed);
    EXPECT_EQ(r.Out, "2020-05-23\t二零二零年闰四初一\nabc\t输入格式有误\n");
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(RunCli({"1", "20200101", ""}).Out, "输入格式有误\n");
}

TEST(CommandLine, ReadsAParameterFromStandardInput) {
    const TRun one = RunCli({"公历日期转成农历", "-"}, "20200523\r\n20000101\n");
    EXPECT_EQ(one.Status, kExitOk);
    EXPECT_EQ(one.Out, "2020-05-23\t二零二零年闰四初一\n2000-01-01\t一九九九年冬月廿五\n");
    const TRun two = RunCli({"5", "20200301", "-"}, "-1\n");
    EXPECT_EQ(two.Out, "2020-02-29\n");
    const TRun fixed = RunCli({"--now", "20200615:080000", "32", "-"}, "蛇");
    EXPECT_EQ(fixed.Out.substr(0, fixed.Out.find('\n')), "1929年");
}

// The exit status follows what the press reports, not words found in the answer.
TEST(CommandLine, ExitStatusFollowsThePressOutcome) {
    const struct {
        std::vector<std::string_view> Args;
        int Status;
        std::string_view Out;
    } cases[] = {
        {{"42", "输入格式有误199001011234"}, kExitOk, "输入格式有误199001011234\t1990-01-01\n"},
        {{"12", "abc"}, kExitFailed, "abc\t输入格式有误\n"},
        {{"1", "20200101", "x"}, kExitFailed, "输入格式有误\n"},
        {{"8", "20200101", "ten"}, kExitFailed, ""},
    };
    for (const auto& c : cases) {
        const TRun r = RunCli(c.Args);
        EXPECT_EQ(r.Status, c.Status) << c.Args[0];
        EXPECT_EQ(r.Out, c.Out) << c.Args[0];
    }
}

TEST(CommandLine, StreamsAMillionLineBatch) {
    std::string input;
    for (int i = 0; i < 1'000'000; ++i) input += (i % 2 == 0) ? "20200101\n" : "20200102\n";
    const TRun r = RunCli({"9", "-"}, input);
    EXPECT_EQ(r.Status, kExitOk);
    EXPECT_EQ(r.Out.size(), 1'000'000u * std::string("星期三\n").size());
    EXPECT_EQ(r.Out.substr(r.Out.size() - 20), "星期三\n星期四\n");
}

struct TStreamCase {
    std::string_view Input;
    std::vector<std::u16string> Lines;
};

TEST(StreamLines, SplitLikeTheTextListsAndReplaceBadBytes) {
    const TStreamCase cases[] = {
        {"", {}},
        {"a", {u"a"}},
        {"a\n", {u"a"}},
        {"a\r\n\r\nb", {u"a", u"", u"b"}},
        {"a\rb\r", {u"a", u"b"}},
        {"\xE5\x86\x9C\xFF\n\n", {u"农\uFFFD", u""}},
        {std::string_view("x\0y", 3), {std::u16string{u'x', u'\0', u'y'}}},
    };
    for (const auto& c : cases) {
        std::FILE* f = std::tmpfile();
        if (!c.Input.empty()) std::fwrite(c.Input.data(), 1, c.Input.size(), f);
        std::rewind(f);
        TStreamLines lines(fileno(f));
        std::vector<std::u16string> got;
        for (std::int64_t i = 0; lines.HasLine(i); ++i) got.emplace_back(lines.Line(i));
        EXPECT_EQ(got, c.Lines) << c.Input;
        EXPECT_EQ(lines.Line(0), c.Lines.empty() ? u"" : c.Lines[0]);  // line 0 can be read again
        std::fclose(f);
    }
}

TEST(StreamLines, ReadsLinesLongerThanOneChunk) {
    const std::string longLine(200'000, '7');
    std::FILE* f = std::tmpfile();
    const std::string input = longLine + "\r\n" + longLine;
    std::fwrite(input.data(), 1, input.size(), f);
    std::rewind(f);
    TStreamLines lines(fileno(f));
    EXPECT_EQ(lines.Line(0).size(), 200'000u);
    EXPECT_EQ(lines.Line(1).size(), 200'000u);
    EXPECT_FALSE(lines.HasLine(2));
    std::fclose(f);
}

// The input is read 64 KiB at a time: a CR ending one read and its LF starting the next are one
// line break, whichever side of the boundary the line ends on and however long a head is kept.
TEST(StreamLines, ACrLfPairSplitAcrossTheReadBoundaryIsOneLineBreak) {
    constexpr std::size_t kReadBytes = std::size_t{1} << 16;
    for (const std::size_t length : {kReadBytes - 2, kReadBytes - 1, kReadBytes}) {
        for (const std::size_t headBytes : {std::size_t{5}, TStreamLines::kHeadBytes}) {
            SCOPED_TRACE(length);
            SCOPED_TRACE(headBytes);
            const std::string input = std::string(length, '7') + "\r\n20200523\r\n";
            std::FILE* f = std::tmpfile();
            ASSERT_EQ(std::fwrite(input.data(), 1, input.size(), f), input.size());
            std::rewind(f);
            TStreamLines lines(fileno(f), headBytes);
            TLineHead head;
            ASSERT_TRUE(lines.ReadHead(0, head));
            EXPECT_EQ(head.Cut, headBytes < length);
            ASSERT_TRUE(lines.ReadHead(1, head));
            EXPECT_EQ(head.Text, std::u16string_view(u"20200523").substr(0, headBytes)) << "no empty line between CR and LF";
            EXPECT_FALSE(lines.HasLine(2));
            std::fclose(f);
        }
    }
}

// Random bytes across many read chunks, read the way a batch reads them (ReadHead, line 0 again
// now and then), give the lines the text lists give for the same text; with a small head, a cut
// line gives the start of that line, from no more than the head's bytes.
TEST(StreamLines, ReadHeadGivesTheLinesOfTheTextOverRandomBytes) {
    const std::string_view pieces[] = {"20200523", "1", "\n", "\r", "\r\n", "\t", " ", "-", "农历", "é", "😀",
                                       "\xFF", "\xE5\x86", "\x80", std::string_view("\0", 1)};
    TRandom r(20);
    std::string input = "x";  // no byte-order mark at the start, which only the stream drops
    while (input.size() < 300'000) {
        const std::int32_t pick = r.RandomBelow(static_cast<std::int32_t>(std::size(pieces)) + 4);
        if (pick < static_cast<std::int32_t>(std::size(pieces))) {
            input += pieces[pick];
        } else if (r.RandomBelow(40) == 0) {
            input += std::string(static_cast<std::size_t>(r.RandomBelow(3000)), '7');  // longer than a head
        } else {
            input += "20200523\n";
        }
    }
    for (const std::size_t headBytes : {std::size_t{5}, std::size_t{17}, TStreamLines::kHeadBytes}) {
        std::FILE* f = std::tmpfile();
        ASSERT_EQ(std::fwrite(input.data(), 1, input.size(), f), input.size());
        std::rewind(f);
        TStreamLines lines(fileno(f), headBytes);
        TTextLines reference(Utf8ToUtf16(input));
        TLineHead head;
        std::int64_t i = 0;
        for (; lines.ReadHead(i, head); ++i) {
            ASSERT_TRUE(reference.HasLine(i)) << i;
            const std::u16string_view whole = reference.Line(i);
            ASSERT_LE(head.Text.size(), headBytes) << i;  // a byte gives one unit at most
            if (head.Cut) {
                ASSERT_TRUE(whole.starts_with(head.Text)) << i;
            } else {
                ASSERT_EQ(head.Text, whole) << i;
            }
            if (i % 1000 == 999) {
                ASSERT_EQ(lines.Head(0).Text.substr(0, 1), u"x");
            }
        }
        EXPECT_FALSE(reference.HasLine(i));
        EXPECT_GT(i, 5'000);  // lines read, most of them the quick way
        std::fclose(f);
    }
}

}  // namespace
}  // namespace datecalc
