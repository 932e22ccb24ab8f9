#pragma once
// One press of the compute button: what every front end (the window, the command line, the tests,
// the benchmarks, the fuzz targets) calls, and the one place that turns failures into what the
// user sees.
//
//   TTextLines p1(u"2020x523"), p2(u"");
//   TResultArea memo1;
//   TFixedClock clock(MakeDate(2020, 1, 1), 0);
//   TCalcFrame frame{p1, p2, memo1, clock};
//   TPressOutcome o = Press(12, frame);   // memo1.Text() == u"2020x523\t输入格式有误\n"
//                                         // o.End == TPressEnd::Answered, o.RefusedInput == true
//   o = Press(5, frame2);                 // P2 "abc": o.End == TPressEnd::Failed,
//                                         // o.Message == u"''abc'' is not a valid integer value"
//
// A row that uses the holiday data and had to leave the user's file aside says so in a note:
//   o = Press(43, frame3);                // o.Notes == {u"用户节假日文件有误，仍用内置数据：…"}
//
// Error policy: the press empties the result area and runs the row; a TFailure ends it as Failed
// with the failure's message, running out of memory as OutOfMemory, and any other exception (a
// fault of the program) as Failed with its text. Whatever the result area held when the run
// stopped stays there. Nothing escapes a press but a TPressStop (app/PressStop.h), which a front end
// raises from its own lists or sink and handles itself.
#include <cstdint>
#include <functional>
#include <vector>

#include "app/Frame.h"
#include "core/Text.h"

namespace datecalc {

enum class TPressEnd {
    Answered,     // the row ran to its end (it may have refused some input)
    Failed,       // a calculation failure stopped it: Message holds what the user sees
    OutOfMemory,  // memory ran out: Message holds kOutOfMemoryMessage
};

inline constexpr std::u16string_view kOutOfMemoryMessage = u"内存不足";

struct TPressOutcome {
    TPressEnd End = TPressEnd::Answered;
    TText Message;              // empty when answered
    bool RefusedInput = false;  // a line or the whole text was answered "输入格式有误"
    // Said beside the answer, not in it (TResultArea::AddNote), one line each, also when the press
    // failed: the window adds them under the answer, the command line writes them to standard error.
    std::vector<TText> Notes;
};

// Runs row `index` (-1 or any index outside the list: nothing selected, the area is only emptied).
TPressOutcome Press(std::int32_t index, TCalcFrame& frame);

// The same press over another runner in place of the row table (the window's tests use this).
using TRowRunner = std::function<void(std::int32_t index, TCalcFrame& frame)>;
TPressOutcome PressWith(const TRowRunner& run, std::int32_t index, TCalcFrame& frame);

}  // namespace datecalc
