// The era file parser and the lookups over what it accepts: never crashes; a refusal names the
// file and a line of the text; an accepted file answers the era dates of each of its months' first
// days, and their texts read back. The same bytes are also read as an era date against a small
// table.
#include <algorithm>
#include <array>

#include "calendar/era/EraDates.h"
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
    if ((kind == TEraLookup::Found) == answers.empty()) fuzz::Fail("answers disagree with the kind");
    TEraTable table;
    try {
        table = ParseEraFile(bytes, "f.txt");
    } catch (const TFailure& f) {
        const std::string message = Utf16ToUtf8(f.Message());
        if (message.rfind("f.txt:", 0) != 0) fuzz::Fail("refusal without the file name");
        const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        const std::size_t line = std::stoul(message.substr(6));
        if (line < 1 || line > lines) fuzz::Fail("refusal names a line outside the text");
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
    return 0;
}
