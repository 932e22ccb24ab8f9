#pragma once
// Where the holiday data comes from: the file shipped with the program, then the user's own file,
// loaded once on the first press that needs them and shared by every later press.
//
//   FindHolidayFiles()   // {"/usr/share/datecalc/holidays.txt", "/home/u/.config/datecalc/holidays.txt"}
//                        // for /usr/bin/datecalc-cli with XDG_CONFIG_HOME unset and HOME=/home/u
//   LoadHolidays(files)  // the calendar, or the failure that stops every holiday row
//   CurrentHolidays()    // the shared one: loaded from FindHolidayFiles() at first use
//
// The shipped file is <dir of the executable>/../share/datecalc/holidays.txt (an installed program;
// the build tree copies it to <build>/share/datecalc/); a program one folder deeper, as the tests
// are, also finds <dir>/../../share/datecalc/holidays.txt. The user file is
// $XDG_CONFIG_HOME/datecalc/holidays.txt, or ~/.config/datecalc/holidays.txt when XDG_CONFIG_HOME
// is unset or not an absolute path; it need not exist.
//
// Error policy: loading never throws. A missing or malformed shipped file becomes Failure (every
// holiday row then fails with it). A malformed user file becomes Warning ("<file>:<line>: ...") and
// the shipped data stays in force; its users show UserFileNote beside their answer (the window under
// it, the command line on standard error).
#include <memory>
#include <string>
#include <string_view>

#include "calendar/holiday/HolidayCalendar.h"
#include "core/Clock.h"
#include "core/Text.h"

namespace datecalc {

struct THolidayFiles {
    std::string Shipped;  // where it should be (it may be missing); empty: the program's folder is unknown
    std::string User;     // empty: no user folder known
};

struct THolidaySetup {
    std::shared_ptr<const THolidayCalendar> Calendar;  // null when Failure is set
    TText Failure;
    TText Warning;
};

// What every user of the holiday data (rows 43 to 45, the month calendar of row 51 and of the
// window, `datecalc-cli --ics`) says about the data, in the same words:
//   HolidayCalendarOf(setup)  // the calendar; throws TFailure(setup.Failure) when the shipped data
//                             // could not be had, e.g. u"找不到节假日数据文件/usr/share/datecalc/holidays.txt"
//   UserFileNote(setup)       // u"用户节假日文件有误，仍用内置数据：/home/u/.config/datecalc/holidays.txt:2: …",
//                             // empty when the user file was used or there is none
//   HolidayDataNote(setup)    // setup.Failure when the data could not be had, else UserFileNote: what
//                             // a user that goes on without the data (the window's month calendar) shows
inline constexpr std::u16string_view kUserFileIgnoredPrefix = u"用户节假日文件有误，仍用内置数据：";
const THolidayCalendar& HolidayCalendarOf(const THolidaySetup& setup);
TText UserFileNote(const THolidaySetup& setup);
TText HolidayDataNote(const THolidaySetup& setup);

// The notice that the next year's arrangement is missing: from 1 December of a year whose next year
// has no arrangement in the data (a notice or an imported year), and through that next year,
//   MissingArrangementNotice(DayNumberFromCivil(2027, 12, 1), setup)
//       // u"2028年放假安排尚未收录，可用 datecalc-cli --import-holidays 导入"
// empty otherwise, before 2000 or past 9999, and when the data failed to load. Rows 43 to 45 show
// it once below their answer (the window in the result area, the command line on standard error,
// so that a piped answer stays the answer), and the month calendar in its header.
TText MissingArrangementNotice(std::int64_t today, const THolidaySetup& setup);
// The same over the shared data and the clock's date, for row `index` when it is one of rows 43 to
// 45 (empty for every other row).
TText HolidayRowNotice(std::int32_t index, const TClock& clock);

THolidayFiles FindHolidayFiles();
// A file of the user's own settings: $XDG_CONFIG_HOME/datecalc/<name>, or ~/.config/datecalc/<name>
// when XDG_CONFIG_HOME is unset or not an absolute path; empty when neither is known.
std::string UserConfigFile(std::string_view name);
// Where a data file shipped with the program should be, found as the holiday file is (empty when the
// program's folder is unknown), and its bytes: false with `error` ("<path>: 无法读取" or
// "<path>: 文件过大", over 4 MiB) set when it cannot be read.
std::string FindShippedDataFile(std::string_view name);
bool ReadDataFile(const std::string& path, std::string& bytes, TText& error);
THolidaySetup LoadHolidays(const THolidayFiles& files);

// The shared setup; ReplaceHolidays swaps it (tests, or a reload after the user edited the file).
std::shared_ptr<const THolidaySetup> CurrentHolidays();
void ReplaceHolidays(std::shared_ptr<const THolidaySetup> setup);

}  // namespace datecalc
