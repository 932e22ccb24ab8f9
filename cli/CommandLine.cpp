#include "cli/CommandLine.h"

#include <memory>
#include <optional>
#include <string>

#include "app/Catalogue.h"
#include "app/Press.h"
#include "app/Params.h"
#include "cli/IcsYear.h"
#include "cli/StreamLines.h"

namespace datecalc {
namespace {

constexpr std::string_view kUsage =
    "usage: datecalc-cli [--now yyyymmdd[:hhnnss]] [--uptime-ms N] CALC [PARAM1 [PARAM2]]\n"
    "       datecalc-cli [--now yyyymmdd[:hhnnss]] --ics YEAR\n"
    "       datecalc-cli --list\n"
    "       datecalc-cli --help\n"
    "CALC is a row index 0..LAST (-1: nothing selected) or the row's list text.\n"
    "PARAM1 and PARAM2 hold one value per line; \"-\" reads that parameter from standard input.\n"
    "--now fixes the local clock, --uptime-ms the milliseconds since the system started.\n"
    "--ics writes the solar terms, festivals and official days off of YEAR (1..9999) as an iCalendar file.\n";

void Write(std::FILE* f, std::string_view s) { std::fwrite(s.data(), 1, s.size(), f); }

// The usage text with the last row index of the table in place of LAST.
std::string UsageText() {
    std::string text(kUsage);
    text.replace(text.find("LAST"), 4, std::to_string(kCatalogueSize - 1));
    return text;
}

int Usage(std::FILE* err, std::string_view problem) {
    Write(err, "datecalc-cli: ");
    Write(err, problem);
    Write(err, "\n");
    Write(err, UsageText());
    return kExitUsage;
}

void WriteList(std::FILE* out) {
    std::string text;
    for (std::int32_t i = 0; i < kCatalogueSize; ++i) {
        text += std::to_string(i);
        text += '\t';
        AppendUtf16ToUtf8(text, CatalogueRow(i).ListText);
        text += '\t';
        AppendUtf16ToUtf8(text, CatalogueRow(i).HelpText);
        text += '\n';
    }
    Write(out, text);
}

// The row named by CALC: a whole number, or a row's list text. nullopt when it names none.
std::optional<std::int32_t> ParseCalc(std::string_view arg) {
    const TText text = Utf8ToUtf16(arg);
    std::int32_t index = 0;
    if (TryParseInt(text, index)) {
        if (index == -1 || IsCatalogueIndex(index)) return index;
        return std::nullopt;
    }
    const std::int32_t row = FindCatalogueRow(text);
    if (row < 0) return std::nullopt;
    return row;
}

// Writes the result area's text in UTF-8 as it is streamed (whole lines at a time, so a surrogate
// pair never splits), and remembers what the closing line break needs.
class TResultWriter {
public:
    explicit TResultWriter(std::FILE* out) : out_(out) {}
    void Put(std::u16string_view part) {
        if (part.empty()) return;
        utf8_.clear();
        AppendUtf16ToUtf8(utf8_, part);
        Write(out_, utf8_);
        last_ = part.back();
    }
    // Ends the text with a line break unless it is empty or has one.
    void Finish() {
        if (last_ != 0 && last_ != u'\n') Write(out_, "\n");
    }

private:
    std::FILE* out_;
    std::string utf8_;
    char16_t last_ = 0;
};

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, std::FILE* in, std::FILE* out, std::FILE* err) {
    std::optional<TDateTime> now;
    std::optional<std::int32_t> icsYear;
    std::uint64_t uptime = 0;
    bool uptimeFixed = false;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help" || a == "-h") {
            Write(out, UsageText());
            return kExitOk;
        }
        if (a == "--list") {
            WriteList(out);
            return kExitOk;
        }
        if (a == "--now" || a == "--uptime-ms") {
            if (i + 1 >= args.size()) return Usage(err, std::string(a) + " needs a value");
            const TText value = Utf8ToUtf16(args[++i]);
            if (a == "--now") {
                TDateTime v = 0;
                if (!ParseDateTimeLine(value, v)) return Usage(err, "--now takes yyyymmdd[:hhnnss]");
                now = v;
            } else {
                std::uint64_t ms = 0;
                if (value.empty() || value.size() > 19) return Usage(err, "--uptime-ms takes a whole number");
                for (const char16_t c : value) {
                    if (c < u'0' || c > u'9') return Usage(err, "--uptime-ms takes a whole number");
                    ms = ms * 10 + static_cast<std::uint64_t>(c - u'0');
                }
                uptime = ms;
                uptimeFixed = true;
            }
            continue;
        }
        if (a == "--ics") {
            if (i + 1 >= args.size()) return Usage(err, "--ics needs a value");
            icsYear = ParseIcsYear(args[++i]);
            if (!icsYear) return Usage(err, "--ics takes a year 1..9999");
            continue;
        }
        if (a.size() > 2 && a.starts_with("--")) return Usage(err, "unknown option " + std::string(a));
        break;
    }
    if (icsYear) {
        if (i < args.size()) return Usage(err, "--ics takes no CALC");
        const TIcsFile file = IcsYearFile(*icsYear, now ? *now : TSystemClock().NowDateTime());
        Write(out, file.Text);
        Write(err, file.Notes);
        return kExitOk;
    }
    if (i >= args.size()) return Usage(err, "missing CALC");
    const std::optional<std::int32_t> index = ParseCalc(args[i]);
    if (!index) return Usage(err, "CALC must be -1, 0.." + std::to_string(kCatalogueSize - 1) + " or a row's list text");
    const std::size_t paramCount = args.size() - i - 1;
    if (paramCount > 2) return Usage(err, "too many parameters");
    if (paramCount == 2 && args[i + 1] == "-" && args[i + 2] == "-") {
        return Usage(err, "only one parameter can be read from standard input");
    }
    if (*index == -1) return kExitOk;

    // A parameter given as "-" streams from standard input; the others are the argument's text.
    auto param = [&](std::size_t k) -> std::unique_ptr<TLineList> {
        if (k < paramCount && args[i + 1 + k] == "-") return std::make_unique<TStreamLines>(in);
        return std::make_unique<TTextLines>(k < paramCount ? Utf8ToUtf16(args[i + 1 + k]) : TText());
    };
    const std::unique_ptr<TLineList> p1 = param(0);
    const std::unique_ptr<TLineList> p2 = param(1);
    TResultWriter writer(out);
    TResultArea memo1;
    memo1.StreamTo([&writer](std::u16string_view part) { writer.Put(part); });
    const TSystemClock systemClock;
    const TFixedClock fixedClock(now ? *now : systemClock.NowDateTime(),
                                 uptimeFixed ? uptime : systemClock.MillisecondsSinceStart());
    TCalcFrame frame{*p1, *p2, memo1, fixedClock};
    const TPressOutcome outcome = Press(*index, frame);
    memo1.Flush();
    writer.Finish();
    if (outcome.End == TPressEnd::OutOfMemory) {
        std::fflush(out);
        Write(err, "datecalc-cli: out of memory\n");
        return kExitFailed;
    }
    if (outcome.End == TPressEnd::Failed) {
        std::fflush(out);
        Write(err, Utf16ToUtf8(outcome.Message));
        Write(err, "\n");
        return kExitFailed;
    }
    return outcome.RefusedInput ? kExitFailed : kExitOk;
}

}  // namespace datecalc
