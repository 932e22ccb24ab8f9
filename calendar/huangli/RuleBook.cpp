#include "calendar/huangli/RuleBook.h"

#include <algorithm>

#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/huangli/Cycles.h"
#include "core/DataLines.h"

namespace datecalc::huangli {
namespace {

constexpr std::u16string_view kStems = u"甲乙丙丁戊己庚辛壬癸";
constexpr std::u16string_view kBranchLetters = u"子丑寅卯辰巳午未申酉戌亥";
constexpr std::u16string_view kTrigrams = u"乾坤艮巽";
constexpr std::int32_t kStemPlace = 100;
constexpr std::int32_t kBranchPlace = 200;
constexpr std::int32_t kEveryDay = 300;
constexpr std::int32_t kNowhere = -1;

std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::u16string_view::npos ? std::u16string_view::npos : at - from));
        if (at == std::u16string_view::npos) break;
        from = at + 1;
    }
    return parts;
}

std::vector<std::u16string_view> Words(std::u16string_view text) {
    std::vector<std::u16string_view> words;
    for (const std::u16string_view w : Split(text, u' ')) {
        if (!w.empty()) words.push_back(w);
    }
    return words;
}

// A place of a 神 line, or kNowhere for a trigram; -2 when it is none of the forms.
std::int32_t ReadPlace(std::u16string_view text) {
    if (text == u"日") return kEveryDay;
    if (text.size() == 1) {
        if (const auto s = kStems.find(text[0]); s != std::u16string_view::npos) return kStemPlace + static_cast<std::int32_t>(s);
        if (const auto b = kBranchLetters.find(text[0]); b != std::u16string_view::npos) {
            return kBranchPlace + static_cast<std::int32_t>(b);
        }
        if (kTrigrams.find(text[0]) != std::u16string_view::npos) return kNowhere;
    }
    for (std::int32_t c = 0; c < 60; ++c) {
        if (SexagenaryNames[c] == text) return c;
    }
    return -2;
}

std::int32_t FindGod(const TRuleBook& book, std::u16string_view name) {
    for (std::size_t i = 0; i < book.Gods.size(); ++i) {
        if (book.Gods[i].Name == name) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::vector<std::int32_t> ReadGodList(const TDataLines& lines, const TRuleBook& book, std::u16string_view text) {
    std::vector<std::int32_t> out;
    for (const std::u16string_view w : Words(text)) {
        const std::int32_t g = FindGod(book, w);
        if (g < 0) lines.Fail(TText(u"神煞未定义：") + TText(w));
        out.push_back(g);
    }
    if (out.empty()) lines.Fail(u"没有神煞");
    return out;
}

void ReadActivityList(const TDataLines& lines, const TRuleBook& book, std::u16string_view text,
                      std::vector<std::int32_t>& out) {
    for (const std::u16string_view w : Words(text)) {
        const std::int32_t a = FindActivity(book, w);
        if (a < 0 || book.Activities[static_cast<std::size_t>(a)].Name != w) {
            lines.Fail(TText(u"不是用事名：") + TText(w));
        }
        out.push_back(a);
    }
    if (out.empty()) lines.Fail(u"没有用事");
}

// The when of a 神 line: a day mark, or 非 and a day mark.
void ReadWhen(const TDataLines& lines, std::u16string_view text, TStanding& standing) {
    standing.Unless = text.starts_with(u"非");
    if (standing.Unless) text.remove_prefix(1);
    for (std::int32_t m = 0; m < kDayMarkCount; ++m) {
        if (kDayMarkNames[m] == text) standing.Mark = m;
    }
    if (standing.Mark < 0) lines.Fail(TText(u"不是时令：") + TText(text));
}

bool Stands(const TGod& god, const TDayAlmanac& day) {
    for (const TStanding& s : god.Standings) {
        if (s.Mark >= 0 && day.HasMark(s.Mark) == s.Unless) continue;
        for (const std::int32_t p : s.Places[static_cast<std::size_t>(day.MonthBranch)]) {
            if (p == day.Cycle || p == kEveryDay || p == kStemPlace + day.Cycle % 10 || p == kBranchPlace + day.Cycle % 12) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::int32_t FindActivity(const TRuleBook& book, std::u16string_view word) noexcept {
    for (std::size_t i = 0; i < book.Activities.size(); ++i) {
        const TActivity& a = book.Activities[i];
        if (a.Name == word) return static_cast<std::int32_t>(i);
        for (const std::u16string& w : a.OtherWords) {
            if (w == word) return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

TRuleBook ParseRuleBook(std::string_view utf8, std::string_view fileName) {
    TRuleBook book;
    TDataLines lines(utf8, fileName);
    while (lines.Next()) {
        if (lines.Raw().empty() || lines.Raw().front() == '#') continue;
        const std::vector<std::u16string_view> f = Split(lines.Text(), u'\t');
        if (f[0] == u"事") {
            if (f.size() < 2 || f.size() > 3 || f[1].empty()) lines.Fail(u"事行应为：事、名称[、别称]");
            for (const std::u16string_view w : Words(f.size() == 3 ? f[2] : std::u16string_view{})) {
                if (FindActivity(book, w) >= 0) lines.Fail(TText(u"用事名重复：") + TText(w));
            }
            if (FindActivity(book, f[1]) >= 0) lines.Fail(TText(u"用事名重复：") + TText(f[1]));
            TActivity activity{TText(f[1]), {}};
            for (const std::u16string_view w : Words(f.size() == 3 ? f[2] : std::u16string_view{})) {
                activity.OtherWords.emplace_back(w);
            }
            book.Activities.push_back(std::move(activity));
        } else if (f[0] == u"神") {
            if (f.size() < 4 || f.size() > 5 || f[1].empty() || f[3].empty()) {
                lines.Fail(u"神行应为：神、名称、十二个月的位置、出处[、时令]");
            }
            TStanding standing;
            if (f.size() == 5) ReadWhen(lines, f[4], standing);
            const std::int32_t known = FindGod(book, f[1]);
            if (known >= 0 && (standing.Mark < 0 || book.Gods[static_cast<std::size_t>(known)].Standings[0].Mark < 0)) {
                lines.Fail(TText(u"神煞重复：") + TText(f[1]));
            }
            const std::vector<std::u16string_view> months = Words(f[2]);
            if (months.size() != 12) lines.Fail(u"位置应为正月至十二月共十二项");
            for (std::size_t m = 0; m < 12; ++m) {
                auto& places = standing.Places[static_cast<std::size_t>(Mod(static_cast<std::int64_t>(m) + 2, 12))];
                if (months[m] == u"—") continue;
                for (const std::u16string_view p : Split(months[m], u'、')) {
                    const std::int32_t place = ReadPlace(p);
                    if (place == -2) lines.Fail(TText(u"不是干、支、干支或卦名：") + TText(p));
                    if (place != kNowhere) places.push_back(place);
                }
            }
            if (known >= 0) {
                TGod& god = book.Gods[static_cast<std::size_t>(known)];
                god.Source.append(u"；").append(f[3]);
                god.Standings.push_back(std::move(standing));
            } else {
                TGod god;
                god.Name = TText(f[1]);
                god.Source = TText(f[3]);
                god.Standings.push_back(std::move(standing));
                book.Gods.push_back(std::move(god));
            }
        } else if (f[0] == u"宜" || f[0] == u"忌") {
            if (f.size() != 4 || f[3].empty()) lines.Fail(u"宜忌行应为：宜或忌、神煞名、用事、出处");
            const std::int32_t g = FindGod(book, f[1]);
            if (g < 0) lines.Fail(TText(u"神煞未定义：") + TText(f[1]));
            TGod& god = book.Gods[static_cast<std::size_t>(g)];
            const bool favours = f[0] == u"宜";
            std::vector<std::int32_t>& list = favours ? god.Favours : god.Forbids;
            if (!list.empty()) lines.Fail(TText(u"宜忌重复：") + TText(f[1]));
            ReadActivityList(lines, book, f[2], list);
            (favours ? god.FavourSource : god.ForbidSource) = TText(f[3]);
        } else if (f[0] == u"等") {
            if (f.size() != 6 || f[5].empty()) lines.Fail(u"等行应为：等、凶神、月建、吉神、仍忌之事、出处");
            TGrade grade;
            grade.Forbidding = ReadGodList(lines, book, f[1]);
            for (const char16_t m : f[2]) {
                const std::size_t b = kBranchLetters.find(m);
                if (b == std::u16string_view::npos) lines.Fail(TText(u"不是地支：") + TText(std::u16string_view(&m, 1)));
                grade.Months[b] = true;
            }
            grade.With = ReadGodList(lines, book, f[3]);
            grade.Offset = f[4] == u"抵";
            grade.Unfollowed = f[4] == u"不宜";
            grade.Unwritten = f[4] == u"不注";
            if (!grade.Offset && !grade.Unfollowed && !grade.Unwritten && f[4] != u"无") {
                ReadActivityList(lines, book, f[4], grade.Kept);
            }
            grade.Source = TText(f[5]);
            book.Grades.push_back(std::move(grade));
        } else if (f[0] == u"止") {
            if (f.size() != 4 || f[3].empty()) lines.Fail(u"止行应为：止、神煞名、可注之事、出处");
            const std::int32_t g = FindGod(book, f[1]);
            if (g < 0) lines.Fail(TText(u"神煞未定义：") + TText(f[1]));
            TGod& god = book.Gods[static_cast<std::size_t>(g)];
            if (!god.OnlyWritten.empty()) lines.Fail(TText(u"止注重复：") + TText(f[1]));
            ReadActivityList(lines, book, f[2], god.OnlyWritten);
            god.OnlySource = TText(f[3]);
        } else {
            lines.Fail(u"无法识别的行");
        }
    }
    return book;
}

namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The first rule of 等第 that fits a forbidding god on a day whose standing gods are given, or null.
const TGrade* GradeOf(const TRuleBook& book, std::int32_t god, std::int32_t monthBranch,
                      const std::vector<std::int32_t>& standing) {
    for (const TGrade& grade : book.Grades) {
        if (!grade.Months[static_cast<std::size_t>(monthBranch)] || !Contains(grade.Forbidding, god)) continue;
        for (const std::int32_t w : grade.With) {
            if (Contains(standing, w)) return &grade;
        }
    }
    return nullptr;
}

}  // namespace

TChoices ChoicesOf(const TDayAlmanac& day, const TRuleBook& book) {
    TChoices out;
    for (std::size_t g = 0; g < book.Gods.size(); ++g) {
        if (Stands(book.Gods[g], day)) {
            out.Gods.push_back(static_cast<std::int32_t>(g));
        }
    }
    const std::size_t n = book.Activities.size();
    // offsetBy: forbidden by a god under a rule of 抵, which a favouring god cancels; unwritten: touched by
    // a god under a rule of 不注 (another god's 忌 still stands); outside: not among a 止 god's activities,
    // so not written under 宜
    std::vector<std::int32_t> favouredBy(n, -1), forbiddenBy(n, -1), offsetBy(n, -1);
    std::vector<bool> unwritten(n, false), outside(n, false);
    std::vector<const TGrade*> grades;  // per standing god, the rule of 等第 that fits it
    std::vector<std::int32_t> unfollowed;  // gods whose 宜 a rule of 不宜 takes away
    for (const std::int32_t gi : out.Gods) {
        const TGod& god = book.Gods[static_cast<std::size_t>(gi)];
        grades.push_back(god.Forbids.empty() ? nullptr : GradeOf(book, gi, day.MonthBranch, out.Gods));
        if (grades.back() != nullptr && grades.back()->Unfollowed) {
            unfollowed.insert(unfollowed.end(), grades.back()->With.begin(), grades.back()->With.end());
        }
    }
    for (std::size_t i = 0; i < out.Gods.size(); ++i) {
        const std::int32_t gi = out.Gods[i];
        const TGod& god = book.Gods[static_cast<std::size_t>(gi)];
        for (const std::int32_t a : god.Favours) {
            if (favouredBy[static_cast<std::size_t>(a)] < 0 && !Contains(unfollowed, gi)) {
                favouredBy[static_cast<std::size_t>(a)] = gi;
            }
        }
        if (!god.OnlyWritten.empty()) {
            for (std::size_t a = 0; a < n; ++a) {
                if (!Contains(god.OnlyWritten, static_cast<std::int32_t>(a))) outside[a] = true;
            }
        }
        const TGrade* grade = grades[i] != nullptr && grades[i]->Unfollowed ? nullptr : grades[i];
        if (grade != nullptr && grade->Unwritten) {
            for (const std::int32_t a : god.Forbids) unwritten[static_cast<std::size_t>(a)] = true;
            continue;
        }
        for (const std::int32_t a : god.Forbids) {
            if (grade != nullptr && !grade->Offset && !Contains(grade->Kept, a)) continue;
            std::vector<std::int32_t>& by = grade != nullptr && grade->Offset ? offsetBy : forbiddenBy;
            if (by[static_cast<std::size_t>(a)] < 0) by[static_cast<std::size_t>(a)] = gi;
        }
    }
    for (std::size_t a = 0; a < n; ++a) {
        const auto ai = static_cast<std::int32_t>(a);
        if (forbiddenBy[a] >= 0) {
            out.Forbidden.push_back({ai, forbiddenBy[a]});
        } else if (offsetBy[a] >= 0) {
            if (favouredBy[a] < 0) out.Forbidden.push_back({ai, offsetBy[a]});
        } else if (unwritten[a]) {
            continue;
        } else if (favouredBy[a] >= 0 && !outside[a]) {
            out.Favoured.push_back({ai, favouredBy[a]});
        }
    }
    return out;
}

}  // namespace datecalc::huangli
