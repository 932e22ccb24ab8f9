#pragma once
// The one kind of failure the calculations raise.
//
// A failing conversion (ParseInt, MakeDate, MakeDateTime, DateTimeText of a value outside the years
// 1..9999) throws TFailure with the exact text the user sees in the error box. Nothing inside core/
// or calendar/ catches it; the window and the command line show it, and whatever was already written
// to the result area stays.
#include <exception>
#include <string>
#include <string_view>

namespace datecalc {

// The date-building failure's message, shared by every routine that builds a date.
inline constexpr std::u16string_view kDateEncodeMessage = u"Invalid argument to date encode";

class TFailure : public std::exception {
public:
    explicit TFailure(std::u16string message);
    const std::u16string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::u16string message_;
    std::string utf8_;
};

[[noreturn]] void ThrowDateEncodeError();

}  // namespace datecalc
