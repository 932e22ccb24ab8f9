#pragma once
// Reading date-time parameter lines: "yyyymmdd", one separator, "hhnnss".
//
// Every "-", "/" and "." is removed first; then characters 1-4 are the year, 5-6 the month, 7-8 the
// day and, only when more than 10 characters remain, 10-11 the hour, 12-13 the minute and 14-15
// the second, each read with ParseInt. Character 9 is never examined; characters after 15 are
// ignored. The milliseconds are always 0.
//
//   ParseDateTimeLine(u"20190112:231239", v)    // true, 2019-01-12 23:12:39
//   ParseDateTimeLine(u"2019-01-12", v)         // true, 2019-01-12 00:00:00
//   ParseDateTimeLine(u"20190112:2312", v)      // false: the second is empty
//   ParseDateTimeLine(u"18991230", v)           // true, v == 0 ("no value" for the callers)
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "app/Frame.h"
#include "core/DateTime.h"

namespace datecalc {

inline constexpr std::u16string_view kBadInputMessage = u"输入格式有误";

bool ParseDateTimeLine(std::u16string_view line, TDateTime& value) noexcept;

// The value of count decimal ASCII digits at text, or -1 when one is something else.
constexpr std::int32_t Digits(const char16_t* text, std::size_t count) noexcept {
    std::int32_t v = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const auto d = static_cast<std::uint32_t>(text[k]) - u'0';
        if (d > 9) return -1;
        v = v * 10 + static_cast<std::int32_t>(d);
    }
    return v;
}

// The same of four digits, all four units tested and added at once: in each 16-bit lane a unit
// below 0x80 plus 0x46 reaches bit 7 from '9' + 1 on, plus 0x50 from '0' on, and no lane carries
// into the next; the product's top lane is 1000 d0 + 100 d1 + 10 d2 + d3, the lower lanes stay
// below 2^16.
inline std::int32_t FourDigits(const char16_t* text) noexcept {
    if constexpr (std::endian::native != std::endian::little) {
        return Digits(text, 4);
    } else {
        constexpr std::uint64_t kLanes = 0x0001'0001'0001'0001u;
        std::uint64_t w = 0;
        std::memcpy(&w, text, 8);
        if ((w & 0xFF80 * kLanes) != 0 || ((w + 0x46 * kLanes) & 0x80 * kLanes) != 0 ||
            ((w + 0x50 * kLanes) & 0x80 * kLanes) != 0x80 * kLanes) {
            return -1;
        }
        constexpr std::uint64_t kWeights = 1 | (10u << 16) | (std::uint64_t{100} << 32) | (std::uint64_t{1000} << 48);
        return static_cast<std::int32_t>(((w - 0x30 * kLanes) * kWeights) >> 48);
    }
}

// ParseDateTimeLine for every line but those of eight ASCII digits that it reads itself.
bool ParseOtherDateTimeLine(std::u16string_view line, TDateTime& value, TCivilDay& day) noexcept;

// The same, also giving the day of the date (for answering without splitting value again). A line
// of eight ASCII digits, as most lines of a batch are, is read here, inline.
inline bool ParseDateTimeLine(std::u16string_view line, TDateTime& value, TCivilDay& day) noexcept {
    if (line.size() == 8) {
        const std::int32_t year = FourDigits(line.data());
        const std::int32_t monthDay = FourDigits(line.data() + 4);
        if ((year | monthDay) >= 0) {
            if (!TryCivilDay(year, monthDay / 100, monthDay % 100, day)) return false;
            value = DateTimeOfDay(day.Number, 0);
            return true;
        }
    }
    return ParseOtherDateTimeLine(line, value, day);
}

// True when nothing after head can change what ParseDateTimeLine reads from a line that begins
// with head: head holds the 16 characters other than "-", "/" and "." that the rules look at.
bool DateTimeLineIsSettled(std::u16string_view head) noexcept;

// Reads line apos of list id (1 = parameter one, 2 = parameter two, anything else: empty text).
// On failure sets the whole text of the result area to kBadInputMessage and gives 0.
TDateTime getdt(TCalcFrame& frame, std::int32_t id, std::int32_t apos);

// Line for a picked date and time: "yyyymmdd" of the date, ":", "hhnnss" of the time of day.
TText PickerLine(TDateTime date, TDateTime time);

}  // namespace datecalc
