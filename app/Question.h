#pragma once
// The question reader: an everyday Chinese date question turned into one row of the function list
// and its two parameters, by a small grammar (no guessing). Both front ends show the translation:
// the window selects the row and fills the parameters, the command line names them on stderr.
//
//   const std::int64_t today = DayNumberFromCivil(2026, 12, 16);   // a Wednesday
//   ReadQuestion(u"下周三是几号", today).Plan         // row 5, u"20261216", u"7"
//   ReadQuestion(u"2027年除夕", today).Plan           // row 49, u"20270205"
//   ReadQuestion(u"距离春节还有几天", today).Plan     // row 52, u"20270206 春节"
//   ReadQuestion(u"国庆节放几天", today).Plan         // row 45, u"2027", first line the 国庆节 line
//   ReadQuestion(u"春节前三天后五天", today).Understood  // u"读懂了“春节前三天”，读不懂“后五天”"
//   PlanSummary(plan)                                 // u"34 指定年份大年初一 2027"
//
// The grammar (kQuestionForms says it to the user): a day (今天 … 前天; N天后/前, N周后, N个月后,
// N年后; 这周/本周/下周/下下周/上周 + 一…日; 下个月N号, 月底, 年底; 2026年10月1日, 10月1日,
// 2026-10-01, 20261001, 10.1; 农历 and 闰 dates; the festivals and the 24 solar terms with 今年,
// 明年, 去年 or a year; a day shifted once by N天 or N周 before or after it), then what is asked of
// it; or one of the two-day, working-day, age, zodiac, leap-month, ID-number, era and year forms;
// or a seasonal marker of row 53 (入伏, 三伏, 初伏 … 出伏, 入梅, 出梅, 数九, 一九 … 九九, 出九) with
// 今年, 明年, 去年, a year (the year the day falls in) or none (the next one from today).
// Numbers are ASCII or full-width digits or Chinese numerals (十, 一百, 两, 二〇二七). Blanks, 的,
// commas, a subject (我女儿) and a closing ？ are ignored; traditional characters read as simplified.
// The words are tables in app/question/Words.h; the reader's parts are in app/question/.
//
// The year of a day that recurs (a month and day, a lunar date, a festival, a term) when none is
// said: the next occurrence from today (today counts) for the questions whose answer is a day to
// come (which day, weekday, a countdown, an interval, working days, a holiday plan, a term's
// instant); this year for the others (lunar date, age, zodiac). 腊八, 小年 and 除夕 of a year are
// those before its 春节.
//
// Error policy: reading never throws for any input and never calls a row (an era question loads the
// era table, CurrentEras, to check the era's years); a question it cannot read gives no plan and
// says what it understood (Understood), and the closest reading when one is near. Questions longer than
// kQuestionMaxLength units are refused whole.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Press.h"
#include "app/ResultArea.h"
#include "core/Clock.h"
#include "core/Text.h"

namespace datecalc {

inline constexpr std::size_t kQuestionMaxLength = 200;

// The forms the reader knows, for the help area.
inline constexpr std::u16string_view kQuestionForms =
    u"可以直接问：今天、明天、后天、昨天、N天后、N周后、N个月后、N年后、半年后、半个月后、往后推N天（数字或一、十、一百、两）、"
    u"这周/下周/上周/下下周几、周末、下个月N号、下个月的今天、月底、年底、2026年10月1日、10月1日、2026-10-01、10.1、"
    u"27年（按2027年理解）、农历八月十五、闰四月初一、春节、除夕、元宵、龙抬头、清明、端午、七夕、中元、中秋、重阳、腊八、小年、"
    u"冬至、元旦、劳动节、国庆节、母亲节、父亲节、情人节、妇女节、儿童节、教师节、圣诞节等节日和二十四节气"
    u"（可加今年、明年、去年或年份，也可加减天数，如春节加100天），"
    u"后接：是几号/哪天、星期几、农历是多少、还有几天、放几天/放假安排、是几点（节气）、是工作日吗/上班吗、"
    u"什么日子、什么节气、大写、干支；"
    u"还可以问：距离…还有几天、A到B相差多少天/几周/几个月、A到B有几个工作日、这个月有几个工作日、N个工作日后是哪天、"
    u"…出生今年几岁、…属什么、属龙的年份、某年闰几月、下一个闰月、某年放假安排、身份证号…出生日期、今年还剩多少天、"
    u"末次月经…预产期、"
    u"（今年、明年、去年或某年）什么时候入伏/三伏/初伏/中伏/末伏/出伏/入梅/出梅/数九/一九…九九/出九、"
    u"崇祯三年四月初三是公历哪天、1949年10月1日是什么年号、"
    u"明天宜嫁娶吗、今天宜什么、今天冲什么、今天是黄道吉日吗、下个月哪天宜搬家、2027年5月宜结婚的周末（老黄历，民俗参考）。";

struct TQuestionPlan {
    std::int32_t Row = -1;
    TText Param1;
    TText Param2;
    // When not empty, the answer's first line says this (the question's own answer, where the row
    // answers more or other than was asked).
    TText Lead;
    // When not empty, the first line of the row's answer that holds Pick (and, for a holiday plan,
    // 放假) is repeated above the answer; PickMissing stands there when no line holds it.
    TText Pick;
    TText PickMissing;
    // When not empty, put before the first line of the row's answer (the day a weekday is of:
    // "2027-02-20 " before "星期六").
    TText Prefix;
    // When not empty, a line of its own first: how the question was read (按2027年理解).
    TText Note;
    // The first line said by what the row's answer holds: {held, first line} pairs, the first pair
    // whose text the answer holds wins (row 44 on one day: {"\t1个工作日", "2026-12-17是工作日，要上班"}).
    std::vector<std::pair<TText, TText>> Verdicts;
    // When not empty, a verdict holds when a line of the answer begins with its text and has this word
    // among the blank-separated words after it ({"宜\t", "2026-12-19宜嫁娶"} with 嫁娶); an empty
    // text always holds.
    TText VerdictWord;
    // When not empty, only the lines of the row's answer that hold one of these are shown (row 58's
    // "宜\t" and "忌\t" lines, row 59's weekend days); PickMissing stands alone when none is.
    std::vector<TText> Lines;
    // When true and a first line is said (Lead, a verdict or the picked line), the answer is that line
    // alone: the rest of the row's answer says more than was asked, or counts otherwise (row 10's
    // years alone under a 周岁 or 虚岁).
    bool FirstLineOnly = false;
    // When not empty, taken off the end of each line of the row's answer (row 52's years column,
    // "\t当天", under a countdown to a day that has no years to count).
    TText LineEnd;
    // When not empty, the row is not pressed: the answer is Param1 and this reason, refused as a
    // row refuses its input (崇祯九十年 → 崇祯只有十七年).
    TText Refusal;
};

struct TQuestionReading {
    std::optional<TQuestionPlan> Plan;
    TText Understood;  // without a plan: what was understood and where reading stopped
};

// Reads a question on the day `today` (a day number, DayNumberFromCivil).
TQuestionReading ReadQuestion(std::u16string_view question, std::int64_t today) noexcept;

// u"<row> <list text> <parameter one>[ <parameter two>]", parameters on one line each.
TText PlanSummary(const TQuestionPlan& plan);

// The answer a plan shows: the row's result (rowAnswer) after the plan's first line, if it has one
// and the row answered without refusing its input (a refused or failed press shows only its own).
TText ComposeAnswer(const TQuestionPlan& plan, std::u16string_view rowAnswer, const TPressOutcome& outcome);

// One press of the plan's row on its parameters; `result` receives ComposeAnswer's text.
TPressOutcome PressQuestion(const TQuestionPlan& plan, TResultArea& result, const TClock& clock);

}  // namespace datecalc
