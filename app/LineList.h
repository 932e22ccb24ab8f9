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
//
// A list read from a stream may hold only the head of a very long line (so memory stays bounded
// whatever the input): Head(i) gives that head and says whether it was cut, StreamRest(i, sink)
// hands the rest out in pieces, and Line(i) of a cut line throws TLineTooLong.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/PressStop.h"

namespace datecalc {

struct TLineHead {
    std::u16string_view Text;  // the whole line, or its first part when Cut
    bool Cut = false;          // more of the line follows Text
};

// Line(i) of a line longer than the list holds. Not a TFailure: no calculation answers it, and the
// press lets it through to the front end.
class TLineTooLong : public TPressStop {
public:
    TLineTooLong(std::int64_t line, std::size_t limit);
    std::int64_t LineIndex() const noexcept { return line_; }  // from 0

private:
    std::int64_t line_;
};

class TLineList {
public:
    using TPieceSink = std::function<void(std::u16string_view)>;

    virtual ~TLineList() = default;
    // True when line i exists. Reading forward (i = 0, 1, 2, ...) must cost O(1) per line.
    virtual bool HasLine(std::int64_t i) = 0;
    // Line i without its line break; empty past the end. Valid until the next call on this list.
    virtual std::u16string_view Line(std::int64_t i) = 0;
    // Line i, or its head when the list holds only part of it. Valid until the next call.
    virtual TLineHead Head(std::int64_t i) { return {Line(i), false}; }
    // HasLine(i) and then Head(i) in one call, the way a batch reads its lines: false when line
    // i does not exist.
    virtual bool ReadHead(std::int64_t i, TLineHead& head) {
        if (!HasLine(i)) return false;
        head = Head(i);
        return true;
    }
    // Right after Head(i) gave a cut line: the rest of the line, in pieces that each end on a whole
    // character. Does nothing for a line that was not cut.
    virtual void StreamRest(std::int64_t i, const TPieceSink& sink) {
        static_cast<void>(i);
        static_cast<void>(sink);
    }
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
