#pragma once
// One press of the compute button for the tests: both parameters, the result area and a fixed
// clock, pressed through the same function the window and the command line use.
//
//   TTestPress press(u"20200523", u"");
//   press.Run(12);              // press.Text() == u"2020-05-23\t二零二零年闰四初一\n"
//   press.Outcome.End           // TPressEnd::Answered
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/LineList.h"
#include "app/Press.h"
#include "app/Rows.h"
#include "app/ResultArea.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Utf.h"

namespace datecalc {

// A row's index, found by its list text (the indices are fixed by the row table's order).
constexpr std::int32_t RowOf(std::u16string_view listText) {
    for (std::int32_t i = 0; i < kRowCount; ++i) {
        if (kRows[i].ListText == listText) return i;
    }
    return -1;
}

// The lines of a text, without their line ends (a last line without one included).
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
        lines.push_back(text.substr(from, at - from));
    }
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

// The lines of an answer in UTF-8, as SplitLines.
inline std::vector<std::string> Utf8Lines(const TText& text) {
    return SplitLines(Utf16ToUtf8(text));
}

struct TTestPress {
    TTextLines P1;
    TTextLines P2;
    TResultArea Memo1;
    TFixedClock Clock;
    TCalcFrame Frame{P1, P2, Memo1, Clock};
    TPressOutcome Outcome;

    explicit TTestPress(TText p1, TText p2 = {}, TDateTime now = MakeDate(2020, 1, 1), std::uint64_t uptimeMs = 0)
        : P1(std::move(p1)), P2(std::move(p2)), Clock(now, uptimeMs) {}

    // Presses row `index`; gives the whole result area.
    const TText& Run(std::int32_t index) {
        Outcome = Press(index, Frame);
        return Memo1.Text();
    }
    // Presses a calculation that is not in the row table, the same way.
    const TText& RunWith(const std::function<void(TCalcFrame&)>& calculation) {
        Outcome = PressWith([&calculation](std::int32_t, TCalcFrame& frame) { calculation(frame); }, 0, Frame);
        return Memo1.Text();
    }
    const TText& Text() const { return Memo1.Text(); }
    // The failure's message, empty when the press answered.
    const TText& Failure() const { return Outcome.Message; }
};

}  // namespace datecalc
