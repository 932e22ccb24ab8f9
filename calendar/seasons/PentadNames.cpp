#include "calendar/seasons/PentadNames.h"

#include <vector>

#include "calendar/almanac/ChineseCalendar.h"
#include "core/DataLines.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc::seasons {
namespace {

constexpr std::size_t kMaxNameLength = 12;  // the longest name, 天气上升地气下降, has 8


bool HasBlank(std::u16string_view s) {
    for (const char16_t c : s) {
        if (c == u' ' || c == u'\u3000' || c == u'\t' || c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

}  // namespace

TPentadNames ParsePentadNames(std::string_view utf8, std::string_view fileName) {
    TPentadNames names;
    std::array<std::int32_t, 24> lineOfTerm{};  // 0: not seen yet
    TDataLines lines(utf8, fileName);
    std::int32_t lineNumber = 0;
    while (lines.Next()) {
        lineNumber = lines.Number();
        if (lines.Raw().empty() || lines.Raw().front() == '#') continue;
        const TText& line = lines.Text();
        std::vector<std::u16string_view> fields;
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find(u'\t', from);
            fields.push_back(std::u16string_view(line).substr(from, tab == TText::npos ? TText::npos : tab - from));
            if (tab == TText::npos) break;
            from = tab + 1;
        }
        if (fields.size() != 4) FailAtLine(fileName, lineNumber, u"应为节气名和三个候名，以制表符分隔");
        for (const std::u16string_view f : fields) {
            if (f.empty()) FailAtLine(fileName, lineNumber, u"名称为空");
            if (HasBlank(f)) FailAtLine(fileName, lineNumber, TText(u"名称中有空白或控制字符：") + TText(f));
            if (f.size() > kMaxNameLength) FailAtLine(fileName, lineNumber, TText(u"名称过长：") + TText(f));
        }
        std::int32_t term = -1;
        for (std::int32_t t = 0; t < 24; ++t) {
            if (almanac::SolarTermNames[t] == fields[0]) term = t;
        }
        if (term < 0) FailAtLine(fileName, lineNumber, TText(u"不是节气名：") + TText(fields[0]));
        std::int32_t& seen = lineOfTerm[static_cast<std::size_t>(term)];
        if (seen != 0) {
            FailAtLine(fileName, lineNumber, TText(fields[0]) + FormatText(u"已在第%d行", {std::int64_t{seen}}));
        }
        seen = lineNumber;
        for (std::size_t p = 0; p < 3; ++p) names.Names[static_cast<std::size_t>(3 * term) + p] = TText(fields[p + 1]);
    }
    for (std::int32_t t = 0; t < 24; ++t) {
        if (lineOfTerm[static_cast<std::size_t>(t)] == 0) {
            FailAtLine(fileName, lineNumber, TText(u"缺少节气") + TText(almanac::SolarTermNames[t]) + u"的三候");
        }
    }
    return names;
}

}  // namespace datecalc::seasons
