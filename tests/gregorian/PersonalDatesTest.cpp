#include <gtest/gtest.h>

#include <set>

#include "calendar/gregorian/PersonalDates.h"

namespace datecalc {
namespace {

TDateTime At(std::int32_t y, std::int32_t mo, std::int32_t d, std::int32_t h = 0) {
    return MakeDateTime(y, mo, d, h, 0, 0, 0);
}

TEST(AgeInYears, CountsOnlyTheYears) {
    const TDateTime now = At(2020, 6, 15, 12);
    EXPECT_EQ(AgeInYears(At(2020, 12, 31), now), 0);
    EXPECT_EQ(AgeInYears(At(1990, 12, 31), now), 30);
    EXPECT_EQ(AgeInYears(At(2021, 1, 1), now), -1);
    EXPECT_EQ(AgeInYears(At(1, 1, 1), At(9999, 12, 31)), 9998);
}

struct TSignCase {
    std::int32_t Month, Day;
    std::u16string_view Name;
};
// Every boundary day and the day before it, and the turn of each month.
const TSignCase kSignBoundaries[] = {
    {12, 31, u"射手座"}, {1, 1, u"射手座"},   {1, 19, u"射手座"},  {1, 20, u"魔羯座"},
    {1, 31, u"魔羯座"},  {2, 1, u"魔羯座"},   {2, 17, u"魔羯座"},  {2, 18, u"宝瓶座"},
    {2, 29, u"宝瓶座"},  {3, 1, u"宝瓶座"},   {3, 12, u"宝瓶座"},  {3, 13, u"双鱼座"},
    {3, 31, u"双鱼座"},  {4, 1, u"双鱼座"},   {4, 18, u"双鱼座"},  {4, 19, u"牡羊座"},
    {4, 30, u"牡羊座"},  {5, 1, u"牡羊座"},   {5, 13, u"牡羊座"},  {5, 14, u"金牛座"},
    {5, 31, u"金牛座"},  {6, 1, u"金牛座"},   {6, 22, u"金牛座"},  {6, 23, u"双子座"},
    {6, 30, u"双子座"},  {7, 1, u"双子座"},   {7, 21, u"双子座"},  {7, 22, u"巨蟹座"},
    {7, 31, u"巨蟹座"},  {8, 1, u"巨蟹座"},   {8, 10, u"巨蟹座"},  {8, 11, u"狮子座"},
    {8, 31, u"狮子座"},  {9, 1, u"狮子座"},   {9, 16, u"狮子座"},  {9, 17, u"处女座"},
    {9, 30, u"处女座"},  {10, 1, u"处女座"},  {10, 30, u"处女座"}, {10, 31, u"天秤座"},
    {11, 1, u"天秤座"},  {11, 23, u"天秤座"}, {11, 24, u"天蝎座"}, {11, 29, u"天蝎座"},
    {11, 30, u"蛇夫座"}, {12, 1, u"蛇夫座"},  {12, 17, u"蛇夫座"}, {12, 18, u"射手座"},
};

TEST(ConstellationName, ChangesExactlyOnTheBoundaryDays) {
    for (const auto& c : kSignBoundaries) {
        EXPECT_EQ(ConstellationName(At(2020, c.Month, c.Day)), c.Name) << c.Month << "-" << c.Day;
        // The year and the time of day play no part.
        EXPECT_EQ(ConstellationName(At(1896, c.Month, c.Day, 18)), c.Name) << c.Month << "-" << c.Day;
    }
}

TEST(ConstellationName, NamesEveryDayWithOneOfThirteenSigns) {
    std::set<std::u16string_view> names;
    std::int32_t changes = 0;
    std::u16string_view previous = ConstellationName(At(2019, 12, 31));
    for (TDateTime d = At(2020, 1, 1); d <= At(2020, 12, 31); d += 1) {
        const std::u16string_view name = ConstellationName(d);
        ASSERT_FALSE(name.empty()) << d;
        names.insert(name);
        if (name != previous) ++changes;
        previous = name;
    }
    EXPECT_EQ(names.size(), 13u);
    EXPECT_EQ(changes, 13);  // one boundary per month, two in November
}

struct TIdCase {
    std::u16string_view Id;
    TDateTime Birth;
};
const TIdCase kIdNumbers[] = {
    {u"110101199003151234", At(1990, 3, 15)},
    {u"11010119900315123X", At(1990, 3, 15)},  // the check character is not examined
    {u"ABCDEF20000229....", At(2000, 2, 29)},  // nor anything around the date
    {u"110101000101123", At(2000, 1, 1)},      // 15 characters: 00..09 are 2000..2009
    {u"110101050315123", At(2005, 3, 15)},
    {u"110101091231123", At(2009, 12, 31)},
    {u"110101100101123", At(1910, 1, 1)},      // 10..99 are 1910..1999
    {u"110101900315123", At(1990, 3, 15)},
    {u"110101991231123", At(1999, 12, 31)},
    {u"110101000101011234", At(1, 1, 1)},      // a date before 1899-12-30 still reads
};

TEST(IdNumberToBirthDate, ReadsTheDateOfEighteenAndFifteenCharacterNumbers) {
    for (const auto& c : kIdNumbers) {
        EXPECT_EQ(IdNumberToBirthDate(c.Id), c.Birth) << Utf16ToUtf8(c.Id);
    }
}

const std::u16string_view kNoBirthDate[] = {
    u"",
    u"11010119900315123",     // 17 characters
    u"1101011990031512345",   // 19 characters
    u"11010119900315",        // 14 characters
    u"110101199013151234",    // month 13
    u"110101199002301234",    // February 30
    u"110101190002291234",    // 1900 is not a leap year
    u"110101000001011234",    // year 0
    u"11010119a003151234",    // a letter in the year
    u"110101ab0315123",       // 15 characters with no year digits
    u"110101  0315123",
    u"110101051315123",       // 15 characters, month 13
    u"110101 50315123",
    u"110101１９９００３１５1234",  // full-width digits are not digits
};

TEST(IdNumberToBirthDate, GivesZeroWhenTheTextHoldsNoDate) {
    for (const auto id : kNoBirthDate) EXPECT_EQ(IdNumberToBirthDate(id), 0) << Utf16ToUtf8(id);
}

}  // namespace
}  // namespace datecalc
