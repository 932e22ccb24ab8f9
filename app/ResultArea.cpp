#include "app/ResultArea.h"

#include <stdexcept>

namespace datecalc {

void TResultArea::SetText(std::u16string_view text) {
    if (streamed_) throw std::logic_error("the result area was set after part of it was streamed");
    text_.assign(text);
}

void TResultArea::AppendToLine(std::u16string_view part) {
    text_.append(part);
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
