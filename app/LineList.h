#pragma once
// A parameter list read as numbered lines.
//
// Lines are split at "\r\n", "\n" or "\r" and numbered from 0; an empty last line is not counted,
// so u"a\nb\n" has two lines and u"" none. Reading a line at or past the end gives empty text.
//
//   TTextLines lines(u"20200101\r\nabc\n");
//   lines.HasLine(1)   // true
//   lines.Line(1)      // u"abc"
//   lines.HasLine(2)   // false
//   lines.Line(7)      // u""
#include <cstdint>
#include <string>
#include <string_view>

namespace datecalc {

class TLineList {
public:
    virtual ~TLineList() = default;
    // True when line i exists. Reading forward (i = 0, 1, 2, ...) must cost O(1) per line.
    virtual bool HasLine(std::int64_t i) = 0;
    // Line i without its line break; empty past the end. Valid until the next call on this list.
    virtual std::u16string_view Line(std::int64_t i) = 0;
};

// A list over one text held in memory. Sequential reads are O(1) each; going back rescans.
class TTextLines final : public TLineList {
public:
    explicit TTextLines(std::u16string text) : text_(std::move(text)) {}
    bool HasLine(std::int64_t i) override;
    std::u16string_view Line(std::int64_t i) override;
    const std::u16string& Text() const noexcept { return text_; }

private:
    bool SeekTo(std::int64_t i);  // moves the cursor to line i; false when past the end

    std::u16string text_;
    std::int64_t cursorLine_ = 0;     // the line that starts at cursorPos_
    std::size_t cursorPos_ = 0;
};

}  // namespace datecalc
