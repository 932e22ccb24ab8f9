// The command line fed what scripts and pipes can produce: bytes that are not UTF-8, NULs, full-width
// digits, counts at the ends of 32 bits, a 20 MB line and a million lines on standard input. Each
// bad byte reads as U+FFFD (written back as EF BF BD), so its line is refused like any other
// malformed line; the exit status is 0 or 1 and the output is exact.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "cli/CommandLine.h"
#include "tests/support/CliRun.h"

namespace datecalc {
namespace {

using namespace std::literals;

constexpr std::string_view kFffd = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

using TRun = TCliRun;

struct TCase {
    std::string_view Name;
    std::vector<std::string_view> Args;
    std::string_view Input;
    std::string Out;
    std::string_view Err;
    int Status;
};

std::string Bad(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += kFffd;
    return s;
}

void ExpectRuns(const std::vector<TCase>& cases) {
    for (const auto& c : cases) {
        const TRun r = RunCli(c.Args, c.Input);
        EXPECT_EQ(r.Out, c.Out) << c.Name;
        EXPECT_EQ(r.Err, c.Err) << c.Name;
        EXPECT_EQ(r.Status, c.Status) << c.Name;
    }
}

TEST(HostileStdin, BytesThatAreNotUtf8ReadAsReplacementCharacters) {
    ExpectRuns({
        {"a bad byte inside the date", {"9", "-"}, "2020\xFF" "0101\n20200102\n",
         "2020" + Bad(1) + "0101\t输入格式有误\n星期四\n", "", kExitFailed},
        {"a bad byte as the separator is not examined", {"28", "-"}, "20200101\xFF" "120000\n",
         "2020-01-01\t1577880000\n", "", kExitOk},
        {"an overlong encoding of a digit is two bad bytes", {"9", "-"}, "2020\xC0\xB0" "101",
         "2020" + Bad(2) + "101\t输入格式有误\n", "", kExitFailed},
        {"an encoded surrogate is three bad bytes and shifts the time", {"28", "-"}, "20200101\xED\xA0\x80" "120000",
         "20200101" + Bad(3) + "120000\t输入格式有误\n", "", kExitFailed},
        {"a sequence cut short at the end of the input", {"9", "-"}, "20200101\xE5\x86", "星期三\n", "", kExitOk},
        {"a sequence cut short before a line break", {"9", "-"}, "2020\xE5\x86\n20200102",
         "2020" + Bad(2) + "\t输入格式有误\n星期四\n", "", kExitFailed},
        {"bytes that never start a character", {"25", "-"}, "\x80\xFE\xFF", "输入格式有误\n", "", kExitFailed},
        {"a bad byte in a count", {"5", "20200101", "-"}, "1\xFF", "",
         "''1" + std::string(kFffd) + "'' is not a valid integer value\n", kExitFailed},
        {"ID numbers with bad bytes outside the date", {"42", "-"}, "\xFF" "10101199003151234\n\xFF\xFF\n",
         Bad(1) + "10101199003151234\t1990-03-15\n", "", kExitOk},
        {"nothing but bad bytes as ID numbers", {"42", "-"}, "\xFF\xFE\n\xFD", "", "", kExitOk},
        {"an animal name cut short", {"32", "-"}, "\xE9\xBE", "", "", kExitOk},
        {"a bad byte in a parameter given as an argument", {"9", "2020\xFF" "0101"}, "",
         "2020" + Bad(1) + "0101\t输入格式有误\n", "", kExitFailed},
    });
}

TEST(HostileStdin, NulsAndFullWidthDigitsAreCharactersLikeAnyOther) {
    ExpectRuns({
        {"NUL inside the date", {"9", "-"}, "2020\0" "0101\n"sv, "2020\0" "0101\t输入格式有误\n"s, "", kExitFailed},
        {"NUL as the separator", {"8", "-", "1"}, "20200101\0" "235959"sv, "2020-01-02 00:00:00\n", "", kExitOk},
        {"full-width digits in a date", {"9", "-"}, "２０２００１０１\n", "２０２００１０１\t输入格式有误\n", "",
         kExitFailed},
        {"a full-width count", {"5", "20200101", "-"}, "１", "", "''１'' is not a valid integer value\n",
         kExitFailed},
        {"a full-width year", {"34", "-"}, "２０２４", "", "''２０２４'' is not a valid integer value\n", kExitFailed},
    });
}

TEST(HostileStdin, CountsAndClocksAtTheirLimits) {
    ExpectRuns({
        {"a count of 2^31", {"5", "20200101", "-"}, "2147483648\n", "",
         "''2147483648'' is not a valid integer value\n", kExitFailed},
        {"a count of -2^31 seconds", {"8", "20200101", "-"}, "-2147483648\n", "1951-12-13 20:45:52\n", "", kExitOk},
        {"a count past the last day", {"5", "99991231", "-"}, "1", "", "Invalid argument to date encode\n",
         kExitFailed},
        {"the clock on the last second, a birth on the first day", {"--now", "99991231:235959", "27", "00010101"}, "",
         "已经在这个世界生活了3652058天\n已经在这个世界生活了87649416.00小时\n"
         "已经在这个世界生活了5258964959.98分钟\n已经在这个世界生活了315537897599.00秒钟\n",
         "", kExitOk},
        {"an uptime of nineteen digits", {"--uptime-ms", "9999999999999999999", "0"}, "", "2777777777777:46:39\n", "",
         kExitOk},
    });
}

TEST(HostileStdin, IndicesOutsideTheListAreUsageErrorsAndMinusOneReadsNothing) {
    const std::string pastTheEnd = std::to_string(kCatalogueSize);
    for (const std::string_view calc : {std::string_view(pastTheEnd), "2147483648"sv, "-2147483649"sv, "４３"sv, "\xFF"sv, "-2"sv}) {
        const TRun r = RunCli({calc, "-"}, "20200101\n");
        EXPECT_EQ(r.Status, kExitUsage) << calc;
        EXPECT_EQ(r.Out, "") << calc;
        EXPECT_NE(r.Err.find("; see datecalc-cli --help\n"), std::string::npos) << calc;
    }
    const TRun none = RunCli({"-1", "-"}, "\xFF\xFE junk\n");
    EXPECT_EQ(none.Status, kExitOk);
    EXPECT_EQ(none.Out, "");
    EXPECT_EQ(none.Err, "");
    EXPECT_EQ(RunCli({"--uptime-ms", "18446744073709551616", "0"}).Status, kExitUsage);
}

TEST(HostileStdin, ATwentyMegabyteLineOfBadBytesIsEchoedAndRefused) {
    const std::size_t size = 20u << 20;
    const TRun r = RunCli({"9", "-"}, std::string(size, '\xFF'));
    EXPECT_EQ(r.Status, kExitFailed);
    EXPECT_EQ(r.Err, "");
    const std::string tail = "\t输入格式有误\n";
    ASSERT_EQ(r.Out.size(), size * kFffd.size() + tail.size());
    EXPECT_TRUE(r.Out.ends_with(tail));
    EXPECT_EQ(r.Out.find_first_not_of(kFffd), size * kFffd.size());  // nothing but U+FFFD before the tab
}

// A line longer than the 1 MiB head is echoed whole, streamed after its head: a character cut short
// at its very end still reads as its two bad bytes, U+FFFD each, and the next line is answered.
TEST(HostileStdin, ASequenceCutShortAtTheEndOfALongLineGivesItsReplacementCharacters) {
    for (const std::size_t size : {std::size_t{1} << 20, (std::size_t{3} << 20) + 5}) {
        const TRun r = RunCli({"9", "-"}, std::string(size, 'x') + "\xE5\x86\n20200102\n");
        EXPECT_EQ(r.Status, kExitFailed);
        EXPECT_EQ(r.Out, std::string(size, 'x') + Bad(2) + "\t输入格式有误\n星期四\n") << size;
    }
}

TEST(HostileStdin, ATwentyMegabyteLineAfterADateIsIgnored) {
    const TRun r = RunCli({"9", "-"}, "20200101:000000" + std::string(20u << 20, '\xFF'));
    EXPECT_EQ(r.Status, kExitOk);
    EXPECT_EQ(r.Out, "星期三\n");
}

TEST(HostileStdin, AMillionLinesWithBadBytes) {
    std::string input;
    std::string expected;
    for (int i = 0; i < 500'000; ++i) {
        input += "2020\xFF" "0101\n20201231\r\n";
        expected += "2020" + Bad(1) + "0101\t输入格式有误\n2020-12-31\t366天\n";
    }
    const TRun r = RunCli({"15", "-"}, input);
    EXPECT_EQ(r.Status, kExitFailed);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Out.size(), expected.size());
    EXPECT_TRUE(r.Out == expected);

    const TRun ids = RunCli({"42", "-"}, std::string(1'000'000, '\n') + "\xFF\n");
    EXPECT_EQ(ids.Status, kExitOk);
    EXPECT_EQ(ids.Out, "");
}

}  // namespace
}  // namespace datecalc
