#pragma once
// The command-line companion, as a function over its arguments and file descriptors so tests can
// run it.
//
//   RunCommandLine({"12", "20200523"}, 0, 1, 2)   // writes "2020-05-23\t二零二零年闰四初一\n", gives 0
//   RunCommandLine({"--version"}, 0, 1, 2)        // writes "datecalc-cli 1.0\n", gives 0
//
// Error policy: nothing is lost silently. A failed write or read stops the run at once with
// "datecalc-cli: write error: <reason>" or "datecalc-cli: standard input: <reason>" on err and
// status 1; so does running out of memory ("datecalc-cli: out of memory"). A calculation's failure
// prints its message after what the result area held, with status 1.
#include <span>
#include <string_view>

#include "core/Clock.h"

namespace datecalc {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int RunCommandLine(std::span<const std::string_view> args, int in, int out, int err);
// The same on another clock than the machine's (tests: an instant seen in a chosen time zone).
int RunCommandLine(std::span<const std::string_view> args, int in, int out, int err, const TClock& clock);

}  // namespace datecalc
