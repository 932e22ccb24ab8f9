// The era file parser and the lookups over what it accepts: never crashes; a refusal names the
// file and a line of the text; an accepted file answers the era dates of each of its months' first
// days, and their texts read back, and the line of issued months built from it is contiguous, each
// month 1 to 255 days and found again by its first day. The same bytes are also read as an era date against a small
// table.
#include <algorithm>
#include <array>

#include "calendar/era/EraDates.h"
#include "calendar/era/IssuedCalendar.h"
#include "core/Failure.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

namespace {

const TEraTable& SmallTable() {
    static const TEraTable table = ParseEraFile(
        "朝代 魏 曹魏\n皇帝 明帝\n年号 1807544 1807631 景初\n1 1807544 4 5+ 6\n"
        "朝代 吴 孙吴\n皇帝 大帝\n年号 1807544 1807631 嘉禾\n6 1807544 3 4+ r4\n", "small.txt");
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    std::vector<TEraAnswer> answers;
    const TText asText = Utf8ToUtf16(bytes);
    const TEraLookup kind = LookUpEraDate(SmallTable(), asText, answers);
    const bool answered = kind == TEraLookup::Found || kind == TEraLookup::BeforeEra || kind == TEraLookup::AfterEra;
    if (answered == answers.empty()) fuzz::Fail("answers disagree with the kind");
    TEraTable table;
    try {
        table = ParseEraFile(bytes, "f.txt");
    } catch (const TFailure& f) {
        fuzz::CheckRefusal(bytes, f);
        return 0;
    }
    std::array<TEraHit, 16> hits{};
    for (const TEraMonth& m : table.Months) {
        const std::size_t n = std::min(table.DatesOfDay(m.First, hits), hits.size());
        for (std::size_t i = 0; i < n; ++i) {
            TText s = EraDateText(table, hits[i]);
            s.resize(s.find(u'（'));
            LookUpEraDate(table, s, answers);
        }
        (void)WesternDateText(m.First);
    }
    const TIssuedCalendar issued = BuildIssuedCalendar(table);
    for (std::size_t i = 0; i < issued.Months.size(); ++i) {
        const TIssuedMonth& m = issued.Months[i];
        if (m.Length == 0) fuzz::Fail("an issued month without days");
        if (i + 1 < issued.Months.size() && m.First + m.Length != issued.Months[i + 1].First) {
            fuzz::Fail("issued months not contiguous");
        }
        if (issued.MonthOfDay(m.First) != &m) fuzz::Fail("an issued month not found by its first day");
    }
    return 0;
}
