#include "core/Utf.h"

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// Writes the character that starts at s (one unit, or a surrogate pair) and moves both pointers
// past it. Up to four bytes are stored for a three-byte character, the fourth a spare.
void WriteOneUtf8(const char16_t*& s, const char16_t* end, char*& p) noexcept {
    const char32_t c = *s++;
    if (c < 0x80) {
        *p++ = static_cast<char>(c);
    } else if (c >= 0x800 && c - 0xD800 >= 0x800) {  // three bytes: CJK, the common case here
        if constexpr (std::endian::native == std::endian::little) {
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

#if defined(__SSE2__)
// Bits 2k and 2k + 1 set for each lane k of a 16-bit comparison.
unsigned LaneBits(__m128i comparison) noexcept { return static_cast<unsigned>(_mm_movemask_epi8(comparison)); }

// How many of the eight lanes from the first are marked in laneBits.
unsigned LeadingLanes(unsigned laneBits) noexcept {
    return static_cast<unsigned>(std::countr_zero(~laneBits | 0x10000u)) / 2;
}
#endif

}  // namespace

char* WriteUtf8(std::u16string_view text, char* out) noexcept {
    const char16_t* s = text.data();
    const char16_t* const end = s + text.size();
    char* p = out;
#if defined(__SSE2__)
    // Eight units at a time: eight ASCII units are packed to eight bytes; eight that hold ASCII and
    // three-byte characters (CJK) only are encoded together, each lane becoming a 32-bit word with
    // its bytes, stored four bytes wide where the lengths of the lanes before it put it. A store's
    // spare bytes are written over by the next, and the last falls inside the room of 3 bytes a
    // unit and one spare. A two-byte character or a surrogate goes unit by unit.
    const __m128i zero = _mm_setzero_si128();
    while (end - s >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i isAscii = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(-0x80)), zero);
        const unsigned ascii = LaneBits(isAscii);
        if (ascii == 0xFFFFu) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(units, units));
            s += 8;
            p += 8;
            continue;
        }
        // Neither ASCII nor three bytes: the top five bits are 0 (below 0x800) or a surrogate's.
        const __m128i top = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xF800)));
        const __m128i isOther = _mm_andnot_si128(
            isAscii, _mm_or_si128(_mm_cmpeq_epi16(top, zero), _mm_cmpeq_epi16(top, _mm_set1_epi16(static_cast<short>(0xD800)))));
        const unsigned other = LaneBits(isOther);
        if (other != 0) {
            const char16_t* const stop = s + LeadingLanes(~other & 0xFFFFu) + 1;
            while (s < stop) WriteOneUtf8(s, end, p);
            continue;
        }
        // Three bytes in a lane: 1110xxxx in its low byte and 10xxxxxx above, then 10xxxxxx in the
        // lane of the second word; an ASCII lane keeps its unit, and nothing in the second word.
        const __m128i first = _mm_or_si128(_mm_srli_epi16(units, 12), _mm_set1_epi16(0xE0));
        const __m128i second = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(units, 2), _mm_set1_epi16(0x3F00)),
                                            _mm_set1_epi16(static_cast<short>(0x8000)));
        const __m128i third = _mm_or_si128(_mm_and_si128(units, _mm_set1_epi16(0x3F)), _mm_set1_epi16(0x80));
        const __m128i pairs =
            _mm_or_si128(_mm_and_si128(isAscii, units), _mm_andnot_si128(isAscii, _mm_or_si128(first, second)));
        const __m128i thirds = _mm_andnot_si128(isAscii, third);
        alignas(16) std::uint32_t bytes[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(bytes), _mm_unpacklo_epi16(pairs, thirds));
        _mm_store_si128(reinterpret_cast<__m128i*>(bytes + 4), _mm_unpackhi_epi16(pairs, thirds));
        s += 8;
        if (ascii == 0) {  // eight three-byte characters
            for (unsigned k = 0; k < 8; ++k) std::memcpy(p + 3 * k, &bytes[k], 4);
            p += 24;
            continue;
        }
        // Where each lane's bytes end: the lengths (3, or 1 for ASCII) summed up to it.
        __m128i ends = _mm_add_epi16(_mm_set1_epi16(3), _mm_add_epi16(isAscii, isAscii));
        ends = _mm_add_epi16(ends, _mm_slli_si128(ends, 2));
        ends = _mm_add_epi16(ends, _mm_slli_si128(ends, 4));
        ends = _mm_add_epi16(ends, _mm_slli_si128(ends, 8));
        alignas(16) std::uint16_t end16[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(end16), ends);
        std::memcpy(p, &bytes[0], 4);
        for (unsigned k = 1; k < 8; ++k) std::memcpy(p + end16[k - 1], &bytes[k], 4);
        p += end16[7];
    }
#endif
    while (s != end) WriteOneUtf8(s, end, p);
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

bool IsUtf8(std::string_view s) noexcept {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) { ++i; continue; }
        if (c >= 0xC2 && c <= 0xDF) { n = 1; cp = c & 0x1Fu; }
        else if (c >= 0xE0 && c <= 0xEF) { n = 2; cp = c & 0x0Fu; }
        else if (c >= 0xF0 && c <= 0xF4) { n = 3; cp = c & 0x07u; }
        else return false;
        if (s.size() - i <= n) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0u) != 0x80u) return false;
            cp = (cp << 6) | (b & 0x3Fu);
        }
        if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += n + 1;
    }
    return true;
}

}  // namespace datecalc
