// The date-time line parser: never crashes; an accepted line gives a writable value whose own
// "yyyymmdd:hhnnss" text parses to the same value, and the day that value falls on. The direct
// reading of eight digits agrees with the general one (a trailing "-" is removed before reading,
// so the line with one goes the general way).
#include "app/Params.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    for (const TText& line : {Utf8ToUtf16(bytes), fuzz::RawUtf16(bytes)}) {
        TDateTime value = 0;
        TCivilDay day{};
        TDateTime quick = 0;
        TCivilDay quickDay{};
        const bool read = ParseDateTimeLine(line + u"-", value, day);
        if (ParseDateTimeLine(line, quick, quickDay) != read) fuzz::Fail("the direct reading disagrees");
        if (!read) continue;
        if (quick != value || quickDay.Number != day.Number) fuzz::Fail("the direct reading gives another value");
        if (day.Number != DayNumberOf(value)) fuzz::Fail("the day is not the value's day");
        if (!IsWritable(value)) fuzz::Fail("accepted a value outside the writable years");
        const TText again = DateTimeText(u"yyyymmdd:hhnnss", value);
        TDateTime reread = 0;
        if (!ParseDateTimeLine(again, reread) || reread != value) fuzz::Fail("line does not round-trip");
    }
    return 0;
}
