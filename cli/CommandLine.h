#pragma once
// The command-line companion, as a function over its arguments and streams so tests can run it.
#include <cstdio>
#include <span>
#include <string_view>

namespace datecalc {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int RunCommandLine(std::span<const std::string_view> args, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace datecalc
