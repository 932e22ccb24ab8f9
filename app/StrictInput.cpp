#include "app/StrictInput.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/Params.h"
#include "app/Patterns.h"
#include "app/WesternDates.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

constexpr bool IsBlank(char16_t c) noexcept { return c == u' ' || c == u'\t' || c == u'\u3000'; }
constexpr bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// The run of digits at text[at..], at most maxCount long (a longer run gives -1); at moves past it.
std::int32_t DigitRun(std::u16string_view text, std::size_t& at, std::size_t maxCount) noexcept {
    const std::size_t from = at;
    std::int32_t value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        if (at - from == maxCount) return -1;
        value = value * 10 + (text[at] - u'0');
        ++at;
    }
    return at == from ? -1 : value;
}

// "hhnnss" after ":" or "hh:nn:ss" after a blank, up to the end of text; false otherwise.
bool ReadTime(std::u16string_view text, std::int32_t& hour, std::int32_t& minute, std::int32_t& second) noexcept {
    if (text.size() == 7 && text[0] == u':') {
        const std::int32_t hms = Digits(text.data() + 1, 6);
        if (hms < 0) return false;
        hour = hms / 10'000;
        minute = hms / 100 % 100;
        second = hms % 100;
        return true;
    }
    if (text.size() == 9 && text[0] == u' ' && text[3] == u':' && text[6] == u':') {
        hour = Digits(text.data() + 1, 2);
        minute = Digits(text.data() + 4, 2);
        second = Digits(text.data() + 7, 2);
        return (hour | minute | second) >= 0;
    }
    return false;
}

TText ReasonOf(const TFailure& failure) {
    if (failure.Message() == kDateEncodeMessage) return TText(kYearRangeMessage);
    return failure.Message();
}

// A Julian date as ReadWesternDay reads it, when timeAllowed optionally followed by a time as
// ReadDateText reads one after a date: "儒略06260702:120000", "0626-07-02（儒略历） 12:00:00".
TDateReading ReadJulianLine(std::u16string_view text, bool timeAllowed) {
    std::u16string_view date = text;
    std::u16string_view time;
    if (timeAllowed) {
        const std::size_t blank = text.find_last_of(u" \t\u3000");
        const std::size_t colon = text.find_first_of(u":\uFF1A");
        if (blank != std::u16string_view::npos && colon != std::u16string_view::npos && colon > blank) {
            date = TrimBlanks(text.substr(0, blank));
            time = text.substr(blank);  // " 12:00:00"
        } else if (colon != std::u16string_view::npos) {
            date = text.substr(0, colon);
            time = text.substr(colon);  // ":120000"
        }
    }
    TDateReading julian;
    std::int64_t day = 0;
    if (!ReadWesternDay(date, day, julian.Julian, false)) throw TLineRefusal(kBadInputMessage);
    if (day < kMinDayNumber) throw TLineRefusal(kYearRangeMessage);  // 儒略00010101 is 0000-12-30
    std::int32_t ms = 0;
    if (!time.empty()) {  // the time read after a Gregorian date of no consequence
        TText probe(u"20000101");
        probe.append(time);
        const TDateReading clock = ReadDateText(probe, true);
        if (clock.Result != TDateRead::Ok) throw TLineRefusal(kBadInputMessage);
        const TTimeParts t = SplitTime(clock.Value);
        ms = ((t.Hour * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond;
    }
    julian.Result = TDateRead::Ok;
    julian.Day = {day, CivilFromDayNumber(day)};
    julian.Value = DateTimeOfDay(day, ms);
    return julian;
}

// A date line without blanks around it, as ReadDateLine reads it.
TDateReading ReadTrimmedDateLine(std::u16string_view text, bool timeAllowed) {
    if (IsJulianDateText(text)) return ReadJulianLine(text, timeAllowed);
    const TDateReading reading = ReadDateText(text, timeAllowed);
    if (reading.Result == TDateRead::BadForm) throw TLineRefusal(kBadInputMessage);
    if (reading.Result == TDateRead::OutOfRange) throw TLineRefusal(kYearRangeMessage);
    if (IsDroppedByReform(reading.Day.Number)) throw TLineRefusal(kReformGapMessage);
    return reading;
}

}  // namespace

TAsciiFolded::TAsciiFolded(std::u16string_view text) noexcept : text_(text) {
    const auto fullWidth = [](char16_t c) { return c >= u'\uFF01' && c <= u'\uFF5E'; };
    if (text.size() > buffer_.size() || std::none_of(text.begin(), text.end(), fullWidth)) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        buffer_[i] = fullWidth(text[i]) ? static_cast<char16_t>(text[i] - 0xFEE0) : text[i];
    }
    text_ = std::u16string_view(buffer_.data(), text.size());
}

std::u16string_view TrimBlanks(std::u16string_view text) noexcept {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::optional<std::int32_t> ReadYearText(std::u16string_view typed) noexcept {
    const TAsciiFolded folded(TrimBlanks(typed));
    std::u16string_view text = folded.Text();
    if (text.ends_with(u'年')) text.remove_suffix(1);
    if (text.empty() || text.size() > 4) return std::nullopt;
    const std::int32_t year = Digits(text.data(), text.size());
    if (year < 0) return std::nullopt;
    return year;
}

TDateReading ReadDateText(std::u16string_view typed, bool timeAllowed) noexcept {
    TDateReading reading;
    // The common line, eight ASCII digits of a year from 1 on, read without trimming or folding.
    if (typed.size() == 8 && Digits(typed.data(), 8) > 9'999) {
        const std::int32_t y = Digits(typed.data(), 4), m = Digits(typed.data() + 4, 2), d = Digits(typed.data() + 6, 2);
        if (TryCivilDay(y, m, d, reading.Day)) {
            reading.Value = DateTimeOfDay(reading.Day.Number, 0);
            reading.Result = TDateRead::Ok;
        }
        return reading;
    }
    const TAsciiFolded folded(TrimBlanks(typed));
    const std::u16string_view text = folded.Text();
    std::int32_t year = -1, month = -1, day = -1;
    std::size_t at = 0;
    if (text.size() >= 8 && Digits(text.data(), 8) >= 0 && (text.size() == 8 || !IsDigit(text[8]))) {
        year = Digits(text.data(), 4);
        month = Digits(text.data() + 4, 2);
        day = Digits(text.data() + 6, 2);
        at = 8;
    } else {
        year = DigitRun(text, at, 4);
        if (year < 0 || at != 4 || at >= text.size()) return reading;
        const char16_t separator = text[at];
        if (separator != u'-' && separator != u'/' && separator != u'.') return reading;
        ++at;
        month = DigitRun(text, at, 2);
        if (month < 0 || at >= text.size() || text[at] != separator) return reading;
        ++at;
        day = DigitRun(text, at, 2);
        if (day < 0) return reading;
    }
    std::int32_t hour = 0, minute = 0, second = 0;
    if (at != text.size() && !(timeAllowed && ReadTime(text.substr(at), hour, minute, second))) return reading;
    if (year == 0) {
        // The form is right; a year 0 date is out of range when it would be a date in a leap year
        // (0 is one, proleptically), else it has no such day.
        TCivilDay probe{};
        if (TryCivilDay(2000, month, day, probe) && hour < 24 && minute < 60 && second < 60) {
            reading.Result = TDateRead::OutOfRange;
        }
        return reading;
    }
    if (!TryMakeDateTime(year, month, day, hour, minute, second, 0, reading.Value, reading.Day)) return reading;
    reading.Result = TDateRead::Ok;
    return reading;
}

std::optional<TLunarDate> ReadLunarDateText(std::u16string_view typed) noexcept {
    const TAsciiFolded folded(TrimBlanks(typed));
    const std::u16string_view text = folded.Text();
    TLunarDate date{-1, -1, -1, false};
    const bool leapForm = text.size() == 9 && text[4] == u'闰';
    if ((text.size() == 8 || leapForm) && Digits(text.data(), 4) >= 0 &&
        Digits(text.data() + (leapForm ? 5 : 4), 4) >= 0) {  // yyyymmdd, yyyy闰mmdd
        date.IsLeap = leapForm;
        date.Year = Digits(text.data(), 4);
        const std::int32_t monthDay = Digits(text.data() + (leapForm ? 5 : 4), 4);
        date.Month = monthDay / 100;
        date.Day = monthDay % 100;
    } else {  // yyyy S [闰]m S d
        std::size_t at = 0;
        date.Year = DigitRun(text, at, 4);
        if (date.Year < 0 || at != 4 || at >= text.size()) return std::nullopt;
        const char16_t separator = text[at++];
        if (separator != u'-' && separator != u'/' && separator != u'.') return std::nullopt;
        if (at < text.size() && text[at] == u'闰') {
            date.IsLeap = true;
            ++at;
        }
        date.Month = DigitRun(text, at, 2);
        if (date.Month < 0 || at >= text.size() || text[at] != separator) return std::nullopt;
        ++at;
        date.Day = DigitRun(text, at, 2);
        if (date.Day < 0 || at != text.size()) return std::nullopt;
    }
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 30) return std::nullopt;
    return date;
}

std::optional<std::int32_t> ReadIntegerText(std::u16string_view typed) noexcept {
    const TAsciiFolded folded(TrimBlanks(typed));
    std::u16string_view text = folded.Text();
    bool negative = false;
    if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::int64_t value = 0;
    for (const char16_t c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

void RefuseLine(TCalcFrame& frame, std::u16string_view line, std::u16string_view reason) {
    std::u16string& out = frame.Memo1.BeginLine();
    out.append(line).push_back(u'\t');
    out.append(reason);
    frame.Memo1.EndLine();
    frame.Memo1.NoteRefusedInput();
}

void ForEachLine(TCalcFrame& frame, const std::function<void(const TParamLine&)>& answer) {
    TText typed;  // a copy: answering may read on in parameter one
    bool several = false;
    TLineHead head;
    for (std::int64_t i = 0; frame.Param1.ReadHead(i, head); ++i) {
        if (head.Cut) {
            RefuseBatchLine(frame, i, head);
            several = true;
            continue;
        }
        typed.assign(head.Text);
        if (i == 0) several = frame.Param1.HasLine(1);
        const std::u16string_view trimmed = TrimBlanks(typed);
        if (trimmed.empty()) continue;
        try {
            answer(TParamLine{typed, trimmed, several});
        } catch (const TLineRefusal& refusal) {
            RefuseLine(frame, typed, refusal.Reason());
        } catch (const TFailure& failure) {
            RefuseLine(frame, typed, ReasonOf(failure));
        } catch (const std::out_of_range&) {
            RefuseLine(frame, typed, kYearRangeMessage);
        }
    }
}

void ForEachYearLine(TCalcFrame& frame, const std::function<void(std::int32_t year)>& answer) {
    ForEachLine(frame, [&frame, &answer](const TParamLine& line) {
        const std::optional<std::int32_t> year = ReadYearText(line.Trimmed);
        if (!year) throw TLineRefusal(kBadYearMessage);
        if (*year < kMinYear) throw TLineRefusal(kYearRangeMessage);
        if (line.Several) {
            TText header;
            AppendInt(header, *year);
            header.push_back(u'年');
            frame.Memo1.AddLine(header);
        }
        answer(*year);
    });
}

void ForEachDateLine(TCalcFrame& frame, bool timeAllowed,
                     const std::function<void(const TParamLine&, const TDateReading&)>& answer) {
    ForEachLine(frame, [timeAllowed, &answer](const TParamLine& line) {
        answer(line, ReadTrimmedDateLine(line.Trimmed, timeAllowed));
    });
}

TDateReading ReadDateLine(std::u16string_view text, bool timeAllowed) {
    return ReadTrimmedDateLine(TrimBlanks(text), timeAllowed);
}

std::int32_t ReadParam2Integer(TCalcFrame& frame) {
    const std::u16string_view text = frame.Param2.Line(0);
    const std::optional<std::int32_t> value = ReadIntegerText(text);
    if (!value) {
        TText message(kParam2IntegerPrefix);
        message.append(text);
        throw TFailure(std::move(message));
    }
    return *value;
}

void ReadMonthLine(std::u16string_view line, std::int32_t& year, std::int32_t& month) {
    std::int32_t monthDigits = 0;
    if (line.size() == 6 && Digits(line.data(), 6) >= 0) {
        monthDigits = 2;
    } else if (line.size() == 7 && (line[4] == u'-' || line[4] == u'/' || line[4] == u'.')) {
        monthDigits = 2;
    }
    if (monthDigits > 0) {
        year = Digits(line.data(), 4);
        month = Digits(line.data() + line.size() - static_cast<std::size_t>(monthDigits),
                       static_cast<std::size_t>(monthDigits));
        if (year < 0 || month < 1 || month > 12) throw TLineRefusal(kBadInputMessage);
        if (year < kMinYear) throw TLineRefusal(kYearRangeMessage);
        return;
    }
    if (IsJulianDateText(line)) {  // 儒略06260702: the Gregorian month that holds the day
        std::int64_t day = 0;
        bool julian = false;
        if (!ReadWesternDay(line, day, julian, false)) throw TLineRefusal(kBadInputMessage);
        if (day < kMinDayNumber) throw TLineRefusal(kYearRangeMessage);
        const TDateParts parts = CivilFromDayNumber(day);
        year = parts.Year;
        month = parts.Month;
        return;
    }
    const TDateReading date = ReadDateText(line, true);
    if (date.Result == TDateRead::OutOfRange) throw TLineRefusal(kYearRangeMessage);
    if (date.Result != TDateRead::Ok) throw TLineRefusal(kBadInputMessage);
    year = date.Day.Parts.Year;
    month = date.Day.Parts.Month;
}


}  // namespace datecalc
