// One press of the compute button with any index and any two parameter lists: every run ends with a
// result area and at most one failure, whose message is one the program knows.
#include <cstring>

#include "app/Dispatcher.h"
#include "app/Press.h"
#include "core/Failure.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

namespace {

constexpr std::int32_t kFirstStrictRow = 43;

bool EnglishMessage(std::u16string_view m) {
    return m.find(kDateEncodeMessage) != m.npos || m.find(u"is not a valid integer value") != m.npos;
}

// The rows after the first 43 say everything in Chinese: a message of their own, never the
// English ones of the conversions.
bool KnownMessage(const TText& m, std::int32_t index) {
    if (index >= kFirstStrictRow) return !m.empty() && !EnglishMessage(m);
    if (m == kDateEncodeMessage) return true;
    if (m.starts_with(u"没有") && m.ends_with(u"年的法定节假日数据")) return true;
    if (m.starts_with(u"找不到节假日数据文件")) return true;  // a build without its share/ folder
    return m.starts_with(u"''") && m.ends_with(u"'' is not a valid integer value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    // Byte 0: the index, -2 .. two past the last row. Byte 1: where parameter one ends. Byte 2: the
    // clock's year offset.
    const std::int32_t index = static_cast<std::int32_t>(data[0] % (kCalculationCount + 4)) - 2;
    const std::size_t rest = size - 3;
    const std::size_t split = rest == 0 ? 0 : (data[1] * rest) / 255;
    const std::string_view bytes = fuzz::Bytes(data + 3, rest);
    const TText first = Utf8ToUtf16(bytes.substr(0, split));
    const TText second = Utf8ToUtf16(bytes.substr(split));
    const TFixedClock clock(MakeDateTime(1900 + data[2] * 8 % 8000, 6, 15, 12, 30, 0, 0), 90'061'000);

    // The same press twice: holding the result, and streaming it as the command line does. Both
    // must end alike (a row that set the text after streaming began would throw logic_error).
    TText results[2];
    TText failures[2];
    for (int streamed = 0; streamed < 2; ++streamed) {
        TTextLines p1(first);
        TTextLines p2(second);
        TResultArea memo1;
        if (streamed) memo1.StreamTo([&](std::u16string_view part) { results[1].append(part); }, 1);
        TCalcFrame frame{p1, p2, memo1, clock};
        const TPressOutcome outcome = Press(index, frame);
        if (outcome.End == TPressEnd::OutOfMemory) fuzz::Fail("out of memory");
        if (outcome.End == TPressEnd::Failed) {
            if (!KnownMessage(outcome.Message, index)) fuzz::Fail("unknown failure message");
            failures[streamed] = outcome.Message;
        }
        memo1.Flush();
        if (!streamed) results[0] = memo1.Text();
        if (index >= kFirstStrictRow && EnglishMessage(results[streamed])) fuzz::Fail("English text in a new row's answer");
        if ((index < 0 || index >= kCalculationCount) && !memo1.IsEmpty()) fuzz::Fail("an index outside the list wrote");
    }
    if (results[0] != results[1] || failures[0] != failures[1]) fuzz::Fail("streaming changed the result");
    return 0;
}
