#include "app/HuangliFile.h"

#include "app/LunarDays.h"
#include "app/ShippedData.h"
#include "calendar/huangli/DayAlmanac.h"

namespace datecalc {

const huangli::TRuleBook& ShippedRuleBook() {
    static const TShippedData<huangli::TRuleBook> loaded =
        LoadShippedData<huangli::TRuleBook>("huangli.txt", u"黄历", huangli::ParseRuleBook);
    if (!loaded.Failure.empty()) throw TFailure(loaded.Failure);
    return loaded.Value;
}

huangli::TDayAlmanac ShownDayAlmanac(std::int64_t dayNumber) {
    huangli::TDayAlmanac day = huangli::DayAlmanacOf(dayNumber);
    if (const std::optional<TShownLunarDay> lunar = ShownLunarDay(dayNumber); lunar && lunar->Issued) {
        huangli::PlaceLunarDay(day, lunar->Day);
    }
    return day;
}

}  // namespace datecalc
