#pragma once
// `datecalc-cli --json`: one JSON document on standard output for a row's answer, for --ask and for
// --upcoming, and for a usage error or a failure of any of them (docs/json.md, docs/datecalc.schema.json).
//
//   datecalc-cli --json --now 20261218 12 20200523
//   // {"program":"datecalc-cli","version":"1.0","mode":"calc","row":{"index":12,"text":"公历日期转成农历"},
//   //  "parameters":{"param1":"20200523","param2":""},"lines":[{"line":1,"input":"20200523",…}],
//   //  "notes":[],"error":null,"status":0}
//
// Every document has "program", "version", "mode" ("calc", "ask", "upcoming" or "usage"), "notes"
// (what the text form says on standard error beside the answer, without "datecalc-cli: "), "error"
// (null, or {"kind","message"} with the message as the text form prints it) and "status" (the exit
// status the run gives). Nothing goes to standard error but a failed write of the document itself.
//
// Error policy: the functions return the exit status; the document is built whole in memory and
// written at the end, so a failure or a refusal still gives one whole document. Writing may throw
// TWriteError (cli/Io.h).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/AnniversaryList.h"
#include "app/Json.h"
#include "app/LineList.h"
#include "core/Clock.h"

namespace datecalc {

// kind: "usage", "failure", "input" (standard input could not be read), "memory".
std::string JsonErrorDocument(std::string_view mode, std::string_view kind, std::string_view message, int status);

int CalcJson(std::int32_t index, std::span<const std::string_view> params, TLineList& p1, TLineList& p2,
             const TClock& clock, int out);
// --ask: the document holds "questions", one object each, written by WriteQuestionJson between
// the two calls; the document's status is the run's (as the text form gives it).
void BeginAskDocument(TJsonWriter& json);
int WriteQuestionJson(TJsonWriter& json, std::u16string_view question, const TClock& clock, const TAnniversaryList& list);
void EndAskDocument(TJsonWriter& json, int status, int out);
int UpcomingJson(const std::string& path, std::optional<std::int32_t> days, std::int64_t today, int out);

// `--export-holidays YEAR`: the year's days off and make-up days in the shape of the open data sets,
// {"year":2027,"papers":["国务院办公厅关于2027年部分节假日安排的通知"],"days":[{"name":"元旦",
// "date":"2027-01-01","isOffDay":true},…]}, in date order; --import-holidays reads it back. A year
// the data has no published arrangement for is refused on err (status 1):
//   "datecalc-cli: 数据中没有2035年公布的放假安排，未导出"
// (with json, as an error document on out). A note on the user's holiday file goes to err.
int ExportHolidays(std::int32_t year, int out, int err, bool json);

}  // namespace datecalc
