// The command line as a Unix filter: every failed write or read is reported and ends the run with
// status 1, non-blocking pipes lose nothing, memory stays bounded whatever the length of a line on
// standard input, running out of memory is a message and never an abort, a byte-order mark is
// dropped, and options follow the usual conventions.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/CommandLine.h"
#include "tests/support/CliRun.h"

#if defined(__SANITIZE_ADDRESS__)
#define DATECALC_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DATECALC_ASAN 1
#endif
#endif

namespace datecalc {
namespace {

using TArgs = std::vector<std::string_view>;

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

std::FILE* FileWith(std::string_view text) {
    std::FILE* f = std::tmpfile();
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Runs with the given descriptors for standard input and output; standard error is captured.
TRun RunWith(const TArgs& args, int in, int out) {
    std::FILE* err = std::tmpfile();
    const int status = RunCommandLine(args, in, out, fileno(err));
    return {status, "", ReadBackAndClose(err)};
}

TRun RunCli(const TArgs& args, std::string_view input = {}) {
    std::FILE* in = FileWith(input);
    std::FILE* out = std::tmpfile();
    TRun r = RunWith(args, fileno(in), fileno(out));
    r.Out = ReadBackAndClose(out);
    std::fclose(in);
    return r;
}

// A descriptor number that is not open, and high enough not to be handed out again meanwhile.
int ClosedDescriptor() {
    const int fd = fcntl(STDIN_FILENO, F_DUPFD, 900);
    close(fd);
    return fd;
}

std::string Dates(int lines) {
    std::string s;
    for (int i = 0; i < lines; ++i) s += i % 2 == 0 ? "20200101\n" : "2020x102\n";
    return s;
}

TEST(UnixTool, AFailedWriteEndsTheRunWithItsReason) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const int closed = ClosedDescriptor();
    struct TCase {
        TArgs Args;
        int Out;
        std::string_view Err;
    };
    const TCase cases[] = {
        {{"12", "20200523"}, full, "datecalc-cli: write error: No space left on device\n"},
        {{"--list"}, full, "datecalc-cli: write error: No space left on device\n"},
        {{"--help"}, full, "datecalc-cli: write error: No space left on device\n"},
        {{"--version"}, closed, "datecalc-cli: write error: Bad file descriptor\n"},
        {{"12", "20200523"}, closed, "datecalc-cli: write error: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        std::FILE* in = FileWith("");
        const TRun r = RunWith(c.Args, fileno(in), c.Out);
        EXPECT_EQ(r.Status, kExitFailed) << c.Args[0];
        EXPECT_EQ(r.Err, c.Err) << c.Args[0];
        std::fclose(in);
    }
    close(full);
}

TEST(UnixTool, AReaderThatLeftStopsTheBatchAtOnce) {
    // With SIGPIPE ignored, as some shells and services run their children.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    close(p[0]);
    const std::string input = Dates(400'000);
    std::FILE* in = FileWith(input);
    const TRun r = RunWith({"9", "-"}, fileno(in), p[1]);
    EXPECT_EQ(r.Status, kExitFailed);
    EXPECT_EQ(r.Err, "datecalc-cli: write error: Broken pipe\n");
    EXPECT_LT(lseek(fileno(in), 0, SEEK_CUR), static_cast<off_t>(input.size()) / 2);  // stopped early
    std::fclose(in);
    close(p[1]);
    std::signal(SIGPIPE, previous);
}

TEST(UnixTool, AFailedReadEndsTheRunWithItsReason) {
    const int directory = open(".", O_RDONLY | O_DIRECTORY);
    const int writeOnly = open("/dev/null", O_WRONLY);
    ASSERT_GE(directory, 0);
    ASSERT_GE(writeOnly, 0);
    const int closed = ClosedDescriptor();
    struct TCase {
        int In;
        std::string_view Err;
    };
    const TCase cases[] = {
        {directory, "datecalc-cli: standard input: Is a directory\n"},
        {writeOnly, "datecalc-cli: standard input: Bad file descriptor\n"},
        {closed, "datecalc-cli: standard input: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        for (const TArgs& args : {TArgs{"12", "-"}, TArgs{"5", "20200101", "-"}}) {
            std::FILE* out = std::tmpfile();
            const TRun r = RunWith(args, c.In, fileno(out));
            EXPECT_EQ(r.Status, kExitFailed) << c.Err;
            EXPECT_EQ(r.Err, c.Err);
            EXPECT_EQ(ReadBackAndClose(out), "");
        }
    }
    close(directory);
    close(writeOnly);
}

void SetNonBlocking(int fd) { ASSERT_EQ(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK), 0); }

TEST(UnixTool, NonBlockingPipesWithSlowPeersLoseNothing) {
    // The writer pauses between small pieces, the first of them inside the byte-order mark; the
    // reader pauses between reads of a pipe the output overfills many times.
    const std::string input = "\xEF\xBB\xBF" + Dates(60'000);
    const TRun expected = RunCli({"15", "-"}, input);
    ASSERT_GT(expected.Out.size(), std::size_t{1} << 19);

    int in[2];
    int out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    SetNonBlocking(in[0]);
    SetNonBlocking(out[1]);
    std::thread writer([&] {
        std::size_t done = 0;
        for (std::size_t piece = 1; done < input.size(); piece = 4096) {
            const std::size_t n = std::min(piece, input.size() - done);
            ASSERT_EQ(write(in[1], input.data() + done, n), static_cast<ssize_t>(n));
            done += n;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        close(in[1]);
    });
    std::string got;
    std::thread reader([&] {
        char buf[8192];
        ssize_t n = 0;
        while ((n = read(out[0], buf, sizeof buf)) > 0) {
            got.append(buf, static_cast<std::size_t>(n));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    const TRun r = RunWith({"15", "-"}, in[0], out[1]);
    close(out[1]);
    writer.join();
    reader.join();
    close(in[0]);
    close(out[0]);
    EXPECT_EQ(r.Status, expected.Status);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(got.size(), expected.Out.size());
    EXPECT_TRUE(got == expected.Out);
}

// The virtual memory this process has mapped now, in bytes.
std::size_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Runs the command line in a child whose address space may grow by at most `room` bytes, with
// `head`, `lineBytes` bytes of `fill`, then `rest`, on standard input from a third process. Gives the exit
// status of the child (-signal when it was killed), its standard error, the count of output bytes
// equal to `fill` before the first other byte, and the output after them.
struct TLimitedRun {
    int Status;
    std::string Err;
    std::size_t FillBytes;
    std::string Tail;
};

TLimitedRun RunLimited(const TArgs& args, std::size_t room, std::string_view head, char fill, std::size_t lineBytes,
                       std::string_view rest) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {-1, "pipe", 0, ""};
    std::FILE* err = std::tmpfile();
    const pid_t feeder = fork();
    if (feeder == 0) {
        close(in[0]);
        close(out[0]);
        close(out[1]);
        if (write(in[1], head.data(), head.size()) != static_cast<ssize_t>(head.size())) _exit(1);
        const std::string block(1 << 16, fill);
        for (std::size_t left = lineBytes; left > 0;) {
            const std::size_t n = std::min(left, block.size());
            if (write(in[1], block.data(), n) != static_cast<ssize_t>(n)) _exit(1);
            left -= n;
        }
        _exit(write(in[1], rest.data(), rest.size()) == static_cast<ssize_t>(rest.size()) ? 0 : 1);
    }
    const pid_t runner = fork();
    if (runner == 0) {
        close(in[1]);
        close(out[0]);
        const rlimit limit{MappedBytes() + room, RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(99);
        _exit(RunCommandLine(args, in[0], out[1], fileno(err)));
    }
    close(in[0]);
    close(in[1]);
    close(out[1]);
    TLimitedRun r{0, "", 0, ""};
    bool inFill = true;
    char buf[1 << 16];
    ssize_t n = 0;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        for (ssize_t k = 0; k < n; ++k) {
            if (inFill && buf[k] == fill) {
                ++r.FillBytes;
            } else {
                inFill = false;
                if (r.Tail.size() < 4096) r.Tail.push_back(buf[k]);
            }
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(feeder, &status, 0);
    waitpid(runner, &status, 0);
    r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    r.Err = ReadBackAndClose(err);
    return r;
}

TEST(UnixTool, ALineOfAnyLengthOnStandardInputNeedsBoundedMemory) {
#ifdef DATECALC_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
    // 256 MiB in one line, under a limit of 64 MiB more than the process had: refused and echoed
    // whole as it streams, and the next line is still answered.
    const std::size_t size = std::size_t{256} << 20;
    const TLimitedRun bad = RunLimited({"9", "-"}, std::size_t{64} << 20, "", 'x', size, "\n20200102\n");
    EXPECT_EQ(bad.Status, kExitFailed);
    EXPECT_EQ(bad.Err, "");
    EXPECT_EQ(bad.FillBytes, size);
    EXPECT_EQ(bad.Tail, "\t输入格式有误\n星期四\n");

    // A date and time followed by 256 MiB of digits, which are never looked at.
    const TLimitedRun good = RunLimited({"12", "-"}, std::size_t{64} << 20, "20200523:000000", '7', size, "");
    EXPECT_EQ(good.Status, kExitOk);
    EXPECT_EQ(good.Err, "");
    EXPECT_EQ(good.FillBytes, 0u);
    EXPECT_EQ(good.Tail, "2020-05-23\t二零二零年闰四初一\n");
}

TEST(UnixTool, ALongLineWhoseHeadDoesNotSettleItsReadingIsRefused) {
    // Two megabytes of separators before the date: reading it would need the whole line at once.
    const std::string dashes(std::size_t{2} << 20, '-');
    const TRun batch = RunCli({"9", "-"}, "20200101\n" + dashes + "20200101\n");
    EXPECT_EQ(batch.Status, kExitFailed);
    EXPECT_EQ(batch.Out, "星期三\n");
    EXPECT_EQ(batch.Err, "datecalc-cli: standard input: line 2 is longer than 1048576 bytes\n");
    const TRun first = RunCli({"5", "20200101", "-"}, dashes);
    EXPECT_EQ(first.Err, "datecalc-cli: standard input: line 1 is longer than 1048576 bytes\n");
}

TEST(UnixTool, RunningOutOfMemoryIsAMessageNeverAnAbort) {
#ifdef DATECALC_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
    // A parameter of 64 MiB (more than an argument can be, but one text held in memory like any
    // other) whose UTF-16 copy does not fit the room left.
    const std::string huge(std::size_t{64} << 20, 'x');
    const TLimitedRun r = RunLimited({"9", huge}, std::size_t{16} << 20, "", 'x', 0, "");
    EXPECT_EQ(r.Status, kExitFailed);
    EXPECT_EQ(r.Err, "datecalc-cli: out of memory\n");
}

TEST(UnixTool, AByteOrderMarkIsDroppedOnce) {
    const std::string bom = "\xEF\xBB\xBF";
    struct TCase {
        TArgs Args;
        std::string Input;
        std::string Out;
        int Status;
    };
    const std::string arg = bom + "20200523";
    const std::string year = bom + "2020";
    const std::string calc = bom + "12";
    const TCase cases[] = {
        {{"12", "-"}, bom + "20200523\r\n20000101\n", "2020-05-23\t二零二零年闰四初一\n2000-01-01\t一九九九年冬月廿五\n",
         kExitOk},
        {{"12", arg}, "", "2020-05-23\t二零二零年闰四初一\n", kExitOk},
        {{"34", year}, "", "2020年的大年初一为：2020-01-25\n", kExitOk},
        {{calc, "20200523"}, "", "2020-05-23\t二零二零年闰四初一\n", kExitOk},
        {{"9", "-"}, bom + bom + "20200101", "\uFEFF20200101\t输入格式有误\n", kExitFailed},
        {{"9", "-"}, "20200101\n" + bom + "20200101", "星期三\n\uFEFF20200101\t输入格式有误\n", kExitFailed},
    };
    for (const auto& c : cases) {
        const TRun r = RunCli(c.Args, c.Input);
        EXPECT_EQ(r.Out, c.Out) << c.Input;
        EXPECT_EQ(r.Err, "");
        EXPECT_EQ(r.Status, c.Status);
    }
}

TEST(UnixTool, OptionsFollowTheUsualConventions) {
    struct TCase {
        TArgs Args;
        std::string_view Out;
        std::string_view Err;  // the first line of standard error
        int Status;
    };
    const TCase cases[] = {
        {{"--version"}, "datecalc-cli " DATECALC_VERSION "\n", "", kExitOk},
        {{"--", "12", "20200523"}, "2020-05-23\t二零二零年闰四初一\n", "", kExitOk},
        {{"--", "-1", "x"}, "", "", kExitOk},
        {{"--uptime-ms=90061000", "0"}, "25:01:01\n", "", kExitOk},
        {{"--uptime-ms", "18446744073709551615", "0"}, "5124095576030:25:51\n", "", kExitOk},
        {{"--now=20200615:080000", "--", "10", "20000615"}, "2000-06-15\t20岁\n", "", kExitOk},
        {{"--now", "20200615", "10", "20000615"}, "2000-06-15\t20岁\n", "", kExitOk},
        // parameters that begin with "-" after CALC stay parameters
        {{"5", "20200301", "-1"}, "2020-02-29\n", "", kExitOk},
        {{"5", "20200301", "--now"}, "", "''--now'' is not a valid integer value", kExitFailed},
        // unknown options are named as such
        {{"-x", "12"}, "", "datecalc-cli: unknown option -x", kExitUsage},
        {{"--nowx=20200101", "12"}, "", "datecalc-cli: unknown option --nowx=20200101", kExitUsage},
        {{"--now"}, "", "datecalc-cli: --now needs a value", kExitUsage},
        // --now is yyyymmdd[:hhnnss] in decimal digits, nothing more
        {{"--now", "x7E40101", "0"}, "", "datecalc-cli: --now takes", kExitUsage},
        {{"--now", "+2020101", "0"}, "", "datecalc-cli: --now takes", kExitUsage},
        {{"--now=20200101junk", "0"}, "", "datecalc-cli: --now takes", kExitUsage},
        {{"--now=20200101:1200", "0"}, "", "datecalc-cli: --now takes", kExitUsage},
        {{"--now=2020-01-01", "0"}, "", "datecalc-cli: --now takes", kExitUsage},
        {{"--now=20200230", "0"}, "", "datecalc-cli: --now takes", kExitUsage},
        {{"--uptime-ms=18446744073709551616", "0"}, "", "datecalc-cli: --uptime-ms takes", kExitUsage},
        {{"--uptime-ms=", "0"}, "", "datecalc-cli: --uptime-ms takes", kExitUsage},
        // CALC is decimal digits or a list text
        {{"x0c", "20200523"}, "", "datecalc-cli: CALC must be", kExitUsage},
        {{"$C", "20200523"}, "", "datecalc-cli: CALC must be", kExitUsage},
        {{"+12", "20200523"}, "", "datecalc-cli: CALC must be", kExitUsage},
        {{"12 ", "20200523"}, "", "datecalc-cli: CALC must be", kExitUsage},
        {{" 12", "20200523"}, "", "datecalc-cli: CALC must be", kExitUsage},
        {{"4294967308", "20200523"}, "", "datecalc-cli: CALC must be", kExitUsage},
        {{"-", "20200523"}, "", "datecalc-cli: CALC must be", kExitUsage},
    };
    for (const auto& c : cases) {
        const TRun r = RunCli(c.Args);
        const std::string where = std::string(c.Args[0]) + " " + std::string(c.Args.size() > 1 ? c.Args[1] : "");
        EXPECT_EQ(r.Status, c.Status) << where;
        EXPECT_EQ(r.Out, c.Out) << where;
        EXPECT_EQ(r.Err.substr(0, r.Err.find('\n')).substr(0, c.Err.size()), c.Err) << where;
    }
}

}  // namespace
}  // namespace datecalc
