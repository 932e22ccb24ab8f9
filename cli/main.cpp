// datecalc-cli: the calculations of the window, for scripts and batches.
//
//   datecalc-cli [--now yyyymmdd[:hhnnss]] [--uptime-ms N] [--] CALC [PARAM1 [PARAM2]]
//   datecalc-cli --list | --help | --version
//
// Exit status: 0 answered; 1 a failure, an answer that reports "输入格式有误", or a failed read or
// write; 2 usage error. Failure messages and the press's notes go to standard error.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"

int main(int argc, char** argv) {
    int status = datecalc::kExitFailed;
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        status = datecalc::RunCommandLine(args, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
    } catch (...) {  // the arguments' own vector could not be had
        constexpr std::string_view kMessage = "datecalc-cli: out of memory\n";
        static_cast<void>(write(STDERR_FILENO, kMessage.data(), kMessage.size()));
        return datecalc::kExitFailed;
    }
    // Output the system kept back can still fail when the descriptor closes (a full disk over NFS).
    // A descriptor that was closed from the start had nothing written to it.
    if (close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR) {
        const char* reason = std::strerror(errno);
        constexpr std::string_view kPrefix = "datecalc-cli: write error: ";
        static_cast<void>(write(STDERR_FILENO, kPrefix.data(), kPrefix.size()));
        static_cast<void>(write(STDERR_FILENO, reason, std::strlen(reason)));
        static_cast<void>(write(STDERR_FILENO, "\n", 1));
        return datecalc::kExitFailed;
    }
    return status;
}
