#pragma once
// Runs the command line in-process over temporary files and reads back what it wrote.
//
//   const TCliRun r = RunCli({"12", "20200523"});   // r.Status == 0, r.Out == "2020-05-23\t…\n"
//   RunCli({"12", "-"}, "20200523\n")               // the input goes to standard input
//   RunCli({"--upcoming"}, {}, &clock)              // on another clock than the machine's
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"

namespace datecalc {

struct TCliRun {
    int Status;
    std::string Out;
    std::string Err;
};

inline std::string ReadBackAndClose(std::FILE* f) {
    std::rewind(f);
    std::string s;
    char buf[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

inline TCliRun RunCli(const std::vector<std::string_view>& args, std::string_view input = {},
                      const TClock* clock = nullptr) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (in == nullptr || out == nullptr || err == nullptr) return {-1, "", "no temporary file"};
    if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    const int status = clock != nullptr ? RunCommandLine(args, fileno(in), fileno(out), fileno(err), *clock)
                                        : RunCommandLine(args, fileno(in), fileno(out), fileno(err));
    std::fclose(in);
    std::string o = ReadBackAndClose(out);
    return {status, std::move(o), ReadBackAndClose(err)};
}

}  // namespace datecalc
