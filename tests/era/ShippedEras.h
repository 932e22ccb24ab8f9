#pragma once
// The era data file as shipped (the build tree's copy), read and parsed once per test program.
#include <string>

#include "calendar/era/EraTable.h"
#include "tests/support/ReadFile.h"

namespace datecalc {

inline const std::string& ShippedEraText() {
    static const std::string text = ReadWholeFile(DATECALC_SHIPPED_ERAS);
    return text;
}

inline const TEraTable& ShippedEras() {
    static const TEraTable table = ParseEraFile(ShippedEraText(), "eras.txt");
    return table;
}

}  // namespace datecalc
