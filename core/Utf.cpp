#include "core/Utf.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace datecalc {

void AppendUtf8ToUtf16(TText& out, std::string_view in) {
    // Every byte gives at most one unit (a four-byte sequence gives two): size for that, then trim.
    const std::size_t start = out.size();
    out.resize(start + in.size());
    char16_t* p = out.data() + start;
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned c = s[i];
        if (c < 0x80) {
            *p++ = static_cast<char16_t>(c);
            ++i;
            continue;
        }
        std::size_t len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2, cp = c & 0x1F, min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3, cp = c & 0x0F, min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4, cp = c & 0x07, min = 0x10000;
        }
        std::size_t k = 1;
        if (len != 0) {
            for (; k < len && i + k < n && (s[i + k] & 0xC0) == 0x80; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (len == 0 || k < len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            *p++ = u'\uFFFD';  // each byte of a bad sequence reads as one replacement
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *p++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *p++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *p++ = static_cast<char16_t>(cp);
        }
        i += len;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

TText Utf8ToUtf16(std::string_view utf8) {
    TText out;
    AppendUtf8ToUtf16(out, utf8);
    return out;
}

char* WriteUtf8(std::u16string_view text, char* out) noexcept {
    const char16_t* s = text.data();
    const char16_t* const end = s + text.size();
    char* p = out;
    while (s != end) {
        const char32_t c = *s++;
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
            // More ASCII likely follows (digits, dates): four units at once while it does.
            std::uint64_t units = 0;
            while (end - s >= 4 && (std::memcpy(&units, s, 8), (units & 0xFF80FF80FF80FF80u) == 0)) {
                p[0] = static_cast<char>(s[0]);
                p[1] = static_cast<char>(s[1]);
                p[2] = static_cast<char>(s[2]);
                p[3] = static_cast<char>(s[3]);
                p += 4;
                s += 4;
            }
        } else if (c >= 0x800 && c - 0xD800 >= 0x800) {  // three bytes: CJK, the common case here
            if constexpr (std::endian::native == std::endian::little) {
                // The three bytes and one spare in a single store; out has room for it.
                const std::uint32_t bytes = 0x8080E0u | (c >> 12) | ((c << 2) & 0x3F00u) | ((c & 0x3Fu) << 16);
                std::memcpy(p, &bytes, 4);
            } else {
                p[0] = static_cast<char>(0xE0 | (c >> 12));
                p[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                p[2] = static_cast<char>(0x80 | (c & 0x3F));
            }
            p += 3;
        } else if (c < 0x800) {
            p[0] = static_cast<char>(0xC0 | (c >> 6));
            p[1] = static_cast<char>(0x80 | (c & 0x3F));
            p += 2;
        } else if (c <= 0xDBFF && s != end && *s >= 0xDC00 && *s <= 0xDFFF) {
            const char32_t cp = 0x10000 + ((c - 0xD800) << 10) + (*s++ - 0xDC00);  // two units, four bytes
            p[0] = static_cast<char>(0xF0 | (cp >> 18));
            p[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            p[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            p[3] = static_cast<char>(0x80 | (cp & 0x3F));
            p += 4;
        } else {  // a lone surrogate reads as U+FFFD
            p[0] = '\xEF';
            p[1] = '\xBF';
            p[2] = '\xBD';
            p += 3;
        }
    }
    return p;
}

void AppendUtf16ToUtf8(std::string& out, std::u16string_view text) {
    // Size for the worst case (three bytes a unit, one spare), write through a pointer, then trim.
    const std::size_t start = out.size();
    out.resize(start + text.size() * 3 + 1);
    char* const end = WriteUtf8(text, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf16ToUtf8(out, text);
    return out;
}

}  // namespace datecalc
