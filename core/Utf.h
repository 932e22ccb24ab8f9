#pragma once
// UTF-8 and UTF-16, the two encodings the program meets: UTF-16 inside, UTF-8 at the edges (the
// command line's streams, the holiday files, the messages of failures).
//
//   Utf8ToUtf16("\xE5\x86\x9C")   // u"农"
//   Utf8ToUtf16("a\xFFb")          // u"a\uFFFDb"
//   Utf16ToUtf8(u"农")             // "\xE5\x86\x9C"
//
// Error policy: nothing fails. Each byte of an invalid UTF-8 sequence, and each lone surrogate,
// becomes U+FFFD.
#include <string>
#include <string_view>

namespace datecalc {

using TText = std::u16string;

TText Utf8ToUtf16(std::string_view utf8);
void AppendUtf8ToUtf16(TText& out, std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);
void AppendUtf16ToUtf8(std::string& out, std::u16string_view text);
// Writes text in UTF-8 to out, which has room for 3 x text.size() + 1 bytes (one spare byte may be
// overwritten); gives the end written.
char* WriteUtf8(std::u16string_view text, char* out) noexcept;
// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view s) noexcept;

}  // namespace datecalc
