#include "app/HuangliFile.h"

#include "app/ShippedData.h"

namespace datecalc {

const huangli::TRuleBook& ShippedRuleBook() {
    static const TShippedData<huangli::TRuleBook> loaded =
        LoadShippedData<huangli::TRuleBook>("huangli.txt", u"黄历", huangli::ParseRuleBook);
    if (!loaded.Failure.empty()) throw TFailure(loaded.Failure);
    return loaded.Value;
}

}  // namespace datecalc
