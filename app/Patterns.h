#pragma once
// The reading patterns the calculations share.
//
//   S  one date-time:   ReadSingle(frame)   -> 0 after the message, else the value
//   T  two date-times:  ReadPair(frame)     -> both read, then tested
//   B  batch:           RunBatch(frame, TBatchLine::DateAndAnswer, answer)
//   Y  year:            ReadYear(frame)     -> ParseInt of the first four characters of P1 line 0
//
// These are the readings of the first 43 rows. The rows after them read strictly, every line of
// parameter one, through app/StrictInput.h.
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
#include <type_traits>
#include <utility>

#include "app/Frame.h"
#include "app/Params.h"
#include "core/DateTime.h"
#include "core/Text.h"

namespace datecalc {

struct TDatePair {
    TDateTime First;   // P1 line 0, 0 when it did not parse
    TDateTime Second;  // P2 line 0, 0 when it did not parse
};

TDateTime ReadSingle(TCalcFrame& frame);    // getdt(1, 0)
TDatePair ReadPair(TCalcFrame& frame);      // getdt(1, 0), then getdt(2, 0)
std::int32_t ReadInteger(TCalcFrame& frame);  // throws TFailure
std::int32_t ReadYear(TCalcFrame& frame);     // throws TFailure

// "yyyy-mm-dd hh:nn:ss" of an instant (a Julian Day in UT) in Beijing time, UTC+8, rounded to the
// second: the form of the rows that give the instants of terms and of the Moon.
void AppendBeijingTime(TText& out, double jdUt);

enum class TBatchLine {
    DateAndAnswer,  // "yyyy-mm-dd", a tab, the answer
    AnswerOnly,     // the answer alone
};

// Batch lines built on the stack, a block at a time, each ended by "\n"; a line is at most
// kBatchLineUnits long (a date of 10 units, a tab and an answer of up to 85).
inline constexpr std::size_t kBatchLineUnits = 96;
using TBatchText = TShortText<4096>;

// Adds a line that did not parse: its text as typed (the rest of a cut line streamed after its
// head), a tab and kBadInputMessage.
void RefuseBatchLine(TCalcFrame& frame, std::int64_t i, const TLineHead& head);

// The answer appends the answer text for one line, in one of two forms:
//   answer(TDateTime value, std::u16string& out)   the value read, time of day included
//   answer(const TCivilDay& day, TBatchText& out)  for answers that depend on the date alone: its
//                                                  day as the parser found it, out the block the
//                                                  line is built in (append and push_back only)
template <class TAnswer>
void RunBatch(TCalcFrame& frame, TBatchLine kind, TAnswer&& answer) {
    constexpr bool kByDay = std::is_invocable_v<TAnswer&, const TCivilDay&, TBatchText&>;
    TBatchText block;
    std::size_t blockSize = 0;  // the block's whole lines; a line being built follows them
    const auto addBlock = [&frame, &block, &blockSize] {
        const std::u16string_view lines = block.View().substr(0, std::exchange(blockSize, 0));
        block.Clear();  // the units stay where lines sees them; a failing add is not repeated
        frame.Memo1.AddLines(lines);
    };
    try {
        TLineHead head;
        for (std::int64_t i = 0; frame.Param1.ReadHead(i, head); ++i) {
            if (head.Cut && !DateTimeLineIsSettled(head.Text)) frame.Param1.Line(i);  // throws TLineTooLong
            TDateTime value = 0;
            TCivilDay day{};
            if (!ParseDateTimeLine(head.Text, value, day)) {
                addBlock();
                RefuseBatchLine(frame, i, head);
                continue;
            }
            if (value == 0) continue;
            if constexpr (kByDay) {
                if (block.Room() < kBatchLineUnits + 1) addBlock();
                if (kind == TBatchLine::DateAndAnswer) {
                    WriteIsoDate(day.Parts, block.Grow(10));
                    block.push_back(u'\t');
                }
                answer(std::as_const(day), block);
                if (block.View().size() == blockSize) {  // an empty line: added on its own
                    addBlock();
                    frame.Memo1.AddLine({});
                    continue;
                }
                block.push_back(kLineBreak);
                blockSize = block.View().size();
                if (frame.Memo1.LineByLine()) addBlock();
            } else {
                std::u16string& out = frame.Memo1.BeginLine();
                if (kind == TBatchLine::DateAndAnswer) {
                    AppendIsoDate(out, day.Parts);
                    out.push_back(u'\t');
                }
                answer(value, out);
                frame.Memo1.EndLine();
            }
        }
    } catch (...) {
        addBlock();  // the lines answered before the failure stay
        throw;
    }
    addBlock();
}

}  // namespace datecalc
