#pragma once
// The era data file as shipped (the build tree's copy), read and parsed once per test program.
#include <fstream>
#include <sstream>
#include <string>

#include "calendar/era/EraTable.h"

namespace datecalc {

inline const std::string& ShippedEraText() {
    static const std::string text = [] {
        std::ifstream in(DATECALC_SHIPPED_ERAS, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return text;
}

inline const TEraTable& ShippedEras() {
    static const TEraTable table = ParseEraFile(ShippedEraText(), "eras.txt");
    return table;
}

}  // namespace datecalc
