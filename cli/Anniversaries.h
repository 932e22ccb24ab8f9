#pragma once
// The kept list of anniversaries from the command line (app/AnniversaryList.h):
//
//   datecalc-cli --upcoming [DAYS]       the entries due within DAYS days (0..365; without DAYS,
//                                        each within its own 提前 days), soonest first, one line
//                                        each as row 52 writes it; nothing when none is due
//   datecalc-cli --anniversaries list    every entry, soonest first
//   datecalc-cli --anniversaries add 农历19600815 妈妈生日 提前=3
//   datecalc-cli --anniversaries remove 妈妈生日
//   datecalc-cli --ics anniversaries [YEARS]   the next YEARS (1..200, default 5) occurrences of
//                                        every entry as one iCalendar file
//
// "Today" is the local date of the clock. Lines of the file that do not read are said on err
// ("datecalc-cli: <file>:<line>: <reason>：<line>") and the other entries still count.
//
// Error policy: each returns the exit status: 0 done, 1 refused or failed with the reason on err
// in Chinese ("datecalc-cli: 已有名为“妈妈生日”的纪念日", "datecalc-cli: <file>: 无法读取：没有权限").
// Writing to out or err may throw TWriteError (cli/Io.h).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/SafeWrite.h"
#include "core/DateTime.h"

namespace datecalc {

// What --upcoming shows, as data (the --json form): the due lines as row 52 writes them, the file's
// problems, or the failure that stopped it (then nothing else).
struct TUpcomingReport {
    std::vector<TText> Lines;
    std::vector<TText> Problems;
    TText Failure;
};
TUpcomingReport UpcomingReport(const std::string& path, std::optional<std::int32_t> days, std::int64_t today);
int ShowUpcoming(const std::string& path, std::optional<std::int32_t> days, std::int64_t today, int out, int err);
// args: "list", "add" and the words of a line, or "remove" and the words of a name; nullopt when
// they are none of these (a usage error for the caller).
std::optional<int> EditAnniversaries(const std::string& path, TFileSteps& files, std::span<const std::string_view> args,
                                     std::int64_t today, int out, int err);
int ExportAnniversaries(const std::string& path, std::int32_t years, TDateTime now, std::optional<std::int32_t> remind,
                        int out, int err);

}  // namespace datecalc
