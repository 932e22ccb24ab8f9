// datecalc-cli: the calculations of the window, for scripts and batches.
//
//   datecalc-cli [--now yyyymmdd[:hhnnss]] [--uptime-ms N] CALC [PARAM1 [PARAM2]]
//   datecalc-cli --list
//   datecalc-cli --help
//
// Exit status: 0 answered; 1 a failure, or an answer that reports "输入格式有误"; 2 usage error.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return datecalc::RunCommandLine(args, stdin, stdout, stderr);
}
