#include "core/DataLines.h"

#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {

void FailAtLine(std::string_view file, std::int64_t line, std::u16string_view what) {
    TText message = Utf8ToUtf16(file);
    message.push_back(u':');
    AppendInt(message, line);
    message.append(u": ");
    message.append(what);
    throw TFailure(std::move(message));
}

TDataLines::TDataLines(std::string_view utf8, std::string_view fileName) noexcept
    : rest_(utf8.starts_with("\xEF\xBB\xBF") ? utf8.substr(3) : utf8), fileName_(fileName) {}

bool TDataLines::Next() {
    if (rest_.empty()) return false;
    ++number_;
    std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) end = rest_.size();
    raw_ = rest_.substr(0, end);
    rest_.remove_prefix(end < rest_.size() ? end + 1 : end);
    if (raw_.ends_with('\r')) raw_.remove_suffix(1);
    if (!IsUtf8(raw_)) Fail(u"不是有效的UTF-8文本");
    if (raw_.find('\0') != std::string_view::npos) Fail(u"含有空字符");
    text_ = Utf8ToUtf16(raw_);
    return true;
}

}  // namespace datecalc
