#include "cli/JsonOutput.h"

#include <new>
#include <vector>

#include "app/AnswerJson.h"
#include "app/AnniversaryQuestion.h"
#include "app/Holidays.h"
#include "app/Press.h"
#include "app/PressStop.h"
#include "app/Question.h"
#include "cli/Anniversaries.h"
#include "cli/Io.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

void BeginDocument(TJsonWriter& json, std::string_view mode) {
    json.BeginObject().Key("program").Utf8String("datecalc-cli").Key("version").Utf8String(DATECALC_VERSION);
    json.Key("mode").Utf8String(mode);
}

void WriteNotes(TJsonWriter& json, const std::vector<TText>& notes) {
    json.Key("notes").BeginArray();
    for (const TText& note : notes) json.String(note);
    json.EndArray();
}

void WriteError(TJsonWriter& json, std::string_view kind, std::u16string_view message) {
    json.Key("error");
    if (kind.empty()) json.Null();
    else json.BeginObject().Key("kind").Utf8String(kind).Key("message").String(message).EndObject();
}

// Ends a document (or a question's object) with its notes, error and status; the status is returned.
int EndResult(TJsonWriter& json, const std::vector<TText>& notes, std::string_view kind, std::u16string_view message,
              int status) {
    WriteNotes(json, notes);
    WriteError(json, kind, message);
    json.Key("status").Int(status).EndObject();
    return status;
}

void WriteDocument(int out, const TJsonWriter& json) {
    WriteAll(out, json.Text());
    WriteAll(out, "\n");
}

// A press's notes (and the coming year's missing arrangement for rows 43 to 45), its error and status.
int EndPress(TJsonWriter& json, const TPressOutcome& outcome, bool refused, std::int32_t row, const TClock& clock) {
    std::vector<TText> notes = outcome.Notes;
    if (outcome.End == TPressEnd::Answered) {
        if (TText notice = HolidayRowNotice(row, clock); !notice.empty()) notes.push_back(std::move(notice));
    }
    if (outcome.End == TPressEnd::OutOfMemory) return EndResult(json, notes, "memory", u"datecalc-cli: out of memory", 1);
    if (outcome.End == TPressEnd::Failed) return EndResult(json, notes, "failure", outcome.Message, 1);
    return EndResult(json, notes, {}, {}, refused ? 1 : 0);
}

void WriteParameters(TJsonWriter& json, std::u16string_view p1, std::u16string_view p2) {
    json.Key("parameters").BeginObject().Key("param1").String(p1).Key("param2").String(p2).EndObject();
}

}  // namespace

std::string JsonErrorDocument(std::string_view mode, std::string_view kind, std::string_view message, int status) {
    TJsonWriter json;
    BeginDocument(json, mode);
    EndResult(json, {}, kind, Utf8ToUtf16(message), status);
    return json.Text() + "\n";
}

int CalcJson(std::int32_t index, std::span<const std::string_view> params, TLineList& p1, TLineList& p2,
             const TClock& clock, int out) {
    TJsonWriter json;
    BeginDocument(json, "calc");
    json.Key("row");
    WriteRowRef(json, index);
    WriteParameters(json, Utf8ToUtf16(params.empty() ? "" : params[0]), Utf8ToUtf16(params.size() < 2 ? "" : params[1]));
    TResultArea memo1;  // held whole: the blocks point into it
    TAnswerRecorder recorder(p1, memo1);
    TCalcFrame frame{recorder, p2, memo1, clock};
    TPressOutcome outcome;
    TText stopped;  // standard input failed: what the text form says
    try {
        outcome = Press(index, frame);
    } catch (const TReadError& e) {
        stopped = Utf8ToUtf16(std::string("datecalc-cli: standard input: ") + e.what());
    } catch (const TLineTooLong& e) {
        stopped = Utf8ToUtf16(std::string("datecalc-cli: standard input: ") + e.what());
    }
    const std::vector<TAnswerBlock>& blocks = recorder.Finish();
    json.Key("lines");
    WriteAnswerBlocks(json, index, blocks, memo1.Text());
    bool refused = false;
    for (const TAnswerBlock& b : blocks) refused |= b.Refused;
    const int status = stopped.empty() ? EndPress(json, outcome, refused, index, clock)
                                       : EndResult(json, outcome.Notes, "input", stopped, 1);
    WriteDocument(out, json);
    return status;
}

int WriteQuestionJson(TJsonWriter& json, std::u16string_view question, const TClock& clock, const TAnniversaryList& list) {
    TQuestionReading reading;
    reading.Plan = ReadAnniversaryQuestion(question, list);
    if (!reading.Plan) reading = ReadQuestion(question, DayNumberOf(Today(clock)));
    json.BeginObject().Key("question").String(question).Key("understood").Bool(reading.Plan.has_value());
    if (!reading.Plan) {
        json.Key("said").String(reading.Understood);
        return EndResult(json, {}, "usage", u"datecalc-cli: " + reading.Understood, 2);
    }
    const TQuestionPlan& plan = *reading.Plan;
    json.Key("said").String(PlanSummary(plan)).Key("row");
    WriteRowRef(json, plan.Row);
    WriteParameters(json, plan.Param1, plan.Param2);
    TResultArea result;
    const TPressOutcome outcome = PressQuestion(plan, result, clock);
    json.Key("answers");
    WriteAnswerLines(json, plan.Row, result.Text());
    return EndPress(json, outcome, outcome.RefusedInput, plan.Row, clock);
}

void BeginAskDocument(TJsonWriter& json) {
    BeginDocument(json, "ask");
    json.Key("questions").BeginArray();
}

void EndAskDocument(TJsonWriter& json, int status, int out) {
    json.EndArray();
    EndResult(json, {}, {}, {}, status);
    WriteDocument(out, json);
}

int UpcomingJson(const std::string& path, std::optional<std::int32_t> days, std::int64_t today, int out) {
    const TUpcomingReport report = UpcomingReport(path, days, today);
    TJsonWriter json;
    BeginDocument(json, "upcoming");
    json.Key("days");
    if (days) json.Int(*days);
    else json.Null();
    json.Key("answers").BeginArray();
    for (const TText& line : report.Lines) WriteAnswerLine(json, 52, line);
    json.EndArray();
    const int status = report.Failure.empty()
                           ? EndResult(json, report.Problems, {}, {}, 0)
                           : EndResult(json, report.Problems, "failure", u"datecalc-cli: " + report.Failure, 1);
    WriteDocument(out, json);
    return status;
}

int ExportHolidays(std::int32_t year, int out, int err, bool jsonErrors) {
    const std::shared_ptr<const THolidaySetup> setup = CurrentHolidays();
    const THolidayData* data = setup->Calendar ? &setup->Calendar->Data() : nullptr;
    const auto found = data ? data->Years.find(year) : decltype(data->Years.end()){};
    if (!data || found == data->Years.end()) {
        const TText message = setup->Calendar ? u"数据中没有" + Utf8ToUtf16(std::to_string(year)) + u"年公布的放假安排，未导出"
                                              : setup->Failure;
        const std::string said = "datecalc-cli: " + Utf16ToUtf8(message);
        if (jsonErrors) WriteAll(out, JsonErrorDocument("export", "failure", said, 1));
        else WriteAll(err, said + "\n");
        return 1;
    }
    TJsonWriter json;
    json.BeginObject().Key("year").Int(year).Key("papers").BeginArray();
    for (const THolidayNotice& notice : found->second.Notices) json.String(notice.Title);
    json.EndArray().Key("days").BeginArray();
    for (const THolidayEntry& entry : found->second.Entries) {
        TText date;
        AppendIsoDate(date, CivilFromDayNumber(entry.Day));
        json.BeginObject().Key("name").String(entry.Name).Key("date").String(date);
        json.Key("isOffDay").Bool(entry.Kind == TDayKind::Off).EndObject();
    }
    json.EndArray().EndObject();
    WriteDocument(out, json);
    if (const TText note = UserFileNote(*setup); !note.empty()) WriteAll(err, "datecalc-cli: " + Utf16ToUtf8(note) + "\n");
    return 0;
}

}  // namespace datecalc
