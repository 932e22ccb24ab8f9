// The almanac questions: a day's 宜/忌, its 冲, whether it is a 黄道 day (row 58), and the days of a
// month that favour an activity (row 59).
#include "app/question/Reader.h"

#include "app/HuangliFile.h"
#include "calendar/huangli/RuleBook.h"
#include "core/Failure.h"

namespace datecalc::question {

namespace {

// The book's name of an activity said in everyday words (搬家: 移徙), empty when it names none or the
// almanac file cannot be read (the row then says why).
TText ActivityName(u16string_view word) {
    try {
        const huangli::TRuleBook& book = ShippedRuleBook();
        const std::int32_t a = huangli::FindActivity(book, word);
        if (a < 0) return {};
        return TText(book.Activities[static_cast<std::size_t>(a)].Name);
    } catch (const TFailure&) {
        return {};
    }
}

// `text` without the first of `ends` it ends with; `cut` says whether one was.
u16string_view WithoutEnd(u16string_view text, std::initializer_list<u16string_view> ends, bool& cut) {
    cut = false;
    for (const u16string_view e : ends) {
        if (text.size() > e.size() && text.ends_with(e)) {
            cut = true;
            return text.substr(0, text.size() - e.size());
        }
    }
    return text;
}

}  // namespace

// 明天宜嫁娶吗, 今天宜什么, 今天冲什么, 今天是黄道吉日吗, 春节黄历: row 58 on the day (today when
// none is said), the line asked first.
std::optional<TQuestionPlan> TReader::Almanac() {
    std::optional<TDayRef> day = Day();
    if (!day) {
        pos_ = 0;
        day = TDayRef();
        day->Day = today_;
        day->FromToday = true;
    }
    if (day->Type == TDayRef::TType::YearOnly) return std::nullopt;
    const std::size_t at = pos_;
    u16string_view rest = Rest();
    if (rest.starts_with(u"是")) rest.remove_prefix(1);
    TQuestionPlan plan;
    if (rest == u"宜什么" || rest == u"忌什么" || rest == u"宜忌" || rest == u"宜忌是什么" || rest == u"黄历" ||
        rest == u"老黄历" || rest == u"黄历是什么" || rest == u"老黄历是什么") {
    } else if (rest == u"冲什么" || rest == u"冲哪个生肖" || rest == u"冲什么生肖" || rest == u"冲煞" || rest == u"冲什么属相") {
        plan.Pick = u"冲煞\t";
        plan.FirstLineOnly = true;
    } else if (rest == u"黄道吉日吗" || rest == u"不是黄道吉日" || rest == u"黄道日吗" || rest == u"吉日吗") {
        plan.Pick = u"值神\t";
        plan.FirstLineOnly = true;
    } else if (rest.starts_with(u"宜") || rest.starts_with(u"适合") || rest.starts_with(u"适宜")) {
        rest.remove_prefix(rest.starts_with(u"宜") ? 1 : 2);
        bool asked = false;
        rest = WithoutEnd(rest, {u"吗", u"嘛", u"不"}, asked);
        if (!asked) return std::nullopt;
        pos_ = s_.size() - rest.size() - 1;
        const TText name = ActivityName(rest);
        if (name.empty()) {
            Refuse(u"“" + TText(rest) + u"”不是老黄历的宜忌事项，可问嫁娶、移徙（搬家）、开市、动土、出行等");
            return std::nullopt;
        }
        plan.VerdictWord = name;
        plan.Lines = {u"宜\t", u"忌\t"};
    } else {
        pos_ = at;
        return std::nullopt;
    }
    const auto d = Resolve(*day, true);
    if (!d) return std::nullopt;
    pos_ = s_.size();
    plan.Row = RowOf(TAsk::Almanac);
    plan.Param1 = DayText(*d);
    if (!plan.VerdictWord.empty()) {
        const TText date = DashedDayText(*d);
        plan.Verdicts = {{u"宜\t", date + u"宜" + plan.VerdictWord},
                         {u"忌\t", date + u"不宜" + plan.VerdictWord + u"（忌）"},
                         {u"", date + u"的宜忌未列入" + plan.VerdictWord}};
    }
    return plan;
}

// 下个月哪天宜搬家, 2027年5月宜结婚的周末, 12月适合开市的日子: row 59 over the month; 周末 keeps its
// Saturdays and Sundays.
std::optional<TQuestionPlan> TReader::ChooseDays() {
    const auto period = Period();
    if (!period || period->second == 0) return std::nullopt;
    EatLongest({u"哪天", u"哪几天", u"哪些天", u"哪些日子", u"哪个周末", u"哪些周末", u"有哪些天", u"有哪天"});
    if (!EatAny({u"宜", u"适合", u"适宜"})) return std::nullopt;
    u16string_view rest = Rest();
    bool weekend = false;
    bool days = false;
    rest = WithoutEnd(rest, {u"周末", u"的周末"}, weekend);
    if (!weekend) rest = WithoutEnd(rest, {u"日子", u"吉日"}, days);
    const std::size_t asked = s_.substr(0, pos_).find(u"哪");
    const bool whichWeekend = s_.substr(0, pos_).find(u"周末") != u16string_view::npos;
    if (!weekend && !days && asked == u16string_view::npos) return std::nullopt;
    weekend = weekend || whichWeekend;
    if (rest.empty()) return std::nullopt;
    const TText name = ActivityName(rest);
    if (name.empty()) {
        Refuse(u"“" + TText(rest) + u"”不是老黄历的宜忌事项，可问嫁娶、移徙（搬家）、开市、动土、出行等");
        return std::nullopt;
    }
    pos_ = s_.size();
    TQuestionPlan plan;
    plan.Row = RowOf(TAsk::ChooseDays);
    plan.Param1 = IntText(period->first * 100 + period->second);
    plan.Param2 = name;
    if (weekend) {
        plan.Lines = {u"\t星期六\t", u"\t星期日\t", u"没有宜"};
        plan.PickMissing = plan.Param1 + u"\t没有宜" + name + u"的周末";
    }
    return plan;
}

}  // namespace datecalc::question
