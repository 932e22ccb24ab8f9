#include "core/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/Failure.h"

namespace datecalc {
namespace {

constexpr double kInt64Limit = 9'223'372'036'854'775'807.0;  // rounds to 2^63

std::int64_t Saturate(double x) noexcept {
    if (!(x == x)) return 0;
    if (x >= kInt64Limit) return std::numeric_limits<std::int64_t>::max();
    if (x <= -kInt64Limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}

int DigitValue(char16_t c, bool hex) noexcept {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (hex && c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (hex && c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

char16_t FoldAscii(char16_t c) noexcept { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

void AppendAscii(TText& out, std::string_view ascii) { out.append(ascii.begin(), ascii.end()); }

// Fixed form with two decimals, halves rounded away from zero on the shortest decimal form.
void AppendFixed2(TText& out, double x) {
    if (!std::isfinite(x)) {
        AppendAscii(out, std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF"));
        return;
    }
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    std::string s(buf, res.ptr);
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    std::size_t dot = s.find('.');
    if (dot == std::string::npos) {
        dot = s.size();
        s += '.';
    }
    s.append(3, '0');
    const bool roundUp = s[dot + 3] >= '5';
    s.resize(dot + 3);
    if (roundUp) {
        int i = static_cast<int>(s.size()) - 1;
        for (; i >= 0; --i) {
            if (s[static_cast<std::size_t>(i)] == '.') continue;
            if (s[static_cast<std::size_t>(i)] == '9') {
                s[static_cast<std::size_t>(i)] = '0';
            } else {
                ++s[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) s.insert(s.begin(), '1');
    }
    if (negative && s.find_first_not_of("0.") != std::string::npos) out.push_back(u'-');
    AppendAscii(out, s);
}

}  // namespace

std::int64_t Trunc(double x) { return Saturate(std::trunc(x)); }

std::int64_t RoundHalfEven(double x) {
    const double r = std::round(x);
    // std::round goes away from zero; step back on an exact tie that landed on an odd number.
    if (std::fabs(r - x) == 0.5 && std::fmod(r, 2.0) != 0) return Saturate(r - std::copysign(1.0, x));
    return Saturate(r);
}

std::int32_t Ceil32(double x) {
    std::int64_t t = Trunc(x);
    if (x - std::trunc(x) > 0) ++t;
    if (t > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (t < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t);
}

bool TryParseInt(std::u16string_view text, std::int32_t& value) noexcept {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i >= text.size()) return false;
    const std::int64_t limit = negative ? 2'147'483'648LL : 2'147'483'647LL;
    const int base = hex ? 16 : 10;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], hex);
        if (d < 0) return false;
        magnitude = magnitude * base + d;
        if (magnitude > limit) return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

TText InvalidIntegerMessage(std::u16string_view text) {
    TText message = u"''";
    message.append(text);
    message.append(u"'' is not a valid integer value");
    return message;
}

std::int32_t ParseInt(std::u16string_view text) {
    std::int32_t value = 0;
    if (!TryParseInt(text, value)) throw TFailure(InvalidIntegerMessage(text));
    return value;
}

void AppendInt(TText& out, std::int64_t n) {
    char16_t buf[24];
    int len = 0;
    // Work on the negative side so that the smallest 64-bit value needs no special case.
    std::int64_t v = n < 0 ? n : -n;
    do {
        buf[len++] = static_cast<char16_t>(u'0' - v % 10);
        v /= 10;
    } while (v != 0);
    if (n < 0) out.push_back(u'-');
    while (len > 0) out.push_back(buf[--len]);
}

TText IntText(std::int64_t n) {
    TText out;
    AppendInt(out, n);
    return out;
}

TText RealText(double x) {
    if (std::isnan(x)) return u"NAN";
    if (std::isinf(x)) return x > 0 ? u"INF" : u"-INF";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", x);
    std::string s(buf);
    // Exponent as 1E20 / 1E-5: no "+", no leading zeros.
    const std::size_t e = s.find('E');
    if (e != std::string::npos) {
        std::string mantissa = s.substr(0, e);
        std::string exponent = s.substr(e + 1);
        bool negative = false;
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
            negative = exponent[0] == '-';
            exponent.erase(0, 1);
        }
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        s = mantissa + "E" + (negative ? "-" : "") + exponent;
    }
    TText out;
    AppendAscii(out, s);
    return out;
}

TText FormatText(std::u16string_view picture, std::initializer_list<TFormatArg> values) {
    TText out;
    const TFormatArg* next = values.begin();
    auto take = [&]() -> const TFormatArg& {
        if (next == values.end()) throw TFailure(u"Format '" + TText(picture) + u"' invalid or incompatible with argument");
        return *next++;
    };
    auto asInt = [&](const TFormatArg& a) -> std::int64_t {
        if (const auto* i = std::get_if<std::int64_t>(&a)) return *i;
        throw TFailure(u"Format '" + TText(picture) + u"' invalid or incompatible with argument");
    };
    for (std::size_t i = 0; i < picture.size();) {
        const std::u16string_view rest = picture.substr(i);
        if (rest.starts_with(u"%d")) {
            AppendInt(out, asInt(take()));
            i += 2;
        } else if (rest.starts_with(u"%-.2d")) {
            TText digits = IntText(asInt(take()));
            if (digits[0] == u'-') {
                out.push_back(u'-');
                digits.erase(0, 1);
            }
            if (digits.size() < 2) out.push_back(u'0');
            out += digits;
            i += 5;
        } else if (rest.starts_with(u"%f")) {
            const TFormatArg& a = take();
            const double x = std::holds_alternative<double>(a) ? std::get<double>(a)
                                                               : static_cast<double>(std::get<std::int64_t>(a));
            AppendFixed2(out, x);
            i += 2;
        } else if (rest.starts_with(u"%%")) {
            out.push_back(u'%');
            i += 2;
        } else {
            out.push_back(picture[i]);
            ++i;
        }
    }
    return out;
}

std::size_t Pos(std::u16string_view part, std::u16string_view text) {
    if (part.empty()) return 0;
    const std::size_t at = text.find(part);
    return at == std::u16string_view::npos ? 0 : at + 1;
}

TText Copy(std::u16string_view text, std::int64_t index, std::int64_t count) {
    if (index < 1) index = 1;
    if (count <= 0 || index > static_cast<std::int64_t>(text.size())) return {};
    return TText(text.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

std::u16string_view Trim(std::u16string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && text[b] <= u' ') ++b;
    while (e > b && text[e - 1] <= u' ') --e;
    return text.substr(b, e - b);
}

TText ReplaceAllText(std::u16string_view text, std::u16string_view oldPart, std::u16string_view newPart) {
    if (oldPart.empty()) return TText(text);
    TText out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool match = i + oldPart.size() <= text.size();
        for (std::size_t k = 0; match && k < oldPart.size(); ++k) {
            match = FoldAscii(text[i + k]) == FoldAscii(oldPart[k]);
        }
        if (match) {
            out.append(newPart);
            i += oldPart.size();
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

}  // namespace datecalc
