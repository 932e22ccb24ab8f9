#pragma once
// Stand-in for the shared strict reader of the rows from 43 on (app/StrictInput.h on main): the same
// names and signatures for what the seasonal rows use, to be replaced by the shared one when it is
// merged. Every non-empty line of parameter one is answered; a line that is not a year of one to four
// ASCII digits is refused as "line<TAB>输入格式有误", a year outside 1..9999 as
// "line<TAB>日期超出范围：公元1年至9999年", and the batch goes on. When parameter one holds more than one
// line, each year's answer is preceded by a line "2027年".
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "app/Frame.h"
#include "app/Params.h"
#include "core/Text.h"

namespace datecalc {

inline constexpr std::u16string_view kYearRangeMessage = u"日期超出范围：公元1年至9999年";

// 1 to 4 ASCII digits with blanks around them.
inline std::optional<std::int32_t> ReadYearText(std::u16string_view text) {
    const std::u16string_view t = Trim(text);
    if (t.empty() || t.size() > 4) return std::nullopt;
    std::int32_t year = 0;
    for (const char16_t c : t) {
        if (c < u'0' || c > u'9') return std::nullopt;
        year = year * 10 + (c - u'0');
    }
    return year;
}

inline void RefuseLine(TCalcFrame& frame, std::u16string_view line, std::u16string_view reason) {
    std::u16string& out = frame.Memo1.BeginLine();
    out.append(line).push_back(u'\t');
    out.append(reason);
    frame.Memo1.EndLine();
    frame.Memo1.NoteRefusedInput();
}

template <class TCallback>
void ForEachYearLine(TCalcFrame& frame, TCallback&& callback) {
    const bool several = frame.Param1.HasLine(1);
    for (std::int64_t i = 0; frame.Param1.HasLine(i); ++i) {
        const std::u16string_view line = frame.Param1.Line(i);
        if (Trim(line).empty()) continue;
        const std::optional<std::int32_t> year = ReadYearText(line);
        if (!year) {
            RefuseLine(frame, line, kBadInputMessage);
            continue;
        }
        if (*year < 1 || *year > 9999) {
            RefuseLine(frame, line, kYearRangeMessage);
            continue;
        }
        if (several) {
            std::u16string& head = frame.Memo1.BeginLine();
            AppendInt(head, *year);
            head.append(u"年");
            frame.Memo1.EndLine();
        }
        callback(*year);
    }
}

}  // namespace datecalc
