#pragma once
// `datecalc-cli --import-holidays FILE… [--dry-run]`: reads published arrangements (the per-year JSON
// of the open data sets, iCalendar files of days off and make-up days; calendar/holiday/
// HolidayImport.h), shows per year what they change against the arrangement in force, and writes
// the imported years into the user's holiday file (app/Holidays.h), replacing those years only.
//
//   TImportRequest r{{"2027.json"}, false, "/usr/share/datecalc/holidays.txt",
//                    "/home/u/.config/datecalc/holidays.txt", "2026-12-16"};
//   ImportHolidays(r, SystemFileSteps(), 1, 2)   // 0: "2027年（此前：按放假办法推算）" and the
//                                                  // changes on 1, then "已写入…：2027年"
//
// The write is safe (app/SafeWrite.h): under an exclusive flock of "<folder>/holidays.txt.lock" (a second import waits
// for the first, saying so on err, and then reads the file the first one wrote), the new text goes
// into a temporary file in the same folder, which is flushed (fsync), renamed over the old file, and
// the folder flushed. A failure at any step removes the temporary file and leaves the old file as it
// was. The file keeps its permissions (a new one gets 0666 less the umask). A user file that is a
// symbolic link stays one: the file it leads to is written, its temporary file beside it. --dry-run
// reads and shows, and neither creates nor locks nor writes anything.
//
// Two files that both hold a year must give it the same days, or nothing is imported:
//   "datecalc-cli: a.json与b.ics都有2027年的安排，两者不同，未导入"
// A year with fewer than 5 or more than 40 days off on Monday to Friday is refused unless Force:
//   "datecalc-cli: a.json: 2027年有1个工作日放假，通常在5至40个之间，未导入（确认无误可加 --force）"
// (with Force the same words end "（--force：照样导入）" and the import goes on). What a file's reader
// passed over (an iCalendar day off at a time of day) is said on err, "datecalc-cli: <file>:<line>: …".
//
// Error policy: returns the exit status, 0 done (also when nothing changed), 1 refused or failed,
// with the reason on err as "datecalc-cli: <file>: …" in Chinese. Nothing is written when any file
// is refused: too large (over 10 MiB), unreadable, malformed, a year outside 2000..9999, a day
// outside its year, two files differing on a year, a count of weekdays off out of range, a date with two marks, the user's file malformed, or the result not readable
// with the shipped data. Writing to out or err may throw TWriteError (cli/Io.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/SafeWrite.h"

namespace datecalc {

struct TImportRequest {
    std::vector<std::string> Files;
    bool DryRun = false;
    std::string ShippedFile;  // the shipped data, read for the arrangement in force
    std::string UserFile;     // empty: no user folder known (refused)
    std::string Today;        // "yyyy-mm-dd", written into the new sections' comment
    bool Force = false;       // take a year whose count of weekdays off looks wrong
};

int ImportHolidays(const TImportRequest& request, TFileSteps& files, int out, int err);

}  // namespace datecalc
