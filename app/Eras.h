#pragma once
// Where the era data comes from: share/datecalc/eras.txt beside the program, loaded once on the
// first press that needs it and shared by every later press.
//
//   FindEraFile()     // "/usr/share/datecalc/eras.txt" for /usr/bin/datecalc-cli
//   LoadEras(path)    // the table, or the failure that stops rows 56 and 57
//   CurrentEras()     // the shared one: loaded from FindEraFile() at first use
//
// The file is <dir of the executable>/../share/datecalc/eras.txt (an installed program; the build
// tree copies it to <build>/share/datecalc/); a program one folder deeper, as the tests are, also
// finds <dir>/../../share/datecalc/eras.txt (FindShippedDataFile, app/Holidays.h; read with its
// ReadDataFile).
//
// Error policy: loading never throws. A missing or malformed file becomes Failure
// ("找不到年号数据文件<path>", "<path>:<line>: <what is wrong>"); the era rows then fail with it.
#include <memory>
#include <string>

#include "calendar/era/EraTable.h"
#include "calendar/era/IssuedCalendar.h"
#include "core/Text.h"

namespace datecalc {

struct TEraSetup {
    std::shared_ptr<const TEraTable> Table;  // null when Failure is set
    std::shared_ptr<const TIssuedCalendar> Issued;  // the months actually issued; null with Table
    TText Failure;
};

std::string FindEraFile();
TEraSetup LoadEras(const std::string& path);

// The shared setup; ReplaceEras swaps it (tests).
std::shared_ptr<const TEraSetup> CurrentEras();
void ReplaceEras(std::shared_ptr<const TEraSetup> setup);

}  // namespace datecalc
