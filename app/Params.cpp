#include "app/Params.h"

namespace datecalc {
namespace {

// Characters 1..15 of the line once "-", "/" and "." are gone, and how many remain in all
// (counted up to 16, which is all the rules need).
struct TCompacted {
    char16_t Chars[15];
    std::size_t Length;  // min(remaining length, 16)
    std::u16string_view Piece(std::size_t index1, std::size_t count) const {
        // Characters index1 .. index1 + count - 1, cut short at the end.
        if (index1 > Length || index1 > 15) return {};
        const std::size_t available = std::min<std::size_t>(Length, 15) - (index1 - 1);
        return {Chars + index1 - 1, std::min(count, available)};
    }
};

// Plain digits are the common case and read directly; anything else (a sign, a blank, a hex
// prefix) goes through the full integer rules.
bool ReadField(std::u16string_view piece, std::int32_t& value) noexcept {
    std::int32_t v = 0;
    for (const char16_t c : piece) {
        if (c < u'0' || c > u'9') return TryParseInt(piece, value);
        v = v * 10 + (c - u'0');  // at most four digits
    }
    if (piece.empty()) return false;
    value = v;
    return true;
}

TCompacted Compact(std::u16string_view line) noexcept {
    TCompacted c{};
    c.Length = 0;
    for (const char16_t ch : line) {
        if (ch == u'-' || ch == u'/' || ch == u'.') continue;
        if (c.Length < 15) c.Chars[c.Length] = ch;
        if (++c.Length == 16) break;
    }
    return c;
}

bool IsSeparator(char16_t c) noexcept { return c == u'-' || c == u'/' || c == u'.'; }

}  // namespace

bool ParseDateTimeLine(std::u16string_view line, TDateTime& value) noexcept {
    TCivilDay day{};
    return ParseDateTimeLine(line, value, day);
}

bool ParseOtherDateTimeLine(std::u16string_view line, TDateTime& value, TCivilDay& day) noexcept {
    // "yyyymmdd:hhnnss" in ASCII digits (any character but a separator in place of the colon)
    // holds nothing to remove and reads directly.
    if (line.size() == 15 && !IsSeparator(line[8])) {
        const char16_t* p = line.data();
        const std::int32_t year = FourDigits(p);
        const std::int32_t monthDay = FourDigits(p + 4);
        const std::int32_t hourMinute = FourDigits(p + 9);
        const std::int32_t second = Digits(p + 13, 2);
        if ((year | monthDay | hourMinute | second) >= 0) {
            return TryMakeDateTime(year, monthDay / 100, monthDay % 100, hourMinute / 100, hourMinute % 100, second, 0,
                                   value, day);
        }
    }
    const TCompacted c = Compact(line);
    std::int32_t year = 0, month = 0, dd = 0, hour = 0, minute = 0, second = 0;
    if (!ReadField(c.Piece(1, 4), year) || !ReadField(c.Piece(5, 2), month) || !ReadField(c.Piece(7, 2), dd)) {
        return false;
    }
    if (c.Length > 10 && (!ReadField(c.Piece(10, 2), hour) || !ReadField(c.Piece(12, 2), minute) ||
                          !ReadField(c.Piece(14, 2), second))) {
        return false;
    }
    return TryMakeDateTime(year, month, dd, hour, minute, second, 0, value, day);
}

bool DateTimeLineIsSettled(std::u16string_view head) noexcept { return Compact(head).Length == 16; }

TDateTime getdt(TCalcFrame& frame, std::int32_t id, std::int32_t apos) {
    std::u16string_view text;
    if (id == 1) text = frame.Param1.Line(apos);
    if (id == 2) text = frame.Param2.Line(apos);
    TDateTime value = 0;
    if (!ParseDateTimeLine(text, value)) {
        frame.Memo1.SetText(kBadInputMessage);
        frame.Memo1.NoteRefusedInput();
        return 0;
    }
    return value;
}

TText PickerLine(TDateTime date, TDateTime time) {
    TText line = DateTimeText(u"yyyymmdd", date);
    line.push_back(u':');
    AppendDateTimeText(line, u"hhnnss", time);
    return line;
}

}  // namespace datecalc
