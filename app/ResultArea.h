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
//
// Streaming: a reader that only needs the final text (the command line) may hand the area a sink.
// Once the held text passes a threshold at the end of an added line, it goes to the sink and the
// area keeps only what follows. Calculations set or empty the whole text only before they add
// their first line, so streamed text is final; setting or emptying after a part went to the sink
// is a programming error and throws std::logic_error.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace datecalc {

inline constexpr char16_t kLineBreak = u'\n';

// Where "add a line" puts its line break, given the text so far (only its last character counts):
// after the line when the text is empty or ends with a break ("\n" or "\r"), before it otherwise.
enum class TLineBreakPlace { BeforeLine, AfterLine };
constexpr TLineBreakPlace LineBreakPlace(std::u16string_view textSoFar) noexcept {
    if (textSoFar.empty()) return TLineBreakPlace::AfterLine;
    const char16_t last = textSoFar.back();
    return last == u'\n' || last == u'\r' ? TLineBreakPlace::AfterLine : TLineBreakPlace::BeforeLine;
}

class TResultArea {
public:
    using TSink = std::function<void(std::u16string_view)>;

    void SetText(std::u16string_view text);
    void Clear() { SetText({}); }
    void AddLine(std::u16string_view line) {
        BeginLine().append(line);
        EndLine();
    }

    // Adds each line of lines, every one of them non-empty, free of line breaks and ended by one
    // "\n", exactly as AddLine would add them one by one: a batch adds its lines a block at a time.
    void AddLines(std::u16string_view lines) {
        if (lines.empty()) return;
        if (LineBreakPlace(Tail()) == TLineBreakPlace::AfterLine) {
            text_.append(lines);
        } else {
            text_.push_back(kLineBreak);
            text_.append(lines.substr(0, lines.size() - 1));
        }
        if (sink_ && text_.size() >= threshold_) Flush();
    }

    // Builds one added line in place: BeginLine() writes the separator the add-a-line rule asks
    // for and returns the text to append the line to; EndLine() finishes it. Between the two calls
    // append only the line's own characters.
    std::u16string& BeginLine() {
        breakAfter_ = LineBreakPlace(Tail()) == TLineBreakPlace::AfterLine;
        if (!breakAfter_) text_.push_back(kLineBreak);
        return text_;
    }
    void EndLine() {
        if (breakAfter_) text_.push_back(kLineBreak);
        breakAfter_ = false;
        if (sink_ && text_.size() >= threshold_) Flush();
    }
    // Between BeginLine() and EndLine(): appends part of the line and, with a sink, streams the
    // text once it passes the threshold, so a line streamed in pieces is never held whole. Each
    // part ends on a whole character.
    void AppendToLine(std::u16string_view part);

    // The text held; with a sink, the part not yet streamed.
    const std::u16string& Text() const noexcept { return text_; }
    bool IsEmpty() const noexcept { return text_.empty() && !streamed_; }

    // Input the calculation refused: set where a line or the whole text is answered "输入格式有误",
    // read by the press (app/Press.h) and cleared at its start.
    void NoteRefusedInput() noexcept { refusedInput_ = true; }
    bool HasRefusedInput() const noexcept { return refusedInput_; }
    void ForgetRefusedInput() noexcept { refusedInput_ = false; }

    // Notes beside the answer rather than in it (the user's holiday file was not used): the window
    // shows them under the answer, the command line writes them to standard error. Read by the
    // press (app/Press.h) and cleared at its start; never streamed.
    void AddNote(std::u16string_view note) { notes_.emplace_back(note); }
    const std::vector<std::u16string>& Notes() const noexcept { return notes_; }
    void ForgetNotes() noexcept { notes_.clear(); }

    // Whether a batch adds each answered line at once rather than a block of lines at a time: set
    // by a reader that tells which line of parameter one each answer belongs to (app/AnswerJson.h).
    void AddLineByLine(bool each) noexcept { lineByLine_ = each; }
    bool LineByLine() const noexcept { return lineByLine_; }

    void StreamTo(TSink sink, std::size_t threshold = std::size_t{1} << 16);
    void Flush();  // hands everything held to the sink

private:
    std::u16string_view Tail() const noexcept {  // the last character written, or nothing
        if (!text_.empty()) return std::u16string_view(text_).substr(text_.size() - 1);
        return streamed_ ? std::u16string_view(&lastStreamed_, 1) : std::u16string_view();
    }

    std::u16string text_;
    bool breakAfter_ = false;  // set by BeginLine: the rule puts the break after this line
    TSink sink_;
    std::size_t threshold_ = 0;
    bool streamed_ = false;      // some text went to the sink
    char16_t lastStreamed_ = 0;  // its last character
    bool refusedInput_ = false;
    bool lineByLine_ = false;
    std::vector<std::u16string> notes_;
};

}  // namespace datecalc
