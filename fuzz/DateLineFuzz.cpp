// The date-time line parser: never crashes; an accepted line gives a writable value whose own
// "yyyymmdd:hhnnss" text parses to the same value.
#include "app/Params.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    for (const TText& line : {Utf8ToUtf16(bytes), fuzz::RawUtf16(bytes)}) {
        TDateTime value = 0;
        if (!ParseDateTimeLine(line, value)) continue;
        if (!IsWritable(value)) fuzz::Fail("accepted a value outside the writable years");
        const TText again = DateTimeText(u"yyyymmdd:hhnnss", value);
        TDateTime reread = 0;
        if (!ParseDateTimeLine(again, reread) || reread != value) fuzz::Fail("line does not round-trip");
    }
    return 0;
}
