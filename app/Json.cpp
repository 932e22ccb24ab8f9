#include "app/Json.h"

#include "core/Utf.h"

namespace datecalc {
namespace {

// Escapes the UTF-8 text s (already free of invalid sequences) into out.
void AppendEscaped(std::string& out, std::string_view s) {
    constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (u >= 0x20) {
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += "\\u00";
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 15]);
        }
    }
    out.push_back('"');
}

}  // namespace

void TJsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) text_.push_back(',');
        first_.back() = false;
    }
}

TJsonWriter& TJsonWriter::Open(char bracket) {
    BeforeValue();
    text_.push_back(bracket);
    first_.push_back(true);
    return *this;
}

TJsonWriter& TJsonWriter::Close(char bracket) {
    text_.push_back(bracket);
    first_.pop_back();
    return *this;
}

TJsonWriter& TJsonWriter::BeginObject() {
    return Open('{');
}

TJsonWriter& TJsonWriter::EndObject() {
    return Close('}');
}

TJsonWriter& TJsonWriter::BeginArray() {
    return Open('[');
}

TJsonWriter& TJsonWriter::EndArray() {
    return Close(']');
}

TJsonWriter& TJsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendEscaped(text_, name);
    text_.push_back(':');
    afterKey_ = true;
    return *this;
}

TJsonWriter& TJsonWriter::String(std::u16string_view text) {
    BeforeValue();
    AppendEscaped(text_, Utf16ToUtf8(text));  // lone surrogates become U+FFFD
    return *this;
}

TJsonWriter& TJsonWriter::Utf8String(std::string_view text) {
    if (IsUtf8(text)) {
        BeforeValue();
        AppendEscaped(text_, text);
        return *this;
    }
    return String(Utf8ToUtf16(text));  // each bad byte becomes U+FFFD
}

TJsonWriter& TJsonWriter::Int(std::int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

TJsonWriter& TJsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

TJsonWriter& TJsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

TJsonWriter& TJsonWriter::Raw(std::string_view json) {
    BeforeValue();
    text_ += json;
    return *this;
}

}  // namespace datecalc
