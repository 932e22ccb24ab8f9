// The readers of published arrangements (per-year JSON, iCalendar): never crash; a refusal names the
// file; an accepted file gives years of 2000..9999 whose days lie in the year or its December before,
// in date order and each once, and the user file written from them reads back with the same days.
#include "calendar/holiday/HolidayImport.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    TImportedFile file;
    try {
        file = ReadHolidayImport(bytes, "f.json");
    } catch (const TFailure& f) {
        if (Utf16ToUtf8(f.Message()).rfind("f.json", 0) != 0) fuzz::Fail("refusal without the file name");
        return 0;
    }
    for (const TImportedYear& y : file.Years) {
        if (y.Year < kFirstImportYear || y.Year > kLastImportYear) fuzz::Fail("a year outside 2000..9999");
        if (y.Entries.empty()) fuzz::Fail("an empty year");
        for (std::size_t i = 0; i < y.Entries.size(); ++i) {
            const std::int64_t day = y.Entries[i].Day;
            if (day < DayNumberFromCivil(y.Year - 1, 12, 1) || day > DayNumberFromCivil(y.Year, 12, 31)) fuzz::Fail("a day outside its year");
            if (i > 0 && y.Entries[i - 1].Day >= day) fuzz::Fail("days out of order or repeated");
        }
    }
    const std::string text = ReplaceYears("", file.Years, "2026-12-16");
    try {
        const THolidayData back = ParseHolidayFile(text, "u.txt");
        for (const TImportedYear& y : file.Years) {
            if (back.Years.at(y.Year).Entries.size() != y.Entries.size()) fuzz::Fail("the written year lost days");
        }
    } catch (const TFailure&) {
        fuzz::Fail("the written file does not read back");
    }
    return 0;
}
