#pragma once
// A question about an entry of the kept list, by its name: row 52 on the entry's line, so that the
// answer follows the entry's own settings. The front ends ask it before the question reader
// (app/Question.h), so a name in the list wins over any other reading of the same words.
//
//   ReadAnniversaryQuestion(u"妈妈生日还有几天", list)        // row 52, u"农历19600815 妈妈生日 提前=3"
//   ReadAnniversaryQuestion(u"距离结婚纪念日还有多少天？", list)
//   ReadAnniversaryQuestion(u"春节还有几天", list)            // nullopt unless an entry is named 春节
//
// The forms: an optional 距离, 离 or 距, the name exactly as the list has it, then 还有几天,
// 还有多少天, 是哪天 or 是几号; blanks around and a closing ？ or ? are dropped.
//
// Error policy: never throws; nullopt when the question names no entry in one of these forms.
#include <optional>
#include <string_view>

#include "app/AnniversaryList.h"
#include "app/Question.h"

namespace datecalc {

std::optional<TQuestionPlan> ReadAnniversaryQuestion(std::u16string_view question, const TAnniversaryList& list);

}  // namespace datecalc
