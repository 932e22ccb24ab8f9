#include "app/AlmanacTip.h"

#include "app/HuangliFile.h"
#include "calendar/huangli/Cycles.h"
#include "calendar/huangli/DayAlmanac.h"
#include "calendar/huangli/RuleBook.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

void AppendActivities(TText& out, const huangli::TRuleBook& book, const std::vector<huangli::TChoice>& choices) {
    if (choices.empty()) out.append(u"无");
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) out.push_back(u' ');
        out.append(book.Activities[static_cast<std::size_t>(choices[i].Activity)].Name);
    }
}

}  // namespace

bool IsYellowPathDay(std::int64_t dayNumber) {
    return huangli::kDeityYellow[huangli::DayAlmanacOf(dayNumber).Deity];
}

TAlmanacTip AlmanacTipOf(std::int64_t dayNumber) {
    using namespace huangli;
    const TDayAlmanac day = ShownDayAlmanac(dayNumber);
    TAlmanacTip tip;
    tip.YellowPath = kDeityYellow[day.Deity];
    tip.Text.append(kDeities[day.Deity]).append(tip.YellowPath ? u"（黄道） " : u"（黑道） ");
    tip.Text.append(kOfficers[day.Officer]).append(u"日");
    try {
        const TRuleBook& book = ShippedRuleBook();
        const TChoices choices = ChoicesOf(day, book);
        tip.Text.append(u"\n宜：");
        AppendActivities(tip.Text, book, choices.Favoured);
        tip.Text.append(u"\n忌：");
        AppendActivities(tip.Text, book, choices.Forbidden);
    } catch (const TFailure&) {
        tip.Text.append(u"\n（宜忌数据不可用）");
    }
    return tip;
}

}  // namespace datecalc
