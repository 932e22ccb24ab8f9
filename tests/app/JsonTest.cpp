#include <gtest/gtest.h>

#include <string>

#include "app/AnswerJson.h"
#include "app/Json.h"

namespace datecalc {
namespace {

struct TStringCase {
    std::u16string_view Text;
    std::string Json;  // written by hand from RFC 8259's escapes
};

TEST(JsonWriter, EscapesQuotesBackslashesAndEveryControlCharacter) {
    const TStringCase cases[] = {
        {u"", R"("")"},
        {u"农历", "\"\xE5\x86\x9C\xE5\x8E\x86\""},
        {u"a\"b\\c", R"("a\"b\\c")"},
        {u"\n\t\r", R"("\n\t\r")"},
        {std::u16string_view(u"\0\x01\x1F\x7F", 4), "\"\\u0000\\u0001\\u001f\x7F\""},
        {u"\U0001F600", "\"\xF0\x9F\x98\x80\""},                   // a surrogate pair: one character
        {std::u16string_view(u"a\xD800z", 3), "\"a\xEF\xBF\xBDz\""},  // a lone high surrogate
        {std::u16string_view(u"\xDC00", 1), "\"\xEF\xBF\xBD\""},      // a lone low surrogate
    };
    for (const TStringCase& c : cases) {
        TJsonWriter json;
        json.String(c.Text);
        EXPECT_EQ(json.Text(), c.Json);
    }
}

TEST(JsonWriter, ReplacesBytesThatAreNotUtf8) {
    TJsonWriter json;
    json.Utf8String("a\xFF\"");
    EXPECT_EQ(json.Text(), "\"a\xEF\xBF\xBD\\\"\"");
}

TEST(JsonWriter, PutsCommasAndColonsBetweenValues) {
    TJsonWriter json;
    json.BeginObject().Key("a").Int(-3).Key("b").BeginArray().Bool(true).Null().BeginObject().EndObject().EndArray();
    json.Key("c").BeginArray().EndArray().EndObject();
    EXPECT_EQ(json.Text(), R"({"a":-3,"b":[true,null,{}],"c":[]})");
}

struct TAnswerCase {
    std::int32_t Row;
    std::u16string_view Line;
    std::string Json;
};

TEST(AnswerJson, NamedFieldsOnlyWhereTheLineHasTheRowsShape) {
    const TAnswerCase cases[] = {
        {28, u"2020-01-01\t1577836800", R"({"text":"2020-01-01\t1577836800","fields":["2020-01-01",1577836800]})"},
        // 18 digits: kept as text, which a double could not hold exactly
        {42, u"110105194912310021\t1949-12-31",
         R"({"text":"110105194912310021\t1949-12-31","fields":["110105194912310021","1949-12-31"]})"},
        {54, u"望\t2027-01-22 20:17:23",
         R"({"text":"望\t2027-01-22 20:17:23","fields":["望","2027-01-22 20:17:23"],"phase":"望","instant":"2027-01-22T20:17:23+08:00"})"},
        {54, u"望\t2027-01-32 20:17:23", R"({"text":"望\t2027-01-32 20:17:23","fields":["望","2027-01-32 20:17:23"]})"},
        {49, u"x\t输入格式有误", R"({"text":"x\t输入格式有误","fields":["x","输入格式有误"]})"},
        {49, u"2026-12-31\t丙午年冬月廿三\t二九\t下弦 02:59",  // 冬月 (month 11) in December: the lunar year 2026
         R"({"text":"2026-12-31\t丙午年冬月廿三\t二九\t下弦 02:59","fields":["2026-12-31","丙午年冬月廿三","二九","下弦 02:59"],)"
         R"("date":"2026-12-31","lunar":{"year":2026,"month":11,"leap":false,"day":23,"text":"冬月廿三"},"ganzhi":"丙午",)"
         R"("term":null,"festivals":[],"seasons":["二九"],"moonPhase":{"name":"下弦","time":"02:59"}})"},
        {49, u"2027-01-15\t丙午年腊月初八\t腊八",  // 腊月 in January: still the lunar year 2026
         R"({"text":"2027-01-15\t丙午年腊月初八\t腊八","fields":["2027-01-15","丙午年腊月初八","腊八"],)"
         R"("date":"2027-01-15","lunar":{"year":2026,"month":12,"leap":false,"day":8,"text":"腊月初八"},"ganzhi":"丙午",)"
         R"("term":null,"festivals":["腊八"],"seasons":[],"moonPhase":null})"},
        {49, u"2020-05-23\t庚子年闰四月初一\t朔 01:38",  // the leap month of 2020
         R"({"text":"2020-05-23\t庚子年闰四月初一\t朔 01:38","fields":["2020-05-23","庚子年闰四月初一","朔 01:38"],)"
         R"("date":"2020-05-23","lunar":{"year":2020,"month":4,"leap":true,"day":1,"text":"闰四月初一"},"ganzhi":"庚子",)"
         R"("term":null,"festivals":[],"seasons":[],"moonPhase":{"name":"朔","time":"01:38"}})"},
        // a Julian date and a time in local mean time are no ISO values in China time: no named fields
        {47, u"正月\t1500-01-31（儒略历）\t小\t朔 1500-01-31（儒略历） 02:20:28 北京地方平时",
         R"({"text":"正月\t1500-01-31（儒略历）\t小\t朔 1500-01-31（儒略历） 02:20:28 北京地方平时",)"
         R"("fields":["正月","1500-01-31（儒略历）","小","朔 1500-01-31（儒略历） 02:20:28 北京地方平时"]})"},
        {47, u"正月\t1900-01-31\t小\t朔 1900-01-31 09:08:18 北京地方平时",
         R"({"text":"正月\t1900-01-31\t小\t朔 1900-01-31 09:08:18 北京地方平时",)"
         R"("fields":["正月","1900-01-31","小","朔 1900-01-31 09:08:18 北京地方平时"]})"},
        {45, u"春节调休上班\t2027-02-14\t星期日",
         R"({"text":"春节调休上班\t2027-02-14\t星期日","fields":["春节调休上班","2027-02-14","星期日"],)"
         R"("name":"春节","type":"work","date":"2027-02-14","weekday":"星期日","dates":["2027-02-14"]})"},
        {45, u"元旦\t2026-12-31至2027-01-02\t放假3天",  // a run across the new year
         R"({"text":"元旦\t2026-12-31至2027-01-02\t放假3天","fields":["元旦","2026-12-31至2027-01-02","放假3天"],)"
         R"("name":"元旦","type":"off","from":"2026-12-31","to":"2027-01-02","days":3,)"
         R"("dates":["2026-12-31","2027-01-01","2027-01-02"]})"},
    };
    for (const TAnswerCase& c : cases) {
        TJsonWriter json;
        WriteAnswerLine(json, c.Row, c.Line);
        EXPECT_EQ(json.Text(), c.Json) << c.Row;
    }
}

}  // namespace
}  // namespace datecalc
