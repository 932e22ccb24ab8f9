#include <gtest/gtest.h>

#include <string_view>

#include "calendar/ganzhi/Zodiac.h"
#include "tests/support/IcuChinese.h"

namespace datecalc {
namespace {

struct TZodiacCase {
    std::int32_t Year, Month, Day;
    std::u16string_view Animal;
};
const TZodiacCase kAnimals[] = {
    {2020, 1, 1, u"鼠"},  {2020, 12, 31, u"鼠"}, {2024, 5, 1, u"龙"},  {2019, 1, 12, u"猪"}, {1900, 1, 1, u"鼠"},
    {9999, 12, 31, u"猪"}, {1, 1, 1, u"鸡"},     {1984, 2, 1, u"鼠"},  {2021, 1, 1, u"牛"},
};

// The Gregorian year decides: 2020-01-01 lies before that lunar new year and is a rat all the same.
TEST(ZodiacAnimalName, TakesTheGregorianYear) {
    for (const auto& c : kAnimals) {
        EXPECT_EQ(ZodiacAnimalName(MakeDate(c.Year, c.Month, c.Day)), c.Animal) << c.Year << '-' << c.Month;
    }
}

// The animal is the branch of the year's cycle name, as ICU counts it on 1 July (by then the lunar
// year of that number has begun), and it holds from 1 January to 31 December.
TEST(ZodiacAnimalName, AgreesWithIcuOnEveryYear) {
    TIcuChinese icu;
    for (std::int32_t year = 1; year <= 9999; ++year) {
        const std::int32_t branch = (icu.At(DayNumberFromCivil(year, 7, 1)).CycleYear - 1) % 12;
        ASSERT_EQ(ZodiacAnimalName(MakeDate(year, 1, 1)), ZodiacAnimalNames[branch]) << year;
        ASSERT_EQ(ZodiacAnimalName(MakeDateTime(year, 12, 31, 23, 59, 59, 0)), ZodiacAnimalNames[branch]) << year;
    }
}

}  // namespace
}  // namespace datecalc
