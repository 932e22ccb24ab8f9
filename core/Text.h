#pragma once
// Text and number conversions. Text is UTF-16 throughout; positions count UTF-16 units from 1.
//
//   ParseInt(u"  -42")        // -42
//   ParseInt(u"$1F")          // 31
//   ParseInt(u"12 ")          // throws TFailure u"''12 '' is not a valid integer value"
//   IntText(-7)               // u"-7"
//   RealText(2020.0)          // u"2020"
//   FormatText(u"%-.2d:%-.2d", {5, 123})   // u"05:123"
//   FormatText(u"%f小时", {1.5})           // u"1.50小时"
//   Pos(u"历", u"农历")        // 2
//   Copy(u"abc", 2, 5)        // u"bc"
//   ReplaceAllText(u"aXbx", u"x", u"")     // u"ab" (letters compared without regard to case)
//
// Error policy: parsing is strict and throws TFailure with the user-visible message; the Try*
// forms report failure through their result instead, for loops that must not unwind per line.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "core/Utf.h"  // the encodings, for every user of text

namespace datecalc {

using TText = std::u16string;

// --- numbers -------------------------------------------------------------------------------
std::int64_t Trunc(double x);          // toward zero
std::int64_t RoundHalfEven(double x);  // to nearest, ties to even
std::int32_t Ceil32(double x);         // truncate, then +1 when the fraction is above 0

// Decimal, or hexadecimal after "$", "x", "X", "0x", "0X"; leading blanks (U+0020) and one sign
// allowed; anything else fails. The value must fit a signed 32-bit integer.
std::int32_t ParseInt(std::u16string_view text);
bool TryParseInt(std::u16string_view text, std::int32_t& value) noexcept;
TText InvalidIntegerMessage(std::u16string_view text);

TText IntText(std::int64_t n);
void AppendInt(TText& out, std::int64_t n);
TText RealText(double x);  // shortest general form, up to 15 significant digits

// The value of a Chinese digit: 〇 and 零 0, 一 … 九 1..9; -1 for any other character (两, 十 and the
// other units are the readers' own business).
constexpr std::int32_t ChineseDigitValue(char16_t c) noexcept {
    switch (c) {
        case u'〇': case u'零': return 0;
        case u'一': return 1;
        case u'二': return 2;
        case u'三': return 3;
        case u'四': return 4;
        case u'五': return 5;
        case u'六': return 6;
        case u'七': return 7;
        case u'八': return 8;
        case u'九': return 9;
        default: return -1;
    }
}

// "%d" integer, "%f" real with two decimals, "%-.2d" integer zero-filled to at least two digits.
using TFormatArg = std::variant<std::int64_t, double>;
TText FormatText(std::u16string_view picture, std::initializer_list<TFormatArg> values);

// --- texts ---------------------------------------------------------------------------------
std::size_t Pos(std::u16string_view part, std::u16string_view text);  // 1-based, 0 when absent
TText Copy(std::u16string_view text, std::int64_t index, std::int64_t count);  // 1-based
std::u16string_view Trim(std::u16string_view text);  // drops blanks and control characters
TText ReplaceAllText(std::u16string_view text, std::u16string_view oldPart, std::u16string_view newPart);

// A short text assembled on the stack, then appended to a TText in one go, for routines that
// write a line out of many small pieces (each append to a TText checks its capacity). It takes the
// same append and push_back calls as a TText; going past N units throws std::length_error.
//
//   TShortText<8> t;
//   t.append(u"二零");
//   t.push_back(u'年');
//   out.append(t.View());   // u"二零年"
template <std::size_t N>
class TShortText {
public:
    TShortText& append(std::u16string_view s) {
        if (s.size() > N - size_) throw std::length_error("TShortText");
        if (s.size() <= 2) {  // the usual piece, copied without a call
            if (!s.empty()) units_[size_] = s[0];
            if (s.size() == 2) units_[size_ + 1] = s[1];
            size_ += s.size();
            return *this;
        }
        char16_t* const to = units_ + size_;
        for (std::size_t k = 0; k < s.size(); ++k) to[k] = s[k];
        size_ += s.size();
        return *this;
    }
    TShortText& push_back(char16_t c) {
        if (size_ == N) throw std::length_error("TShortText");
        units_[size_++] = c;
        return *this;
    }
    // Makes room for count more units at the end and gives where they go; the caller writes them.
    char16_t* Grow(std::size_t count) {
        if (count > N - size_) throw std::length_error("TShortText");
        char16_t* const at = units_ + size_;
        size_ += count;
        return at;
    }
    std::u16string_view View() const noexcept { return {units_, size_}; }
    std::size_t Room() const noexcept { return N - size_; }
    void Clear() noexcept { size_ = 0; }

private:
    char16_t units_[N];
    std::size_t size_ = 0;
};

}  // namespace datecalc
