#include "app/AnniversaryQuestion.h"

#include <array>

#include "app/StrictInput.h"

namespace datecalc {
namespace {

inline constexpr std::int32_t kAnniversaryRow = 52;
inline constexpr std::array<std::u16string_view, 3> kLeads = {u"距离", u"离", u"距"};
inline constexpr std::array<std::u16string_view, 4> kAsks = {u"还有几天", u"还有多少天", u"是哪天", u"是几号"};

}  // namespace

std::optional<TQuestionPlan> ReadAnniversaryQuestion(std::u16string_view question, const TAnniversaryList& list) {
    if (question.size() > kQuestionMaxLength || list.Entries.empty()) return std::nullopt;
    question = TrimBlanks(question);
    while (question.ends_with(u"？") || question.ends_with(u"?")) question = TrimBlanks(question.substr(0, question.size() - 1));
    bool asked = false;
    for (const std::u16string_view ask : kAsks) {
        if (!asked && question.ends_with(ask)) {
            question = TrimBlanks(question.substr(0, question.size() - ask.size()));
            asked = true;
        }
    }
    if (!asked) return std::nullopt;
    const TAnniversaryEntry* entry = FindAnniversary(list, question);
    for (std::size_t k = 0; entry == nullptr && k < kLeads.size(); ++k) {
        if (question.starts_with(kLeads[k])) entry = FindAnniversary(list, TrimBlanks(question.substr(kLeads[k].size())));
    }
    if (entry == nullptr) return std::nullopt;
    TQuestionPlan plan;
    plan.Row = kAnniversaryRow;
    plan.Param1 = AnniversaryLineText(entry->Line);
    return plan;
}

}  // namespace datecalc
