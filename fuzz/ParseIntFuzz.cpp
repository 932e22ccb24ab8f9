// ParseInt: never crashes; accepts exactly what TryParseInt accepts; an accepted value written back
// with IntText parses to the same value; the failure message quotes the text.
#include "core/Failure.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    for (const TText& text : {Utf8ToUtf16(bytes), fuzz::RawUtf16(bytes)}) {
        std::int32_t tried = 0;
        const bool ok = TryParseInt(text, tried);
        try {
            const std::int32_t value = ParseInt(text);
            if (!ok || value != tried) fuzz::Fail("ParseInt and TryParseInt disagree");
            if (ParseInt(IntText(value)) != value) fuzz::Fail("IntText does not parse back");
        } catch (const TFailure& f) {
            if (ok) fuzz::Fail("ParseInt refused what TryParseInt accepted");
            if (f.Message() != InvalidIntegerMessage(text)) fuzz::Fail("unexpected message");
        }
    }
    return 0;
}
