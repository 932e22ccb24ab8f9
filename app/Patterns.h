#pragma once
// The reading patterns the calculations share.
//
//   S  one date-time:   ReadSingle(frame)   -> 0 after the message, else the value
//   T  two date-times:  ReadPair(frame)     -> both read, then tested
//   B  batch:           RunBatch(frame, TBatchLine::DateAndAnswer, answer)
//   Y  year:            ReadYear(frame)     -> ParseInt of the first four characters of P1 line 0
//   N  integer:         ReadInteger(frame)  -> ParseInt of P2 line 0
//
// A batch answers every line of parameter one in order. A line that gives 0 (1899-12-30 00:00:00)
// adds nothing. A line that does not parse adds its own text as typed, a tab and "输入格式有误";
// answers before and after it stay. Of a very long line only the head is held (TLineList::Head):
// it is read when it settles the line's reading, else Line() refuses the line; the rest of a
// refused line is copied to the result area as it streams.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Frame.h"
#include "app/Params.h"
#include "core/DateTime.h"

namespace datecalc {

struct TDatePair {
    TDateTime First;   // P1 line 0, 0 when it did not parse
    TDateTime Second;  // P2 line 0, 0 when it did not parse
};

TDateTime ReadSingle(TCalcFrame& frame);    // getdt(1, 0)
TDatePair ReadPair(TCalcFrame& frame);      // getdt(1, 0), then getdt(2, 0)
std::int32_t ReadInteger(TCalcFrame& frame);  // throws TFailure
std::int32_t ReadYear(TCalcFrame& frame);     // throws TFailure

enum class TBatchLine {
    DateAndAnswer,  // "yyyy-mm-dd", a tab, the answer
    AnswerOnly,     // the answer alone
};

// answer(TDateTime value, std::u16string& out) appends the answer text for one value.
template <class TAnswer>
void RunBatch(TCalcFrame& frame, TBatchLine kind, TAnswer&& answer) {
    for (std::int64_t i = 0; frame.Param1.HasLine(i); ++i) {
        const TLineHead head = frame.Param1.Head(i);
        if (head.Cut && !DateTimeLineIsSettled(head.Text)) frame.Param1.Line(i);  // throws TLineTooLong
        TDateTime value = 0;
        TDateParts date{};
        if (!ParseDateTimeLine(head.Text, value, date)) {
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(head.Text);
            if (head.Cut) {
                frame.Param1.StreamRest(i, [&frame](std::u16string_view part) { frame.Memo1.AppendToLine(part); });
            }
            out.push_back(u'\t');
            out.append(kBadInputMessage);
            frame.Memo1.EndLine();
            frame.Memo1.NoteRefusedInput();
            continue;
        }
        if (value == 0) continue;
        std::u16string& out = frame.Memo1.BeginLine();
        if (kind == TBatchLine::DateAndAnswer) {
            AppendIsoDate(out, date);
            out.push_back(u'\t');
        }
        answer(value, out);
        frame.Memo1.EndLine();
    }
}

}  // namespace datecalc
