// Numbers as questions write them: digits, full-width digits, Chinese numerals; lunar months and days.
#include "app/question/Reader.h"

namespace datecalc::question {

using std::u16string_view;
namespace {

// A digit as questions write it: also 两 (两周, 两个月).
constexpr std::int32_t ChineseDigit(char16_t c) { return c == u'两' ? 2 : ChineseDigitValue(c); }
constexpr std::int32_t ChineseUnit(char16_t c) {
    switch (c) {
        case u'十': return 10;
        case u'百': return 100;
        case u'千': return 1000;
        case u'万': return 10000;
        default: return 0;
    }
}

}  // namespace

// Digits (at most 8) or a Chinese numeral: digit by digit of four or more (二〇二七), or with
// units (十, 三十五, 一百零五, 两千, 一万). The largest value is below 10^8.
std::optional<std::int64_t> TReader::Number() {
    const std::size_t start = pos_;
    std::size_t end = start;
    while (end < s_.size() && s_[end] >= u'0' && s_[end] <= u'9') ++end;
    if (end > start) {
        if (end - start > 8) return std::nullopt;
        std::int64_t v = 0;
        for (std::size_t i = start; i < end; ++i) v = v * 10 + (s_[i] - u'0');
        pos_ = end;
        return v;
    }
    while (end < s_.size() && (ChineseDigit(s_[end]) >= 0 || ChineseUnit(s_[end]) > 0)) ++end;
    const u16string_view t = s_.substr(start, end - start);
    if (t.empty() || t.size() > 12) return std::nullopt;
    bool unitless = true;
    for (const char16_t c : t) unitless = unitless && ChineseUnit(c) == 0;
    if (unitless) {
        if (t.size() == 1 || t.size() >= 4) {
            std::int64_t v = 0;
            for (const char16_t c : t) {
                if (c == u'两' && t.size() > 1) return std::nullopt;
                v = v * 10 + ChineseDigit(c);
            }
            pos_ = end;
            return v;
        }
        return std::nullopt;
    }
    std::int64_t total = 0;    // the ten-thousands
    std::int64_t section = 0;  // below ten thousand
    std::int64_t digit = -1;   // a digit waiting for its unit
    std::int32_t lastUnit = 10000;
    bool afterZero = false;
    for (const char16_t c : t) {
        const std::int32_t d = ChineseDigit(c);
        if (d == 0) {
            if (digit >= 0) return std::nullopt;
            afterZero = true;
            continue;
        }
        if (d > 0) {
            if (digit >= 0) return std::nullopt;
            digit = d;
            continue;
        }
        const std::int32_t unit = ChineseUnit(c);
        if (unit == 10000) {
            if (digit >= 0) section += digit;
            if (section == 0 || total != 0) return std::nullopt;
            total = section * 10000;
            section = 0;
            digit = -1;
            lastUnit = 10000;
            afterZero = false;
            continue;
        }
        if (unit >= lastUnit) return std::nullopt;
        if (digit < 0) {
            if (unit != 10 || section != 0 || afterZero) return std::nullopt;  // 十 alone: 10
            digit = 1;
        }
        section += digit * unit;
        digit = -1;
        lastUnit = unit;
        afterZero = false;
    }
    if (digit >= 0) section += digit;
    pos_ = end;
    return total + section;
}

// 正, 一 … 十二, 冬, 腊 or digits, then 月.
std::optional<std::int32_t> TReader::LunarMonth() {
    const std::size_t start = pos_;
    std::int64_t m = 0;
    if (Eat(u"正")) {
        m = 1;
    } else if (Eat(u"冬")) {
        m = 11;
    } else if (Eat(u"腊")) {
        m = 12;
    } else if (const auto n = Number()) {
        m = *n;
    }
    if (m == 0 || !Eat(u"月")) {
        pos_ = start;
        return std::nullopt;
    }
    if (m > 12) {
        Refuse(u"农历月份应为正月至腊月");
        pos_ = start;
        return std::nullopt;
    }
    return static_cast<std::int32_t>(m);
}

// 初一 … 初十, 十一 … 三十, 廿一, 卅, or digits; then 日 or 号 may follow.
std::optional<std::int32_t> TReader::LunarDayNumber() {
    const std::size_t start = pos_;
    std::int64_t d = 0;
    if (Eat(u"初")) {
        const auto n = Number();
        if (!n || *n < 1 || *n > 10) {
            pos_ = start;
            return std::nullopt;
        }
        d = *n;
    } else if (Eat(u"廿")) {
        const std::size_t at = pos_;
        const auto n = Number();
        if (n && (*n < 1 || *n > 9)) {
            pos_ = start;
            return std::nullopt;
        }
        if (!n) pos_ = at;
        d = 20 + (n ? *n : 0);
    } else if (Eat(u"卅")) {
        d = 30;
    } else if (const auto n = Number()) {
        d = *n;
    } else {
        return std::nullopt;
    }
    EatAny({u"日", u"号"});
    if (d < 1 || d > 30) {
        Refuse(u"农历日应为初一至三十");
        pos_ = start;
        return std::nullopt;
    }
    return static_cast<std::int32_t>(d);
}

}  // namespace datecalc::question
