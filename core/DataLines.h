#pragma once
// The lines of the data files the program ships and reads (holiday arrangements, era tables, the
// names of the pentads), with the checks every such file gets and the failure that names the file
// and line.
//
//   TDataLines lines(text, "holidays.txt");
//   while (lines.Next()) {               // throws "<file>:<n>: 不是有效的UTF-8文本" / "含有空字符"
//       if (lines.Raw().starts_with('#')) continue;
//       use(lines.Text());               // the line in UTF-16, without its "\n" or "\r\n"
//       lines.Fail(u"无法识别的行");        // throws "holidays.txt:<n>: 无法识别的行"
//   }
//
// A byte-order mark at the start of the text is dropped; lines are numbered from 1; a last line
// without "\n" is a line, an empty text has none.
//
// Error policy: strict. The first line that is not UTF-8 or holds a NUL throws TFailure; nothing is
// skipped silently.
#include <cstdint>
#include <string_view>

#include "core/Text.h"

namespace datecalc {

// Throws TFailure "<file>:<line>: <what>".
[[noreturn]] void FailAtLine(std::string_view file, std::int64_t line, std::u16string_view what);

class TDataLines {
public:
    TDataLines(std::string_view utf8, std::string_view fileName) noexcept;

    // Moves to the next line; false after the last.
    bool Next();
    std::int32_t Number() const noexcept { return number_; }
    std::string_view Raw() const noexcept { return raw_; }  // UTF-8
    const TText& Text() const noexcept { return text_; }
    [[noreturn]] void Fail(std::u16string_view what) const { FailAtLine(fileName_, number_, what); }

private:
    std::string_view rest_;
    std::string_view fileName_;
    std::string_view raw_;
    TText text_;
    std::int32_t number_ = 0;
};

}  // namespace datecalc
