#pragma once
// Turning fuzzer bytes into the texts a user could type: UTF-8 decoding (bad bytes read as
// U+FFFD), so every code unit the window can hold, lone surrogates aside, can appear.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Failure.h"
#include "core/Text.h"
#include "core/Utf.h"

namespace datecalc::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Raw UTF-16 code units from byte pairs, for inputs that must include lone surrogates and NULs.
inline TText RawUtf16(std::string_view bytes) {
    TText text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
}

[[noreturn]] inline void Fail(const char* what) {
    __builtin_fprintf(stderr, "invariant broken: %s\n", what);
    __builtin_trap();
}

// A data file parser's refusal of `bytes` read as "f.txt" names the file and a line of the text.
inline void CheckRefusal(std::string_view bytes, const TFailure& failure) {
    const std::string message = Utf16ToUtf8(failure.Message());
    if (message.rfind("f.txt:", 0) != 0) Fail("refusal without the file name");
    const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    const std::size_t line = std::stoul(message.substr(6));
    if (line < 1 || line > lines) Fail("refusal names a line outside the text");
}

}  // namespace datecalc::fuzz
