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
// answers before and after it stay.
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
        const std::u16string_view line = frame.Param1.Line(i);
        TDateTime value = 0;
        if (!ParseDateTimeLine(line, value)) {
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(line);
            out.push_back(u'\t');
            out.append(kBadInputMessage);
            frame.Memo1.EndLine();
            frame.Memo1.NoteRefusedInput();
            continue;
        }
        if (value == 0) continue;
        std::u16string& out = frame.Memo1.BeginLine();
        if (kind == TBatchLine::DateAndAnswer) {
            AppendIsoDate(out, value);
            out.push_back(u'\t');
        }
        answer(value, out);
        frame.Memo1.EndLine();
    }
}

}  // namespace datecalc
