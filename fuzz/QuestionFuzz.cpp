// The question reader over any text on any day: it never throws, gives a plan or says what it
// understood (never both, never neither), reads the same text alike twice, and a plan names a row
// of the list with parameters of one line each, its days real days of the years 1..9999; pressing
// the plan ends in an answer or a failure.
#include "app/Catalogue.h"
#include "app/Question.h"
#include "fuzz/FuzzInput.h"

using namespace datecalc;

namespace {

bool IsDayText(std::u16string_view t) {
    if (t.size() != 8) return false;
    std::int32_t v[3] = {0, 0, 0};
    const std::size_t widths[3] = {4, 2, 2};
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        for (std::size_t i = 0; i < widths[k]; ++i, ++at) {
            if (t[at] < u'0' || t[at] > u'9') return false;
            v[k] = v[k] * 10 + (t[at] - u'0');
        }
    }
    TCivilDay day;
    return TryCivilDay(v[0], v[1], v[2], day);
}

void Check(const TText& text, std::int64_t today) {
    const TQuestionReading a = ReadQuestion(text, today);
    const TQuestionReading b = ReadQuestion(text, today);
    if (a.Plan.has_value() == !a.Understood.empty()) fuzz::Fail("a plan and a refusal, or neither");
    if (a.Plan.has_value() != b.Plan.has_value() || a.Understood != b.Understood) fuzz::Fail("read differently twice");
    if (!a.Plan) return;
    const TQuestionPlan& plan = *a.Plan;
    if (plan.Row != b.Plan->Row || plan.Param1 != b.Plan->Param1 || plan.Param2 != b.Plan->Param2) {
        fuzz::Fail("planned differently twice");
    }
    if (!IsCatalogueIndex(plan.Row)) fuzz::Fail("no such row");
    if (plan.Param1.empty()) fuzz::Fail("parameter one empty");
    for (const TText* p : {&plan.Param1, &plan.Param2}) {
        if (p->find_first_of(u"\r\n") != TText::npos) fuzz::Fail("a parameter of more than one line");
    }
    if (plan.Param1.size() == 8 && plan.Param1.find_first_not_of(u"0123456789") == TText::npos && !IsDayText(plan.Param1)) {
        fuzz::Fail("parameter one is no day");
    }
    TResultArea result;
    const TFixedClock clock(static_cast<TDateTime>(today));
    const TPressOutcome outcome = PressQuestion(plan, result, clock);
    if (outcome.End == TPressEnd::Answered && result.Text().empty()) fuzz::Fail("answered with nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Bytes 0 and 1: today, anywhere in 0001-01-01 .. 9999-12-31 (most often around 2026).
    const std::int32_t pick = data[0] | (data[1] << 8);
    const std::int64_t today = pick < 0x8000 ? DayNumberFromCivil(2026, 12, 16) + (pick % 4000) - 2000
                                             : kMinDayNumber + (kMaxDayNumber - kMinDayNumber) * (pick - 0x8000) / 0x7FFF;
    const std::string_view bytes = fuzz::Bytes(data + 2, size - 2);
    Check(Utf8ToUtf16(bytes), today);
    Check(fuzz::RawUtf16(bytes), today);
    return 0;
}
