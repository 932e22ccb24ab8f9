#include "app/LineList.h"

#include <string>

namespace datecalc {

TLineTooLong::TLineTooLong(std::int64_t line, std::size_t limit)
    : TPressStop("line " + std::to_string(line + 1) + " is longer than " + std::to_string(limit) +
                         " bytes"),
      line_(line) {}

bool TTextLines::SeekTo(std::int64_t i) {
    if (i < 0) return false;
    if (i < cursorLine_) {
        cursorLine_ = 0;
        cursorPos_ = 0;
    }
    const std::size_t size = text_.size();
    while (cursorLine_ < i) {
        if (cursorPos_ >= size) return false;
        std::size_t p = cursorPos_;
        while (p < size && text_[p] != u'\n' && text_[p] != u'\r') ++p;
        if (p < size) p += (text_[p] == u'\r' && p + 1 < size && text_[p + 1] == u'\n') ? 2 : 1;
        cursorPos_ = p;
        ++cursorLine_;
    }
    return cursorPos_ < size;
}

bool TTextLines::HasLine(std::int64_t i) { return SeekTo(i); }

std::u16string_view TTextLines::Line(std::int64_t i) {
    if (!SeekTo(i)) return {};
    std::size_t end = cursorPos_;
    while (end < text_.size() && text_[end] != u'\n' && text_[end] != u'\r') ++end;
    return std::u16string_view(text_).substr(cursorPos_, end - cursorPos_);
}

}  // namespace datecalc
