#pragma once
// The forms of the command line, shared by the usage texts of every language: the first form follows
// the lead ("usage: ", "用法："), the others stand under it, indented by `indent` blanks.
//
//   SynopsisText("usage: ", 7)   // "usage: datecalc-cli [--now …] … CALC [PARAM1 [PARAM2]]\n       datecalc-cli …"
#include <cstddef>
#include <string>
#include <string_view>

namespace datecalc {

inline constexpr std::string_view kSynopsis[] = {
    "datecalc-cli [--now yyyymmdd[:hhnnss]] [--uptime-ms N] [--json] [--] CALC [PARAM1 [PARAM2]]",
    "datecalc-cli [--now yyyymmdd[:hhnnss]] [--remind DAYS] --ics YEAR",
    "datecalc-cli [--now yyyymmdd[:hhnnss]] [--remind DAYS] --ics CALC [PARAM1 [PARAM2]]",
    "datecalc-cli [--now yyyymmdd[:hhnnss]] [--json] --ask QUESTION|-",
    "datecalc-cli [--now yyyymmdd[:hhnnss]] --import-holidays [--dry-run] [--force] FILE...",
    "datecalc-cli [--now yyyymmdd[:hhnnss]] [--json] --upcoming [DAYS]",
    "datecalc-cli [--now yyyymmdd[:hhnnss]] --anniversaries list | add LINE | remove NAME",
    "datecalc-cli [--now yyyymmdd[:hhnnss]] [--remind DAYS] --ics anniversaries [YEARS]",
    "datecalc-cli --export-holidays YEAR",
    "datecalc-cli --list | --help | --version",
};

inline std::string SynopsisText(std::string_view lead, std::size_t indent) {
    std::string text(lead);
    for (const std::string_view form : kSynopsis) {
        if (text.size() > lead.size()) text.append(indent, ' ');
        text += form;
        text += '\n';
    }
    return text;
}

}  // namespace datecalc
