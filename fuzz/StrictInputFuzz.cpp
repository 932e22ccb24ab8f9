// The strict readers of the newer rows: never crash; a year is accepted exactly when the text is one
// to four digits (ASCII or full-width), optionally followed by 年, between blanks; an accepted date or
// integer, written back in its plain form, reads to the same value; a date is accepted with a time
// only where a time is allowed.
#include "app/StrictInput.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

namespace {

bool AllDigits(std::u16string_view s) {
    for (const char16_t c : s) {
        if ((c < u'0' || c > u'9') && (c < u'０' || c > u'９')) return false;
    }
    return !s.empty();
}

// The text without one 年 at its end.
std::u16string_view WithoutYearSign(std::u16string_view s) {
    if (s.ends_with(u'年')) s.remove_suffix(1);
    return s;
}

void Check(std::u16string_view text) {
    const std::u16string_view trimmed = TrimBlanks(text);
    const std::optional<std::int32_t> year = ReadYearText(text);
    const std::u16string_view digits = WithoutYearSign(trimmed);
    if (year.has_value() != (digits.size() <= 4 && AllDigits(digits))) fuzz::Fail("year accepted wrongly");
    if (year && (*year < 0 || *year > 9999)) fuzz::Fail("year out of range");

    const TDateReading date = ReadDateText(text, false);
    const TDateReading dateTime = ReadDateText(text, true);
    if (date.Result == TDateRead::Ok) {
        if (dateTime.Result != TDateRead::Ok || dateTime.Day.Number != date.Day.Number) fuzz::Fail("time changed a date");
        TText plain;
        AppendIsoDate(plain, date.Day.Parts);
        const TDateReading again = ReadDateText(plain, false);
        if (again.Result != TDateRead::Ok || again.Day.Number != date.Day.Number) fuzz::Fail("date does not read back");
        if (date.Day.Number < kMinDayNumber || date.Day.Number > kMaxDayNumber) fuzz::Fail("date out of range");
    }
    if (dateTime.Result == TDateRead::Ok && date.Result != TDateRead::Ok) {
        // Only a time may make the difference: the text holds a colon.
        if (trimmed.find_first_of(u":：") == trimmed.npos) fuzz::Fail("a date without a time read only with times allowed");
    }

    const std::optional<std::int32_t> integer = ReadIntegerText(text);
    if (integer) {
        TText plain;
        AppendInt(plain, *integer);
        if (ReadIntegerText(plain) != integer) fuzz::Fail("integer does not read back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    Check(Utf8ToUtf16(bytes));
    Check(fuzz::RawUtf16(bytes));
    return 0;
}
