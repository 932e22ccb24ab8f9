// The picture formatters: DateTimeText with any picture and any value either writes text or fails
// with the date-building message; FormatText with any picture either writes or fails with its own
// message, never crashes.
#include <cstring>

#include "core/DateTime.h"
#include "core/Failure.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const TText picture = Utf8ToUtf16(fuzz::Bytes(data + 8, size - 8));
    try {
        (void)DateTimeText(picture, value);
        if (!IsWritable(value)) fuzz::Fail("wrote a value outside the writable years");
    } catch (const TFailure& f) {
        if (f.Message() != kDateEncodeMessage) fuzz::Fail("unexpected DateTimeText failure");
        if (IsWritable(value)) fuzz::Fail("refused a writable value");
    }
    try {
        (void)FormatText(picture, {std::int64_t{-42}, value, std::int64_t{7}});
    } catch (const TFailure& f) {
        if (f.Message().find(u"invalid or incompatible with argument") == TText::npos) {
            fuzz::Fail("unexpected FormatText failure");
        }
    }
    return 0;
}
