#pragma once
// A small JSON writer: one document built in memory, in UTF-8, always well-formed.
//
//   TJsonWriter json;
//   json.BeginObject();
//   json.Key("date").String(u"2027-02-06");
//   json.Key("festivals").BeginArray().String(u"春节").EndArray();
//   json.Key("days").Int(3);
//   json.Key("term").Null();
//   json.EndObject();
//   json.Text()   // {"date":"2027-02-06","festivals":["春节"],"days":3,"term":null}
//
// Strings: '"', '\' and the control characters U+0000..U+001F are escaped (\n, \t, \uXXXX ...);
// a lone surrogate of UTF-16 text, or bytes that are not UTF-8 in a UTF-8 string, become U+FFFD, so
// bad input never makes the document invalid.
//
// Error policy: none at run time. Commas and colons are put in by the writer; calls out of order
// (a value with no key inside an object) are a programming error and are not checked.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datecalc {

class TJsonWriter {
public:
    TJsonWriter& BeginObject();
    TJsonWriter& EndObject();
    TJsonWriter& BeginArray();
    TJsonWriter& EndArray();
    TJsonWriter& Key(std::string_view name);  // an ASCII name
    TJsonWriter& String(std::u16string_view text);
    TJsonWriter& Utf8String(std::string_view text);
    TJsonWriter& Int(std::int64_t value);
    TJsonWriter& Bool(bool value);
    TJsonWriter& Null();
    // A value already written as JSON text (a whole object or array from another writer).
    TJsonWriter& Raw(std::string_view json);

    const std::string& Text() const noexcept { return text_; }

private:
    void BeforeValue();
    // An object or array opened with its bracket, or closed.
    TJsonWriter& Open(char bracket);
    TJsonWriter& Close(char bracket);

    std::string text_;
    std::vector<bool> first_;  // per open object or array: nothing written in it yet
    bool afterKey_ = false;
};

}  // namespace datecalc
