#include "cli/CommandLine.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/AnniversaryQuestion.h"
#include "app/Catalogue.h"
#include "app/Params.h"
#include "app/Press.h"
#include "app/Question.h"
#include "app/Holidays.h"
#include "app/IcsYear.h"
#include "app/RowEvents.h"
#include "cli/Anniversaries.h"
#include "cli/Chinese.h"
#include "cli/ImportHolidays.h"
#include "cli/JsonOutput.h"
#include "cli/Io.h"
#include "cli/StreamLines.h"
#include "cli/Synopsis.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

constexpr std::string_view kVersion = "datecalc-cli " DATECALC_VERSION "\n";

// What follows the forms of the command line (cli/Synopsis.h) in the usage text.
constexpr std::string_view kUsage =
    "CALC is a row index 0..LAST in decimal (-1: nothing selected) or the row's list text.\n"
    "PARAM1 and PARAM2 hold one value per line; \"-\" reads that parameter from standard input.\n"
    "--now (or --now=VALUE) fixes the local clock, --uptime-ms (or --uptime-ms=N) the milliseconds\n"
    "since the system started, 0..18446744073709551615.\n"
    "--ics (or --ics=YEAR) writes the solar terms, festivals and official days off of YEAR (1..9999)\n"
    "as an iCalendar file; followed by CALC and its parameters, the row's answer as calendar events\n"
    "(the rows that have them: EVENTS).\n"
    "--remind DAYS (0..365) adds to every event an alarm at 09:00 DAYS days before it (0: on the\n"
    "day): local time for a whole day, China time (UTC+8) for an event at an instant; none before\n"
    "the year 1.\n"
    "--ask (or --ask=QUESTION) answers a question in Chinese (下周三是几号, 距离春节还有几天) with the row it\n"
    "names on standard error; \"-\" reads one question a line from standard input. Exit status: 0 all\n"
    "answered, 2 some question not understood, 1 some calculation failed or refused its input.\n"
    "--import-holidays reads published arrangements of days off and make-up working days (the\n"
    "per-year JSON of the open data sets, or iCalendar files), shows per year what they change and\n"
    "writes those years into the user's holiday file; --dry-run only shows the changes; --force\n"
    "takes a year with more than 40 or fewer than 5 weekdays off, which is otherwise refused.\n"
    "--upcoming prints the anniversaries of the user's list (anniversaries.txt beside the holiday\n"
    "file) due within DAYS days (0..365; without DAYS, each within its own 提前= days), one line each;\n"
    "--anniversaries lists, adds (a line: 农历19600815 妈妈生日 提前=3) or removes (by name) entries;\n"
    "--ics anniversaries writes the next YEARS (1..200, default 5) occurrences of every entry.\n"
    "--ask finds an entry by its name (妈妈生日还有几天).\n"
    "--json writes one JSON document instead of the text: the row, the parameters, each line of\n"
    "PARAM1 with its answer lines and their fields, the notes, any error and the exit status (a usage\n"
    "error or a failure too, with the same status); it goes with CALC, --ask and --upcoming.\n"
    "--export-holidays (or --export-holidays=YEAR) writes the days off and make-up working days of\n"
    "YEAR as published, in the JSON shape of the open data sets that --import-holidays reads.\n"
    "Arguments, standard input and output are UTF-8 whatever the locale; a leading byte-order mark\n"
    "is dropped, and bytes that are not UTF-8 read as U+FFFD.\n";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::uint64_t kMaxRemindDays = 365;

// For messages: a failed write to err has nowhere left to be reported.
void TryWrite(int fd, std::string_view s) noexcept {
    try {
        WriteAll(fd, s);
    } catch (const TIoError&) {
    }
}

void ReportFatal(int err, std::string_view what, std::string_view reason) noexcept {
    TryWrite(err, "datecalc-cli: ");
    TryWrite(err, what);
    TryWrite(err, reason);
    TryWrite(err, "\n");
}

// The rows that have calendar events: "30, 31, 33-40, 45, 46, 52".
std::string EventRowsText() {
    std::string text;
    for (std::int32_t i = 0; i < kCatalogueSize; ++i) {
        if (!RowHasEvents(i)) continue;
        std::int32_t last = i;
        while (RowHasEvents(last + 1)) ++last;
        if (!text.empty()) text += ", ";
        text += std::to_string(i);
        if (last > i) {
            text += last > i + 1 ? "-" : ", ";
            text += std::to_string(last);
        }
        i = last;
    }
    return text;
}

// The usage text (in Chinese under a Chinese locale) with the last row index of the table in place
// of LAST and the rows with events in place of EVENTS.
std::string UsageText() {
    std::string text = ChineseMessages() ? ChineseUsage() : SynopsisText("usage: ", 7) + std::string(kUsage);
    text.replace(text.find("LAST"), 4, std::to_string(kCatalogueSize - 1));
    text.replace(text.find("EVENTS"), 6, EventRowsText());
    return text;
}

// Where a run's usage error goes: err, or with --json a document on out.
struct TUsageTo {
    int Out;
    int Err;
    std::optional<std::string_view> JsonMode;
};

// One line: what is wrong, and where the usage is told (in Chinese under a Chinese locale).
int Usage(const TUsageTo& to, std::string_view problem) {
    const bool chinese = ChineseMessages();
    std::string text = "datecalc-cli: ";
    text += chinese ? ChineseProblem(problem) : std::string(problem);
    text += chinese ? "；用法见 datecalc-cli --help" : "; see datecalc-cli --help";
    if (to.JsonMode) WriteAll(to.Out, JsonErrorDocument(*to.JsonMode, "usage", text, kExitUsage));
    else TryWrite(to.Err, text + "\n");
    return kExitUsage;
}

void WriteList(int out) {
    std::string text;
    for (std::int32_t i = 0; i < kCatalogueSize; ++i) {
        text += std::to_string(i);
        text += '\t';
        AppendUtf16ToUtf8(text, CatalogueRow(i).ListText);
        text += '\t';
        AppendUtf16ToUtf8(text, CatalogueRow(i).HelpText);
        text += '\n';
    }
    WriteAll(out, text);
}

bool IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// A whole number of decimal digits up to 2^64 - 1.
std::optional<std::uint64_t> ParseUnsigned(std::string_view s) {
    if (!IsDigits(s)) return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : s) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (v > (UINT64_MAX - digit) / 10) return std::nullopt;
        v = v * 10 + digit;
    }
    return v;
}

// "yyyymmdd" or "yyyymmdd:hhnnss", decimal digits only, naming a real date and time.
std::optional<TDateTime> ParseNow(std::string_view s) {
    const bool dateOnly = s.size() == 8 && IsDigits(s);
    const bool withTime = s.size() == 15 && IsDigits(s.substr(0, 8)) && s[8] == ':' && IsDigits(s.substr(9));
    TDateTime v = 0;
    if ((!dateOnly && !withTime) || !ParseDateTimeLine(Utf8ToUtf16(s), v)) return std::nullopt;
    return v;
}

// The row named by CALC: decimal digits (with "-" for -1), or a row's list text. nullopt when it
// names none.
std::optional<std::int32_t> ParseCalc(std::string_view arg) {
    const bool negative = arg.starts_with('-');
    const std::string_view digits = negative ? arg.substr(1) : arg;
    if (IsDigits(digits)) {
        const std::optional<std::uint64_t> n = ParseUnsigned(digits);
        if (!n) return std::nullopt;
        if (negative) return *n == 1 ? std::optional<std::int32_t>(-1) : std::nullopt;
        if (*n >= static_cast<std::uint64_t>(kCatalogueSize)) return std::nullopt;
        return static_cast<std::int32_t>(*n);
    }
    const std::int32_t row = FindCatalogueRow(Utf8ToUtf16(arg));
    if (row < 0) return std::nullopt;
    return row;
}

// With --json among the options, the kind of run it asks for ("calc", "ask", "upcoming" or
// "export"), read ahead of the options so that every usage error can be a document; nullopt without.
std::optional<std::string_view> JsonMode(std::span<const std::string_view> args) {
    bool json = false;
    std::string_view mode = "calc";
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        if (a.starts_with(kByteOrderMark)) a.remove_prefix(kByteOrderMark.size());
        if (a == "--") break;
        if (a == "--json") json = true;
        const std::string_view name = a.substr(0, a.find('='));
        if (name == "--ask") mode = "ask";
        if (name == "--upcoming") mode = "upcoming";
        if (name == "--export-holidays") mode = "export";
        const bool takesValue = name == "--now" || name == "--uptime-ms" || name == "--ics" || name == "--remind" ||
                                name == "--ask" || name == "--export-holidays";
        if (takesValue && name == a) ++i;  // its value follows
        else if (a == "--upcoming" && i + 1 < args.size() && IsDigits(args[i + 1])) ++i;
        else if (!a.starts_with('-') || IsDigits(a.substr(1)) || a == "--import-holidays" || a == "--anniversaries") break;
    }
    if (!json) return std::nullopt;
    return mode;
}

// Writes the result area's text in UTF-8 as it is streamed (whole characters at a time), and
// remembers what the closing line break needs.
class TResultWriter {
public:
    explicit TResultWriter(int out) : out_(out) {}
    void Put(std::u16string_view part) {
        if (part.empty()) return;
        if (utf8_.size() < part.size() * 3 + 1) utf8_.resize(part.size() * 3 + 1);
        const char* end = WriteUtf8(part, utf8_.data());
        WriteAll(out_, std::string_view(utf8_.data(), static_cast<std::size_t>(end - utf8_.data())));
        last_ = part.back();
    }
    // Ends the text with a line break unless it is empty or has one.
    void Finish() {
        if (last_ != 0 && last_ != u'\n') WriteAll(out_, "\n");
        last_ = u'\n';
    }

private:
    int out_;
    std::string utf8_;  // room for the UTF-8 of the largest part so far
    char16_t last_ = 0;
};

// `--ics CALC [PARAM1 [PARAM2]]`: the row's answer as an iCalendar file on out. A failure writes
// nothing there; input the row refused is reported on err after the file of the other lines.
int ExportCalendar(std::int32_t index, TLineList& p1, TLineList& p2, std::optional<TDateTime> now,
                   std::optional<std::uint64_t> uptime, std::optional<std::int32_t> remind, int out, int err,
                   const TClock& systemClock) {
    const TFixedClock clock(now ? *now : systemClock.NowDateTime(),
                            uptime ? *uptime : systemClock.MillisecondsSinceStart());
    TResultArea memo1;
    TCalcFrame frame{p1, p2, memo1, clock};
    const TRowCalendar calendar = ExportRow(index, frame, remind);
    if (calendar.Outcome.End == TPressEnd::OutOfMemory) {
        ReportFatal(err, "out of memory", "");
        return kExitFailed;
    }
    if (calendar.Outcome.End == TPressEnd::Answered) WriteAll(out, calendar.Text);
    // What the row refused, each line with its reason as the row answers it, whether or not other
    // lines gave events; then a failure's message (没有可导出的日期 when no line gave one).
    std::string said = calendar.Refused;
    if (calendar.Outcome.End == TPressEnd::Failed) said += Utf16ToUtf8(calendar.Outcome.Message) + "\n";
    TryWrite(err, said);
    return calendar.Outcome.End == TPressEnd::Answered && !calendar.Outcome.RefusedInput ? kExitOk : kExitFailed;
}

// What a press says beside its answer, on err: its notes, and for rows 43 to 45 near a new year the
// notice that the coming year's arrangement is not yet in the data.
void WriteNotes(const TPressOutcome& outcome, std::int32_t row, const TClock& clock, int err) {
    for (const TText& note : outcome.Notes) TryWrite(err, "datecalc-cli: " + Utf16ToUtf8(note) + "\n");
    if (outcome.End == TPressEnd::Answered) {
        const TText notice = HolidayRowNotice(row, clock);
        if (!notice.empty()) TryWrite(err, "datecalc-cli: " + Utf16ToUtf8(notice) + "\n");
    }
}

// The exit status of a press once its answer is written: a failure's message goes to err.
int ExitStatusOf(const TPressOutcome& outcome, int err) {
    if (outcome.End == TPressEnd::OutOfMemory) {
        ReportFatal(err, "out of memory", "");
        return kExitFailed;
    }
    if (outcome.End == TPressEnd::Failed) {
        TryWrite(err, Utf16ToUtf8(outcome.Message));
        TryWrite(err, "\n");
        return kExitFailed;
    }
    return outcome.RefusedInput ? kExitFailed : kExitOk;
}

// One question: its row's answer on out, what was done (or understood) on err.
int AskQuestion(std::u16string_view question, int out, int err, const TClock& clock, const TAnniversaryList& list) {
    TQuestionReading reading;
    reading.Plan = ReadAnniversaryQuestion(question, list);
    if (!reading.Plan) reading = ReadQuestion(question, DayNumberOf(Today(clock)));
    if (!reading.Plan) {
        std::string line = "datecalc-cli: ";
        AppendUtf16ToUtf8(line, reading.Understood);
        line += '\n';
        TryWrite(err, line);
        return kExitUsage;
    }
    std::string line = "datecalc-cli: ";
    AppendUtf16ToUtf8(line, PlanSummary(*reading.Plan));
    line += '\n';
    TryWrite(err, line);
    TResultArea result;
    const TPressOutcome outcome = PressQuestion(*reading.Plan, result, clock);
    TResultWriter writer(out);
    writer.Put(result.Text());
    writer.Finish();
    WriteNotes(outcome, reading.Plan->Row, clock, err);
    return ExitStatusOf(outcome, err);
}

// --ask: one question, or ("-") one a line from in, each answered in turn. The status is 1 when a
// calculation failed or refused its input, else 2 when a question was not understood, else 0.
// An entry of the kept list is found by its name (app/AnniversaryQuestion.h); a list that cannot be
// read leaves the other questions as they were.
// With json, one document holds every question's answer.
int AskQuestions(std::string_view ask, int in, int out, int err, const TClock& clock, bool json) {
    const TAnniversaryList list = LoadAnniversaryFile(AnniversaryFilePath(), SystemFileSteps()).List;
    TJsonWriter document;
    if (json) BeginAskDocument(document);
    auto answer = [&](std::u16string_view question) {
        return json ? WriteQuestionJson(document, question, clock, list) : AskQuestion(question, out, err, clock, list);
    };
    if (ask != "-") {
        const int status = answer(Utf8ToUtf16(ask));
        if (json) EndAskDocument(document, status, out);
        return status;
    }
    TStreamLines lines(in);
    int status = kExitOk;
    // A line longer than the list holds is read by its head, which is over the length of any
    // question: that line alone is refused (问题太长) and the rest answered.
    TLineHead head;
    for (std::int64_t k = 0; lines.ReadHead(k, head); ++k) {
        const std::u16string_view question = head.Text;
        if (!head.Cut && Trim(question).empty()) continue;
        const int one = answer(question);
        if (one == kExitFailed || (one == kExitUsage && status == kExitOk)) status = one;
    }
    if (json) EndAskDocument(document, status, out);
    return status;
}

int Run(std::span<const std::string_view> rawArgs, int in, int out, int err, const TClock& systemClock,
        std::optional<std::string_view> jsonMode) {
    const TUsageTo io{out, err, jsonMode};
    const bool json = io.JsonMode.has_value();
    // One byte-order mark at the start of an argument is dropped.
    std::vector<std::string_view> args(rawArgs.begin(), rawArgs.end());
    for (std::string_view& a : args) {
        if (a.starts_with(kByteOrderMark)) a.remove_prefix(kByteOrderMark.size());
    }

    std::optional<TDateTime> now;
    std::optional<std::uint64_t> uptime;
    std::optional<std::string_view> ics;  // the value of --ics: a year, or CALC when parameters follow
    std::optional<std::int32_t> remind;
    std::optional<std::string_view> ask;
    std::optional<std::string_view> exportYear;
    bool dryRun = false, force = false, importing = false, anniversaries = false;
    std::optional<std::optional<std::int32_t>> upcoming;  // --upcoming, and its DAYS when given
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--help" || a == "-h") {
            WriteAll(out, UsageText());
            return kExitOk;
        }
        if (a == "--version") {
            WriteAll(out, kVersion);
            return kExitOk;
        }
        if (a == "--list") {
            WriteList(out);
            return kExitOk;
        }
        if (a == "--json") continue;  // read ahead by JsonMode
        if (a == "--dry-run") {
            dryRun = true;
            continue;
        }
        if (a == "--force") {
            force = true;
            continue;
        }
        if (a == "--import-holidays") {
            importing = true;
            ++i;
            break;
        }
        if (a == "--anniversaries") {
            anniversaries = true;
            ++i;
            break;
        }
        if (a == "--upcoming" || a.starts_with("--upcoming=")) {
            // DAYS: the value after "=", or the next argument when it is digits
            std::optional<std::string_view> value;
            if (a != "--upcoming") value = a.substr(11);
            else if (i + 1 < args.size() && IsDigits(args[i + 1])) value = args[++i];
            upcoming.emplace();
            if (value) {
                const std::optional<std::uint64_t> days = ParseUnsigned(*value);
                if (!days || *days > kMaxRemindDays) return Usage(io, "--upcoming takes a number of days 0..365");
                *upcoming = static_cast<std::int32_t>(*days);
            }
            continue;
        }
        const std::size_t equals = a.find('=');
        const std::string_view name = a.substr(0, equals);
        if (a.starts_with("--") && (name == "--now" || name == "--uptime-ms" || name == "--ics" || name == "--remind" || name == "--ask" ||
                                  name == "--export-holidays")) {
            std::string_view value;
            if (equals != std::string_view::npos) {
                value = a.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return Usage(io, std::string(name) + " needs a value");
            }
            if (name == "--ask") {
                ask = value;
            } else if (name == "--export-holidays") {
                exportYear = value;
            } else if (name == "--now") {
                now = ParseNow(value);
                if (!now) return Usage(io, "--now takes yyyymmdd or yyyymmdd:hhnnss of a real date and time");
            } else if (name == "--ics") {
                ics = value;
            } else if (name == "--remind") {
                const std::optional<std::uint64_t> days = ParseUnsigned(value);
                if (!days || *days > kMaxRemindDays) return Usage(io, "--remind takes a number of days 0..365");
                remind = static_cast<std::int32_t>(*days);
            } else {
                uptime = ParseUnsigned(value);
                if (!uptime) return Usage(io, "--uptime-ms takes a whole number 0..18446744073709551615");
            }
            continue;
        }
        // "-1" and "-" followed by digits are CALC; anything else after a "-" is an option.
        if (a.size() > 1 && a[0] == '-' && !IsDigits(a.substr(1))) return Usage(io, "unknown option " + std::string(a));
        break;
    }
    if (exportYear) {
        const std::optional<std::uint64_t> year = ParseUnsigned(*exportYear);
        if (!year || *year < 1 || *year > 9999) return Usage(io, "--export-holidays takes a year 1..9999");
        if (upcoming || anniversaries || ask || ics || remind || importing || dryRun || force || i < args.size()) {
            return Usage(io, "--export-holidays takes no other option");
        }
        return ExportHolidays(static_cast<std::int32_t>(*year), out, err, json);
    }
    if (json && (ics || remind || importing || anniversaries)) {
        return Usage(io, "--json goes with CALC, --ask, --upcoming or --export-holidays");
    }
    if (upcoming || anniversaries) {
        const char* option = upcoming ? "--upcoming" : "--anniversaries";
        if (upcoming && anniversaries) return Usage(io, "--upcoming and --anniversaries exclude each other");
        if (ask || ics || remind || importing || dryRun || force) return Usage(io, std::string(option) + " takes no other option");
        const std::int64_t today = DayNumberOf(now ? *now : systemClock.NowDateTime());
        const std::span<const std::string_view> rest = std::span(args).subspan(i);
        if (upcoming) {
            if (!rest.empty()) return Usage(io, "--upcoming takes at most DAYS");
            if (json) return UpcomingJson(AnniversaryFilePath(), *upcoming, today, out);
            return ShowUpcoming(AnniversaryFilePath(), *upcoming, today, out, err);
        }
        const std::optional<int> status = EditAnniversaries(AnniversaryFilePath(), SystemFileSteps(), rest, today, out, err);
        if (!status) return Usage(io, "--anniversaries takes list, add LINE or remove NAME");
        return *status;
    }
    if (ask) {
        if (ics || remind) return Usage(io, "--ask and --ics exclude each other");
        if (importing || dryRun || force) return Usage(io, "--ask and --import-holidays exclude each other");
        if (i < args.size()) return Usage(io, "--ask takes no CALC");
        const TFixedClock clock(now ? *now : systemClock.NowDateTime(),
                                uptime ? *uptime : systemClock.MillisecondsSinceStart());
        return AskQuestions(*ask, in, out, err, clock, json);
    }
    if (importing) {
        if (ics) return Usage(io, "--import-holidays and --ics cannot be combined");
        TImportRequest request;
        bool filesOnly = false;
        for (; i < args.size(); ++i) {
            if (!filesOnly && args[i] == "--dry-run") request.DryRun = true;
            else if (!filesOnly && args[i] == "--force") request.Force = true;
            else if (!filesOnly && args[i] == "--") filesOnly = true;
            else request.Files.emplace_back(args[i]);
        }
        if (request.Files.empty()) return Usage(io, "--import-holidays needs at least one FILE");
        request.DryRun = request.DryRun || dryRun;
        request.Force = request.Force || force;
        const THolidayFiles found = FindHolidayFiles();
        request.ShippedFile = found.Shipped;
        request.UserFile = found.User;
        const TDateParts today = SplitDate(now ? *now : systemClock.NowDateTime());
        char day[16];
        std::snprintf(day, sizeof day, "%04d-%02d-%02d", today.Year, today.Month, today.Day);
        request.Today = day;
        return ImportHolidays(request, SystemFileSteps(), out, err);
    }
    if (dryRun) return Usage(io, "--dry-run goes with --import-holidays");
    if (force) return Usage(io, "--force goes with --import-holidays");
    if (remind && !ics) return Usage(io, "--remind needs --ics");
    if (ics && *ics == "anniversaries") {
        std::int32_t years = kDefaultIcsYears;
        if (i + 1 < args.size()) return Usage(io, "--ics anniversaries takes at most YEARS");
        if (i < args.size()) {
            const std::optional<std::uint64_t> n = ParseUnsigned(args[i]);
            if (!n || *n < 1 || *n > static_cast<std::uint64_t>(kMaxIcsYears)) return Usage(io, "--ics anniversaries takes YEARS 1..200");
            years = static_cast<std::int32_t>(*n);
        }
        return ExportAnniversaries(AnniversaryFilePath(), years, now ? *now : systemClock.NowDateTime(), remind, out, err);
    }
    if (ics && i >= args.size()) {
        const std::optional<std::int32_t> year = ParseIcsYear(*ics);
        if (!year) return Usage(io, "--ics takes a year 1..9999, or CALC and its parameters");
        // "52" alone is the year 52 and row 52: only "0052" is the year without doubt.
        if (const std::optional<std::int32_t> row = ParseCalc(*ics); ics->size() < 4 && row && RowHasEvents(*row)) {
            const std::string n = std::to_string(*year);
            char padded[8];
            std::snprintf(padded, sizeof padded, "%04d", *year);
            return Usage(io, "--ics " + std::string(*ics) + " names both the year " + n + " and row " + n +
                                  ": write --ics " + padded + " for the year, --ics " + n + " PARAM1 for the row");
        }
        TIcsFile file;
        try {
            file = IcsYearFile(*year, now ? *now : systemClock.NowDateTime(), remind);
        } catch (const TFailure& failure) {  // no holiday data: no file without its days off
            ReportFatal(err, Utf16ToUtf8(failure.Message()), "");
            return kExitFailed;
        }
        WriteAll(out, file.Text);
        TryWrite(err, file.Notes);
        return kExitOk;
    }
    // CALC, then its parameters: the value of --ics when one is given, else the next argument.
    if (!ics && i >= args.size()) return Usage(io, "missing CALC");
    const std::string_view calc = ics ? *ics : args[i];
    const std::span<const std::string_view> params = std::span(args).subspan(ics ? i : i + 1);
    const std::optional<std::int32_t> index = ParseCalc(calc);
    if (!index) return Usage(io, "CALC must be -1, 0.." + std::to_string(kCatalogueSize - 1) + " or a row's list text");
    const std::size_t paramCount = params.size();
    if (paramCount > 2) return Usage(io, "too many parameters");
    if (paramCount == 2 && params[0] == "-" && params[1] == "-") {
        return Usage(io, "only one parameter can be read from standard input");
    }
    if (ics && !RowHasEvents(*index)) return Usage(io, "--ics CALC takes a row with calendar events: " + EventRowsText());
    if (*index == -1 && !json) return kExitOk;

    // A parameter given as "-" streams from standard input; the others are the argument's text.
    auto param = [&](std::size_t k) -> std::unique_ptr<TLineList> {
        if (k < paramCount && params[k] == "-") return std::make_unique<TStreamLines>(in);
        return std::make_unique<TTextLines>(k < paramCount ? Utf8ToUtf16(params[k]) : TText());
    };
    const std::unique_ptr<TLineList> p1 = param(0);
    const std::unique_ptr<TLineList> p2 = param(1);
    if (ics) return ExportCalendar(*index, *p1, *p2, now, uptime, remind, out, err, systemClock);
    const TFixedClock fixedClock(now ? *now : systemClock.NowDateTime(),
                                 uptime ? *uptime : systemClock.MillisecondsSinceStart());
    if (json) return CalcJson(*index, params, *p1, *p2, fixedClock, out);
    TResultWriter writer(out);
    TResultArea memo1;
    memo1.StreamTo([&writer](std::u16string_view part) { writer.Put(part); });
    TCalcFrame frame{*p1, *p2, memo1, fixedClock};
    TPressOutcome outcome;
    try {
        outcome = Press(*index, frame);
    } catch (const TWriteError&) {
        throw;  // nothing more can be written
    } catch (const TPressStop&) {
        memo1.Flush();  // what was answered before the input failed
        writer.Finish();
        throw;
    }
    memo1.Flush();
    writer.Finish();
    WriteNotes(outcome, *index, fixedClock, err);  // beside the answers, not among them
    return ExitStatusOf(outcome, err);
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, int in, int out, int err) {
    return RunCommandLine(args, in, out, err, TSystemClock());
}

int RunCommandLine(std::span<const std::string_view> args, int in, int out, int err, const TClock& clock) {
    std::optional<std::string_view> jsonMode;
    // With --json, a failure is a document on out (a failed write of out is still said on err).
    auto fatal = [&](std::string_view kind, std::string_view what, std::string_view reason) noexcept {
        if (jsonMode) {
            try {
                WriteAll(out, JsonErrorDocument(*jsonMode, kind, "datecalc-cli: " + std::string(what) + std::string(reason),
                                                kExitFailed));
                return;
            } catch (...) {
            }
        }
        ReportFatal(err, what, reason);
    };
    try {
        jsonMode = JsonMode(args);
        return Run(args, in, out, err, clock, jsonMode);
    } catch (const TWriteError& e) {
        ReportFatal(err, "write error: ", e.what());
    } catch (const TReadError& e) {
        fatal("input", "standard input: ", e.what());
    } catch (const TLineTooLong& e) {
        fatal("input", "standard input: ", e.what());
    } catch (const std::bad_alloc&) {
        fatal("memory", "out of memory", "");
    }
    return kExitFailed;
}

}  // namespace datecalc
