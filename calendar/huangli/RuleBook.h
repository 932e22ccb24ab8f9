#pragma once
// The gods of the day and the 宜/忌 they give, read from the rule file (data/huangli.txt, written by
// tools/huangli/huangli.py from the passages of 《钦定协纪辨方书》 it quotes), and the day's 宜 and 忌.
//
//   const TRuleBook book = ParseRuleBook(bytes, "huangli.txt");
//   ChoicesOf(DayAlmanacOf(DayNumberFromCivil(2024, 9, 18)), book)   // 月建 stands: 忌 … with 月建 as reason
//
// The file, UTF-8, one record a line, fields separated by tabs; empty lines and lines that begin
// with "#" are comments:
//   事<TAB>name[<TAB>other words, blank-separated]    an activity of the vocabulary, in the order shown, and the
//                                                   other words a user may type for it (动土 for 修造动土)
//   神<TAB>god<TAB>12 places<TAB>source[<TAB>when]  where the god stands in 正月 (寅) … 十二月 (丑), blank-
//                                                   separated; a place is a stem, a branch, a 干支 day, "日" (every
//                                                   day), several of them joined by "、", a trigram (乾 坤 艮 巽: no
//                                                   day), or "—". when: a day mark of DayAlmanac.h (土王用事后 …)
//                                                   the day must also have, or "非" and a mark it must not have. A
//                                                   god may have several 神 lines when each has a when: it stands
//                                                   where one of them places it.
//   宜<TAB>god<TAB>activities<TAB>source             the activities the god favours (blank-separated, of the
//   忌<TAB>god<TAB>activities<TAB>source             vocabulary), or forbids
//   等<TAB>gods<TAB>months<TAB>with<TAB>kept<TAB>source   a rule of 等第: when one of the forbidding gods (blank-
//                                                   separated) stands in a month whose 月建 is one of the
//                                                   branches of months, with one of the gods of with, it forbids
//                                                   only the activities of kept ("无": none); kept "抵": what it
//                                                   forbids and a god of the day favours is neither 宜 nor 忌;
//                                                   kept "不宜": it forbids all it forbids, and the gods of with
//                                                   favour nothing that day; kept "不注": what it forbids is
//                                                   neither 宜 nor 忌, whatever favours it
//   止<TAB>god<TAB>activities<TAB>source             on the god's days only these activities may be written under
//                                                   宜 ("止注…余事不注"); what the gods forbid stays 忌
//
// 等第 as this program applies it: the first rule of the file that fits a forbidding god on the day
// narrows its 忌 as above (or, for 不宜, takes the 宜 of the gods of with away; for 不注, leaves what it
// forbids unwritten unless another god forbids it); then an activity that a god of the day forbids is
// not written under 宜, whatever favours it ("凡所忌者则不注宜"); each 宜 and 忌 keeps the first god of the
// file that put it there as its reason. Last, on a day of a 止 god only its activities stay under 宜.
//
// Error policy: ParseRuleBook throws TFailure "<file>:<line>: <what>" for the first malformed line (an
// unknown record, a god or activity defined twice or not defined, a place that is no stem, branch,
// 干支 or trigram, a month that is no branch, a when that is no day mark). ChoicesOf does not fail.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/huangli/DayAlmanac.h"

namespace datecalc::huangli {

struct TActivity {
    std::u16string Name;
    std::vector<std::u16string> OtherWords;
};

struct TStanding {
    // index = 月建 branch; each a list of places: stem 0..9 as 100 + stem, branch as 200 + branch,
    // 干支 as its cycle 0..59, every day as 300; trigrams stand nowhere and are not kept.
    std::array<std::vector<std::int32_t>, 12> Places;
    std::int32_t Mark = -1;  // a day mark (index into kDayMarkNames) the day must have, or -1
    bool Unless = false;     // the day must not have the mark instead
};

struct TGod {
    std::u16string Name;
    std::vector<TStanding> Standings;
    std::u16string Source;  // the sources of its 神 lines, joined by "；"
    std::vector<std::int32_t> Favours;  // activity indexes
    std::vector<std::int32_t> Forbids;
    std::u16string FavourSource, ForbidSource;
    std::vector<std::int32_t> OnlyWritten;  // 止: on its days nothing else is written under 宜 (empty: none)
    std::u16string OnlySource;
};

struct TGrade {
    std::vector<std::int32_t> Forbidding;  // god indexes
    std::array<bool, 12> Months{};         // index = 月建 branch
    std::vector<std::int32_t> With;        // god indexes
    bool Offset = false;                   // 抵: neither 宜 nor 忌 where they meet
    bool Unfollowed = false;               // 不宜: the gods of With favour nothing where they meet
    bool Unwritten = false;                // 不注: what it forbids is neither 宜 nor 忌 where they meet
    std::vector<std::int32_t> Kept;        // activity indexes still forbidden (when not Offset)
    std::u16string Source;
};

struct TRuleBook {
    std::vector<TActivity> Activities;
    std::vector<TGod> Gods;
    std::vector<TGrade> Grades;
};

TRuleBook ParseRuleBook(std::string_view utf8, std::string_view fileName);

// The activity a word names (its name or one of its other words), or -1.
std::int32_t FindActivity(const TRuleBook& book, std::u16string_view word) noexcept;

struct TChoice {
    std::int32_t Activity;
    std::int32_t God;  // the reason
};
struct TChoices {
    std::vector<std::int32_t> Gods;  // the gods standing on the day, in file order
    std::vector<TChoice> Favoured;   // 宜, in vocabulary order, none of them forbidden
    std::vector<TChoice> Forbidden;  // 忌, in vocabulary order
};

TChoices ChoicesOf(const TDayAlmanac& day, const TRuleBook& book);

}  // namespace datecalc::huangli
