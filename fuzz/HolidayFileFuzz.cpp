// The holiday file parser and the calendar over what it accepts: never crashes; a refusal names
// the file and a line of the text; an accepted file builds a calendar whose queries over its own
// years answer or fail with the calculation failures only.
#include <algorithm>

#include "calendar/holiday/HolidayCalendar.h"
#include "core/Failure.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    THolidayData parsed;
    try {
        parsed = ParseHolidayFile(bytes, "f.txt");
    } catch (const TFailure& f) {
        fuzz::CheckRefusal(bytes, f);
        return 0;
    }
    const THolidayCalendar calendar(std::move(parsed));
    for (const auto& [year, y] : calendar.Data().Years) {
        try {
            const TArrangement a = calendar.Arrangement(year);
            if (a.Statutory) fuzz::Fail("a year of the file reads as statutory");
            if (!y.Entries.empty()) {
                const std::int64_t first = y.Entries.front().Day, last = y.Entries.back().Day;
                const TWorkingCount n = calendar.WorkingDaysBetween(first, last);
                if (n.Count < 0 || n.Count > last - first + 1) fuzz::Fail("count outside the range");
                calendar.WorkingDaysLater(first, n.Count);
                calendar.WorkingDaysLater(last, -n.Count);
            }
        } catch (const TFailure&) {
            // a year next to one without data, or a result past the ends of the years
        }
    }
    return 0;
}
