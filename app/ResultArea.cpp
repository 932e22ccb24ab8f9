#include "app/ResultArea.h"

#include <stdexcept>

namespace datecalc {
std::u16string_view TResultArea::Tail() const noexcept {
    if (!text_.empty()) return std::u16string_view(text_).substr(text_.size() - 1);
    return streamed_ ? std::u16string_view(&lastStreamed_, 1) : std::u16string_view();
}

void TResultArea::SetText(std::u16string_view text) {
    if (streamed_) throw std::logic_error("the result area was set after part of it was streamed");
    text_.assign(text);
}

void TResultArea::AddLine(std::u16string_view line) {
    BeginLine().append(line);
    EndLine();
}

std::u16string& TResultArea::BeginLine() {
    breakAfter_ = LineBreakPlace(Tail()) == TLineBreakPlace::AfterLine;
    if (!breakAfter_) text_.push_back(kLineBreak);
    return text_;
}

void TResultArea::EndLine() {
    if (breakAfter_) text_.push_back(kLineBreak);
    breakAfter_ = false;
    if (sink_ && text_.size() >= threshold_) Flush();
}

void TResultArea::StreamTo(TSink sink, std::size_t threshold) {
    sink_ = std::move(sink);
    threshold_ = threshold;
}

void TResultArea::Flush() {
    if (!sink_ || text_.empty()) return;
    sink_(text_);
    streamed_ = true;
    lastStreamed_ = text_.back();
    text_.clear();
}

}  // namespace datecalc
