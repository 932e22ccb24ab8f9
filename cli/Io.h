#pragma once
// Reading and writing file descriptors the way a filter must: every byte or an error, never a
// silent end.
//
//   char buf[4096];
//   std::size_t n = ReadSome(0, buf, sizeof buf);   // 0 only at the end of the input
//   WriteAll(1, "2020-05-23\n");                      // every byte, or throws TWriteError
//
// Error policy: a descriptor set non-blocking is waited on (poll) until it is ready again, and a
// call cut short by a signal is repeated, so neither counts as an error nor as the end. Any other
// failure throws: TReadError or TWriteError with the errno value; the command line turns them into
// "datecalc-cli: standard input: <reason>" and "datecalc-cli: write error: <reason>".
#include <cstddef>
#include <string_view>

#include "app/PressStop.h"

namespace datecalc {

// what() is the system's text for the errno value.
class TIoError : public TPressStop {
public:
    explicit TIoError(int error);
    int Errno() const noexcept { return error_; }

private:
    int error_;
};

class TReadError final : public TIoError {
public:
    using TIoError::TIoError;
};

class TWriteError final : public TIoError {
public:
    using TIoError::TIoError;
};

// Reads at least one byte and at most size bytes into buf; 0 at the end of the input.
std::size_t ReadSome(int fd, char* buf, std::size_t size);

// Writes all of data.
void WriteAll(int fd, std::string_view data);

}  // namespace datecalc
