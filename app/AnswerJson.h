#pragma once
// A row's answer as JSON, for programs: the text each row already writes, read back line by line
// into the fields it holds. The command line's --json (cli/JsonOutput.h) builds its documents from
// these pieces; docs/datecalc.schema.json describes them and docs/json.md shows them.
//
//   TJsonWriter json;
//   WriteAnswerLine(json, 49, u"2027-02-06\t丁未年正月初一\t春节\t朔 23:56");
//   // {"text":"2027-02-06\t丁未年正月初一\t春节\t朔 23:56","fields":["2027-02-06","丁未年正月初一",
//   //  "春节","朔 23:56"],"date":"2027-02-06","lunar":{"year":2027,"month":1,"leap":false,"day":1,
//   //  "text":"正月初一"},"ganzhi":"丁未","term":null,"festivals":["春节"],"seasons":[],
//   //  "moonPhase":{"name":"朔","time":"23:56"}}
//   WriteAnswerLine(json, 46, u"小寒\t2027-01-05 22:09:58");
//   // {"text":…,"fields":[…],"term":"小寒","instant":"2027-01-05T22:09:58+08:00"}
//
// Every answer line gives "text" (the line as printed) and "fields" (its tab-separated fields, a
// field that is a plain decimal number of up to 12 digits as a number, any other as a string).
// Lines of rows 43 and after also give named fields where the line has the row's usual shape; a
// line of another shape (a refusal, a heading) gives only the two. Field names change only with
// the major version.
//
// TAnswerRecorder tells which part of the answer belongs to which line of parameter one: it passes
// the row's reads through and marks where the answer stood when each new line was first read.
//
// Error policy: nothing throws but std::bad_alloc; text that does not have a row's shape is given
// as text and fields only, never guessed at.
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/Json.h"
#include "app/LineList.h"
#include "app/ResultArea.h"
#include "core/Text.h"

namespace datecalc {

// One line of parameter one and the part of the answer written for it.
struct TAnswerBlock {
    std::int64_t Line = 0;  // from 0
    TText Input;            // the line as read (its head when Cut)
    bool Cut = false;       // the line was longer than the list holds
    std::size_t Begin = 0;  // the block's answer: [Begin, End) of the result area's text
    std::size_t End = 0;
    bool Refused = false;   // the row refused this line
};

class TAnswerRecorder final : public TLineList {
public:
    // memo must hold its whole text (no sink) while the row runs.
    // memo adds the answers of a batch line by line from here on.
    TAnswerRecorder(TLineList& inner, TResultArea& memo) : inner_(inner), memo_(memo) { memo_.AddLineByLine(true); }
    bool HasLine(std::int64_t i) override { return inner_.HasLine(i); }
    std::u16string_view Line(std::int64_t i) override;
    TLineHead Head(std::int64_t i) override;
    bool ReadHead(std::int64_t i, TLineHead& head) override;
    void StreamRest(std::int64_t i, const TPieceSink& sink) override { inner_.StreamRest(i, sink); }

    // After the press: closes the last block. Answer text written before any line was read goes
    // with the first block (a row without parameters has one block with empty input).
    const std::vector<TAnswerBlock>& Finish();

private:
    void Saw(std::int64_t i, TLineHead head);
    void CloseBlock();

    TLineList& inner_;
    TResultArea& memo_;
    std::vector<TAnswerBlock> blocks_;
};

// {"index":12,"text":"公历日期转成农历"}
void WriteRowRef(TJsonWriter& json, std::int32_t row);
// One answer line of row `row` as the object described above.
void WriteAnswerLine(TJsonWriter& json, std::int32_t row, std::u16string_view line);
// The answer lines of text (its line breaks split it; empty lines at either end are left out), as an array.
void WriteAnswerLines(TJsonWriter& json, std::int32_t row, std::u16string_view text);
// The blocks as the array of "lines": {"line":1,"input":"…","cut":false,"refused":false,
// "reason":null,"answers":[…]}; reason is the refused line's last field ("输入格式有误").
void WriteAnswerBlocks(TJsonWriter& json, std::int32_t row, const std::vector<TAnswerBlock>& blocks,
                       std::u16string_view text);

}  // namespace datecalc
