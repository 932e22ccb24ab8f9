#include "app/ResultArea.h"

namespace datecalc {
namespace {
bool EndsWithBreak(const std::u16string& text) {
    return !text.empty() && (text.back() == u'\n' || text.back() == u'\r');
}
}  // namespace

void TResultArea::AddLine(std::u16string_view line) {
    BeginLine().append(line);
    EndLine();
}

std::u16string& TResultArea::BeginLine() {
    breakAfter_ = text_.empty() || EndsWithBreak(text_);
    if (!breakAfter_) text_.push_back(u'\n');
    return text_;
}

void TResultArea::EndLine() {
    if (breakAfter_) text_.push_back(u'\n');
    breakAfter_ = false;
}

}  // namespace datecalc
