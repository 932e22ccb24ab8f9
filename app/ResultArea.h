#pragma once
// The result area: written only by "set the whole text" and "add a line".
//
// Add a line: when the text is empty or ends with a line break, the given text and then a line
// break are appended; otherwise a line break and then the given text. The line break is "\n".
// Appending is amortised O(length), so a batch of a million lines costs time linear in its text.
//
//   TResultArea area;
//   area.AddLine(u"a");        // u"a\n"
//   area.AddLine(u"b");        // u"a\nb\n"
//   area.SetText(u"输入格式有误");
//   area.AddLine(u"c");        // u"输入格式有误\nc"
#include <string>
#include <string_view>

namespace datecalc {

class TResultArea {
public:
    void SetText(std::u16string_view text) { text_.assign(text); }
    void Clear() noexcept { text_.clear(); }
    void AddLine(std::u16string_view line);

    // Builds one added line in place: BeginLine() writes the separator the add-a-line rule asks
    // for and returns the text to append the line to; EndLine() finishes it. Between the two calls
    // append only the line's own characters.
    std::u16string& BeginLine();
    void EndLine();

    const std::u16string& Text() const noexcept { return text_; }
    bool IsEmpty() const noexcept { return text_.empty(); }

private:
    std::u16string text_;
    bool breakAfter_ = false;  // set by BeginLine: the rule puts the break after this line
};

}  // namespace datecalc
