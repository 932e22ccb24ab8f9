#include "core/Failure.h"

#include "core/Utf.h"

namespace datecalc {

TFailure::TFailure(std::u16string message) : message_(std::move(message)), utf8_(Utf16ToUtf8(message_)) {}

void ThrowDateEncodeError() { throw TFailure(std::u16string(kDateEncodeMessage)); }

}  // namespace datecalc
