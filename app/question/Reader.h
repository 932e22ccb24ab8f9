#pragma once
// The question reader's cursor over a normalized question: the day forms (Days.cpp), the day they
// settle on (Settle.cpp), numbers (Numbers.cpp), the question forms (Forms.cpp) and the plan of the
// answer (Answer.cpp).
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Question.h"
#include "app/question/Asks.h"
#include "core/Text.h"

namespace datecalc::question {

using std::u16string_view;

// --- reading ----------------------------------------------------------------------------------

// A day as the question names it, before its year is settled.
struct TDayRef {
    enum class TType { Day, MonthDay, LunarDay, Festival, Term, YearOnly } Type = TType::Day;
    std::int64_t Day = 0;         // Type Day
    std::optional<std::int32_t> Year;  // said, or relative to today's (今年, 明年)
    std::int32_t Month = 0;       // MonthDay, LunarDay
    std::int32_t DayOfMonth = 0;  // MonthDay, LunarDay
    bool Leap = false;            // LunarDay
    std::int32_t Index = 0;       // Festival (kFestivals), Term (SolarTermNames)
    bool FromToday = false;       // Day: counted from today (明天, 下周三, 3天后)
    std::int64_t Shift = 0;       // days added after the day is found (春节前三天: -3)
    std::int64_t ShiftMonths = 0; // months added before Shift (春节加3个月)
    bool Shifted = false;
};

// A reading stopped: how far it got and, for a day that does not exist, why.
struct TStop {
    std::size_t At = 0;
    TText Reason;
};

class TReader {
public:
    TReader(u16string_view text, std::int64_t today) : s_(text), today_(today) {
        const TDateParts parts = CivilFromDayNumber(today);
        year_ = parts.Year;
        month_ = parts.Month;
    }

    std::optional<TQuestionPlan> Read();
    const TStop& Stop() const { return stop_; }
    // The closest reading of a question not read, as a question (empty when there is none).
    const TText& Suggestion() const { return suggestion_; }

private:
    // The cursor.
    bool AtEnd() const { return pos_ >= s_.size(); }
    u16string_view Rest() const { return s_.substr(std::min(pos_, s_.size())); }
    bool Eat(u16string_view w) {
        if (Rest().starts_with(w)) {
            pos_ += w.size();
            return true;
        }
        return false;
    }
    bool EatAny(std::initializer_list<u16string_view> words) {
        for (const u16string_view w : words) {
            if (Eat(w)) return true;
        }
        return false;
    }
    // The longest of words at the cursor, eaten.
    bool EatLongest(std::initializer_list<u16string_view> words) {
        std::size_t best = 0;
        for (const u16string_view w : words) {
            if (w.size() > best && Rest().starts_with(w)) best = w.size();
        }
        if (best == 0) return false;
        pos_ += best;
        return true;
    }
    void Reached() { Reached(TText()); }
    void Reached(TText reason) {
        if (pos_ > stop_.At || (pos_ == stop_.At && stop_.Reason.empty())) {
            stop_.At = pos_;
            stop_.Reason = std::move(reason);
        }
    }
    void Refuse(TText reason) {
        if (pos_ >= stop_.At) {
            stop_.At = pos_;
            stop_.Reason = std::move(reason);
        }
    }

    std::optional<std::int64_t> Number();
    std::optional<std::int32_t> LunarMonth();
    std::optional<std::int32_t> LunarDayNumber();
    std::optional<std::pair<std::int32_t, std::int32_t>> LunarDigits();
    std::optional<std::int32_t> YearPrefix();
    std::optional<TDayRef> Day();
    std::optional<TDayRef> BaseDay();
    std::optional<TDayRef> DatedDay(std::optional<std::int32_t> year);
    std::optional<TDayRef> NumericDate();
    struct TCount {
        std::int64_t Value;  // days, or months when Months
        bool Months;
    };
    std::optional<TCount> Count();
    std::int64_t AfterDirection();
    std::optional<TDayRef> Offset();
    std::optional<TDayRef> Week();
    std::optional<TDayRef> MonthRelative();
    std::optional<std::int64_t> NthWeekday(std::int32_t y, std::int32_t m);
    std::optional<std::int32_t> FestivalAt();
    void LunarYearOfWord(TDayRef& day);
    std::optional<std::pair<std::int32_t, std::int32_t>> UnmarkedLunarDate();
    bool NumberGoesOn(u16string_view name) const;
    std::optional<std::int32_t> TermAt();
    void Shift(TDayRef& day);

    std::optional<TQuestionPlan> Fixed();
    std::optional<TQuestionPlan> IdNumber();
    std::optional<TQuestionPlan> ZodiacYears();
    std::optional<TQuestionPlan> TwoDays();
    std::optional<TQuestionPlan> Countdown();
    std::optional<TQuestionPlan> WorkingLater();
    std::optional<TQuestionPlan> AboutDay();
    std::optional<TQuestionPlan> ZodiacOfBirthMonth(const TDayRef& year);
    std::optional<TQuestionPlan> AgeOfBirthYear(std::int32_t year);
    std::optional<TQuestionPlan> AnimalYear();
    std::optional<TQuestionPlan> FestivalCheck();
    std::optional<TQuestionPlan> BabyAge(const TDayRef& born, u16string_view tail);
    std::optional<TQuestionPlan> AgeOfBirthMonth(std::int32_t year, std::int32_t month, u16string_view asked);
    std::optional<TQuestionPlan> EraDate();
    std::optional<TQuestionPlan> StemBranchYears();
    std::optional<TQuestionPlan> RepublicYear();
    std::optional<TQuestionPlan> CycleYears(std::int32_t place, TText lead, std::int32_t cycle, std::int32_t branch);
    std::optional<TQuestionPlan> BeforeCommonEra();
    std::optional<std::pair<std::int32_t, std::int32_t>> Period();
    std::optional<TQuestionPlan> WorkingInPeriod();
    std::optional<TQuestionPlan> MonthLength();
    std::optional<TQuestionPlan> NearTail();
    std::optional<TQuestionPlan> NextLeapMonth();
    std::optional<TQuestionPlan> NextTerm();
    std::optional<TQuestionPlan> NextMoon();
    std::optional<TQuestionPlan> AskedFirst();
    std::optional<TQuestionPlan> Birthday();
    std::optional<TQuestionPlan> Choice();
    std::optional<TQuestionPlan> EraWeekday();
    TText EraYearBeyondLast(u16string_view date) const;
    TText EraYearWithoutOrdinal(u16string_view date);
    std::optional<TQuestionPlan> SeasonMarker();
    std::optional<TQuestionPlan> Almanac();
    std::optional<TQuestionPlan> ChooseDays();

    std::optional<std::int64_t> Resolve(const TDayRef& day, bool toCome);
    std::optional<std::int64_t> Occurrence(const TDayRef& day, std::int32_t year);
    std::optional<std::int64_t> FestivalDay(std::int32_t index, std::int32_t year);
    std::optional<std::int32_t> YearOf(const TDayRef& day, bool toCome);
    std::optional<TQuestionPlan> Plan(TAsk ask, const TDayRef* first, const TDayRef* second, std::int64_t count);
    TText Described(const TDayRef& day) const;
    std::optional<TText> AgeLead(TAsk ask, std::int64_t born);

    u16string_view s_;
    std::size_t pos_ = 0;
    std::int64_t today_;
    std::int32_t year_;
    std::int32_t month_;
    TStop stop_;
    std::size_t wordYearEnd_ = std::u16string_view::npos;  // where the last year word (今年, 明年) ended
    std::int32_t wordYears_ = 0;                            // and its years from this one
    TText yearNote_;  // how a two-digit year was read (按2027年理解)
    TText note_;      // how another word was read (半个月按15天理解)
    TText suggestion_;
};

// yyyymmdd of a day number.
TText DayText(std::int64_t day);
// `months` months after `day` (the month's last day when it is shorter), nullopt outside 1..9999.
std::optional<std::int64_t> MonthsAfter(std::int64_t day, std::int64_t months);
// yyyy-mm-dd of a day number.
TText DashedDayText(std::int64_t day);
// The ISO 8601 week a day is in: {its year, its week}; said with its year and rule.
std::pair<std::int32_t, std::int64_t> IsoWeekOf(std::int64_t day);
TText YearWeekText(std::int64_t day);
// "相差N个月M天" between two days (either order), whole months counted first.
TText MonthsApart(std::int64_t a, std::int64_t b);
// "相差N年M天" between two days (either order), whole years counted first (29 February's year ends
// on 28 February).
TText YearsApart(std::int64_t a, std::int64_t b);
const TRoute& RouteOf(TAsk ask);
// The row a question kind goes to, -1 when the list has no such row.
std::int32_t RowOf(TAsk ask);
// The day a seasonal marker falls on for the row year, nullopt outside 1..9999.
std::optional<std::int64_t> MarkerDay(std::int32_t kind, u16string_view line, std::int32_t year);
// The question as read: blanks and 的 dropped, full-width made ASCII, traditional characters
// simplified (kVariants), a leading 请问 and closing marks dropped; From[i] is the place in the
// typed question of Text[i].
struct TNormalized {
    TText Text;
    std::vector<std::size_t> From;
    // The typed question from the character read as Text[begin] to the one read as Text[end - 1].
    TText Typed(u16string_view question, std::size_t begin, std::size_t end) const;
    // The typed question after the character read as Text[at - 1] (a 的 it dropped kept), to the end.
    TText TypedAfter(u16string_view question, std::size_t at) const;
};
TNormalized Normalized(u16string_view question);

}  // namespace datecalc::question
