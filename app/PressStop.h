#pragma once
// The one kind of exception a press lets through: a front end raises it from its own parameter
// lists or result sink to stop the press for a reason of its own (standard input failed, the output
// cannot be written, a line is longer than the list holds), and handles it itself.
//
//   throw TPressStop("Broken pipe");   // from a sink: Press() rethrows it to the front end
#include <stdexcept>

namespace datecalc {

class TPressStop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace datecalc
