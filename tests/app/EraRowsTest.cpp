// Rows 56 and 57 through the press and the command line: every line answered or refused on its
// own line, the parallel regimes of a day, and a missing or malformed era data file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Eras.h"
#include "app/LunarDays.h"
#include "app/Rows.h"
#include "calendar/era/EraTable.h"
#include "core/DateTime.h"
#include "core/Utf.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

class EraRows : public ::testing::Test {
protected:
    void SetUp() override { ReplaceEras(std::make_shared<const TEraSetup>(LoadEras(DATECALC_SHIPPED_ERAS))); }
    void TearDown() override { ReplaceEras(nullptr); }
    const std::int32_t toWestern = RowOf(u"年号纪年转公历");
    const std::int32_t toEra = RowOf(u"公历转年号纪年");
};

TEST_F(EraRows, EveryLineAnswered) {
    ASSERT_GE(toWestern, 0);
    TTestPress press{u"崇祯三年四月初三\n\n 唐武德九年六月庚申 \n天宝十四载冬月初九\n天地元年\n崇祯三年闰四月\n崇祯三年\nhello\n民国38年10月1日"};
    EXPECT_EQ(U8(press.Run(toWestern)),
              "崇祯三年四月初三\t1630-05-14\t明思宗\n"
              "唐武德九年六月庚申\t0626-07-02（儒略历）\t唐高祖\n"
              "天宝十四载冬月初九\t0755-12-16（儒略历）\t唐玄宗\n"
              "天地元年\t无此年号\n"
              "崇祯三年闰四月\t无此日\n"
              "崇祯三年\t1630-02-12至1631-01-31\t明思宗\n"  // 春节 1630-02-12, 1631-02-01
              "hello\t输入格式有误\n"
              "民国38年10月1日\t1949-10-01\t中华民国\n");
    EXPECT_EQ(U8(press.Failure()), "");
    EXPECT_TRUE(press.Outcome.RefusedInput);
}

TEST_F(EraRows, ParallelRegimesOfADay) {
    ASSERT_GE(toEra, 0);
    TTestPress press{u"儒略02370413\n16300514\n儒略1582.01.24\n公元前300-01-01\n20260230\n19491001"};
    EXPECT_EQ(U8(press.Run(toEra)),
              "0237-04-13（儒略历）\t魏景初元年四月初一（曹魏明帝）；蜀建兴十五年三月初一（蜀汉后主）；吴嘉禾六年三月初一（孙吴大帝）\n"
              "1630-05-14\t明崇祯三年四月初三（明思宗）；后金天聪四年四月初三（后金太宗）\n"
              "1582-01-24（儒略历）\t明万历十年正月初一（明神宗）\n"
              "公元前300-01-01（儒略历）\t无年号纪年\n"
              "20260230\t输入格式有误\n"
              "1949-10-01\t公元纪年\n");
}

// Every line a row cannot answer is refused on its own line and makes the exit status 1.
TEST_F(EraRows, LinesThatCannotBeAnsweredAreRefused) {
    struct Case { std::u16string_view Row, Line; std::string Answer; };
    const Case cases[] = {
        {u"56", u"崇祯九十年", "无此日"},
        {u"56", u"无名年号三年", "无此年号"},
        {u"56", u"崇祯三年", ""},
        {u"56", u"洪武元年正月初一", "洪武始于正月初四（1368-01-23，儒略历）"},
        {u"56", u"建隆元年正月初一", "建隆始于正月初五（0960-02-04，儒略历）"},
        {u"56", u"明崇祯十七年三月二十", "崇祯止于十七年三月十九（1644-04-25）"},
        {u"56", u"hello", "输入格式有误"},
        {u"57", u"15821005", "格里历无此日：1582-10-05至10-14改历时略去（儒略历日期前加“儒略”）"},
        {u"57", u"1582-10-14", "格里历无此日：1582-10-05至10-14改历时略去（儒略历日期前加“儒略”）"},
        {u"57", u"儒略99991231", "日期超出范围：公元1年至9999年"},
        {u"57", u"16300514", ""},
    };
    for (const Case& c : cases) {
        const TCliRun run = RunCli({U8(c.Row), U8(c.Line)});
        EXPECT_EQ(run.Status, c.Answer.empty() ? 0 : 1) << U8(c.Line);
        if (!c.Answer.empty()) {
            EXPECT_EQ(run.Out, U8(c.Line) + "\t" + c.Answer + "\n");
        }
    }
}

// The examples the help texts of the two rows give are answered.
TEST_F(EraRows, TheHelpTextsExamplesAreAnswered) {
    const std::pair<std::u16string_view, std::u16string_view> examples[] = {
        {u"56", u"崇祯三年四月初三"}, {u"56", u"唐贞观四年三月丙子"}, {u"56", u"汉武帝后元元年"},
        {u"56", u"秦始皇帝二十七年"}, {u"57", u"16300514"},          {u"57", u"儒略02370413"},
        {u"57", u"公元前221-12-01"},
    };
    for (const auto& [row, example] : examples) {
        const TCliRun run = RunCli({U8(row), U8(example)});
        EXPECT_EQ(run.Status, 0) << U8(example) << run.Out;
    }
    TTestPress press{u"唐贞观四年三月丙子"};  // 三月 began 丙寅 (0630-04-18); 丙子 is its 十一
    EXPECT_EQ(U8(press.Run(toWestern)), "唐贞观四年三月丙子\t0630-04-28（儒略历）\t唐太宗\n");
}

// Row 57 marks a Gregorian date before the reform as extrapolated and reads back the Julian dates
// the era rows write; 民国 runs to 1949-09-30, later days have no era.
TEST_F(EraRows, WesternDatesAroundTheReformAndAfter1949) {
    TTestPress press{u"15820101\n儒略15821004\n1582-10-04（儒略历）\n15821015\n19490930\n19491001\n20261217\n"
                     u"公元前4801-01-01\n公元前9999-12-31\n儒略99991019\n儒略99991020"};
    EXPECT_EQ(U8(press.Run(toEra)),
              "1582-01-01（格里历外推）\t明万历九年十一月廿七（明神宗）\n"
              "1582-10-04（儒略历）\t明万历十年九月十八（明神宗）\n"
              "1582-10-04（儒略历）\t明万历十年九月十八（明神宗）\n"
              "1582-10-15\t明万历十年九月十九（明神宗）\n"
              "1949-09-30\t民国三十八年九月三十日（中华民国）\n"
              "1949-10-01\t公元纪年\n"
              "2026-12-17\t公元纪年\n"
              "公元前4801-01-01（儒略历）\t无年号纪年\n"
              "公元前9999-12-31（儒略历）\t无年号纪年\n"
              "9999-10-19（儒略历）\t公元纪年\n"  // 9999-12-31 in the Gregorian calendar (73 days apart)
              "儒略99991020\t日期超出范围：公元1年至9999年\n");
    const TCliRun asked = RunCli({"--now", "20261217", "--ask", "今天是什么年号"});
    EXPECT_EQ(asked.Status, 0);
    EXPECT_EQ(asked.Out, "2026-12-17\t公元纪年\n");
}

// Every era date row 57 writes, read back by row 56, gives the day again: days sampled over the
// whole data, 221 BCE to 1912.
TEST_F(EraRows, EraDatesRoundTripThroughBothRows) {
    std::string days;
    std::vector<std::int64_t> sampled;
    for (std::int64_t day = DayFromJulian(-220, 11, 10); day < DayNumberFromCivil(1912, 2, 12); day += 211) {
        const TYmd j = JulianFromDay(day);  // 公元前221-11-10, 儒略0009-03-05
        char year[24];
        std::snprintf(year, sizeof year, "%04lld", static_cast<long long>(j.Year < 1 ? 1 - j.Year : j.Year));
        days += (j.Year < 1 ? "公元前" + std::to_string(1 - j.Year) : "儒略" + std::string(year)) + "-" +
                std::to_string(j.Month) + "-" + std::to_string(j.Day) + "\n";
        sampled.push_back(day);
    }
    TTestPress forth{Utf8ToUtf16(days)};
    const std::u16string written = forth.Run(toEra);
    std::u16string eraDates, expected;
    std::size_t checked = 0, k = 0;
    for (std::size_t at = 0; at < written.size(); ++k) {
        const std::size_t end = written.find(u'\n', at);
        const std::u16string_view line = std::u16string_view(written).substr(at, end - at);
        at = end + 1;
        ASSERT_LT(k, sampled.size());
        const TText date = WesternDateText(sampled[k]);  // as row 56 writes it
        std::u16string_view rest = line.substr(line.find(u'\t') + 1);
        if (rest == u"无年号纪年") continue;
        while (!rest.empty()) {
            const std::size_t sep = rest.find(u'；');
            const std::u16string_view one = rest.substr(0, sep);
            rest = sep == std::u16string_view::npos ? std::u16string_view() : rest.substr(sep + 1);
            const std::u16string_view eraDate = one.substr(0, one.find(u'（'));
            const std::u16string_view ruler = one.substr(eraDate.size() + 1, one.size() - eraDate.size() - 2);
            eraDates.append(eraDate) += u'\n';
            expected.append(eraDate).append(u"\t").append(date).append(u"\t").append(ruler) += u'\n';
            ++checked;
        }
    }
    TTestPress back{eraDates};
    const std::u16string read = back.Run(toWestern);
    // each line's own answer is among the lines row 56 gives for it
    for (std::size_t at = 0; at < expected.size();) {
        const std::size_t end = expected.find(u'\n', at);
        const std::u16string line = expected.substr(at, end - at + 1);
        at = end + 1;
        EXPECT_NE(read.find(line), std::u16string::npos) << U8(line);
    }
    EXPECT_GT(checked, 400u);
}

TEST_F(EraRows, AMissingOrMalformedDataFileStopsTheRowNamingFileAndLine) {
    const fs::path dir = fs::temp_directory_path() / "datecalc-era-rows";
    fs::create_directories(dir);
    const std::string bad = (dir / "eras.txt").string();
    std::ofstream(bad, std::ios::binary) << "朝代 魏 曹魏\n皇帝 明帝\n年号 1807544 1807631 景初\n1 1807544 4 5+ 6 13\n";
    ReplaceEras(std::make_shared<const TEraSetup>(LoadEras(bad)));
    TTestPress press{u"景初元年"};
    press.Run(toWestern);
    EXPECT_EQ(U8(press.Failure()), bad + ":4: 月份有误：“13”");
    ReplaceEras(std::make_shared<const TEraSetup>(LoadEras((dir / "none.txt").string())));
    press.Run(toEra);
    EXPECT_EQ(U8(press.Failure()), "找不到年号数据文件" + (dir / "none.txt").string());
    fs::remove_all(dir);
}

// The lunar rows follow the months actually issued before 1912 and say so; with the era data missing
// they compute every year today's way and say why.
TEST_F(EraRows, LunarRowsFollowTheIssuedMonthsBefore1912) {
    const std::int32_t months = RowOf(u"指定年份农历月表");
    const std::int32_t toSolar = RowOf(u"农历转公历含闰月");
    const std::int32_t full = RowOf(u"公历转农历全信息");
    const std::int32_t sheet = RowOf(u"指定月份农历月历");
    const std::u16string issuedNote(kIssuedMonthsNote);

    TTestPress listing{u"1673"};
    const std::string text = U8(listing.Run(months));
    // 康熙十二年十月 began 11-09 as issued; its new moon fell at 23:42 local mean time on the 8th
    EXPECT_NE(text.find("十月\t1673-11-09\t小\t朔 1673-11-08 23:42:57 北京地方平时\n"), std::string::npos) << text;
    EXPECT_EQ(listing.Outcome.Notes, std::vector<TText>{issuedNote});

    // 崇祯三年四月 was a 30-day month: its 三十 is 1630-06-10
    TTestPress days{u"16300403\n16300430\n16731001\n16731030\n20200401"};
    EXPECT_EQ(U8(days.Run(toSolar)),
              "16300403\t1630-05-14\n16300430\t1630-06-10\n16731001\t1673-11-09\n16731030\t农历无此日\n"
              "20200401\t2020-04-23\n");
    EXPECT_EQ(days.Outcome.Notes, std::vector<TText>{issuedNote});

    TTestPress dates{u"16731109\n16731108\n07000129"};  // 武周 counted 一月 after 腊月
    EXPECT_EQ(U8(dates.Run(full)),
              "1673-11-09\t癸丑年十月初一\n1673-11-08\t癸丑年九月三十\t朔 23:42\n"
              "0700-01-29（格里历外推）\t庚子年一月初一\t朔 09:14\n");

    // Every row after 42 reads 儒略 as row 57 does and writes days before 1582-10-15 in the Julian
    // calendar, marked: 玄武门之变, 武德九年六月初四, is Julian 626-07-02 in every textbook; the same
    // digits without 儒略 are the proleptic Gregorian day three days earlier in the Moon's month.
    TTestPress xuanwu{u"儒略06260702\n06260702\n15821010\n15821015\n儒略15821004"};
    EXPECT_EQ(U8(xuanwu.Run(full)),
              "0626-07-02（儒略历）\t丙戌年六月初四\n"
              "0626-07-02（格里历外推）\t丙戌年六月初一\t朔 19:12\n"
              "15821010\t格里历无此日：1582-10-05至10-14改历时略去（儒略历日期前加“儒略”）\n"
              "1582-10-15\t壬午年九月十九\n"
              "1582-10-04（儒略历）\t壬午年九月十八\n");
    EXPECT_TRUE(xuanwu.Outcome.RefusedInput);
    TTestPress month{u"儒略06260702\n儒略1582"};  // the (proleptic Gregorian) month holding the day
    const std::string julianSheet = U8(month.Run(sheet));
    EXPECT_TRUE(julianSheet.starts_with("0626年7月（格里历外推） 丙戌狗年")) << julianSheet;
    EXPECT_NE(julianSheet.find("儒略1582\t输入格式有误\n"), std::string::npos) << julianSheet;
    TTestPress sixth{u"06260601"};  // 六月初一 of 武德九年: three days before 初四
    EXPECT_EQ(U8(sixth.Run(toSolar)), "06260601\t0626-06-29（儒略历）\n");
    TTestPress year626{u"0626"};
    EXPECT_NE(U8(year626.Run(months)).find("六月\t0626-06-29（儒略历）\t大\t朔 0626-06-29（儒略历） 19:12:54 北京地方平时\n"),
              std::string::npos);

    TTestPress modern{u"2020"};
    modern.Run(months);
    EXPECT_TRUE(modern.Outcome.Notes.empty()) << "no note for a year after the data";

    TTestPress calendar{u"167311"};
    const std::string lines = U8(calendar.Run(sheet));
    EXPECT_TRUE(lines.starts_with("1673年11月 癸丑牛年\t农历按当时颁行的历书\n")) << lines;
    EXPECT_NE(lines.find("\t9 十月\t"), std::string::npos) << lines;

    const fs::path dir = fs::temp_directory_path() / "datecalc-issued-missing";
    ReplaceEras(std::make_shared<const TEraSetup>(LoadEras((dir / "none.txt").string())));
    TTestPress computed{u"16731001"};
    EXPECT_EQ(U8(computed.Run(toSolar)), "16731001\t1673-11-08\n");
    ASSERT_EQ(computed.Outcome.Notes.size(), 1u);
    EXPECT_EQ(U8(computed.Outcome.Notes[0]), "年号数据不可用（找不到年号数据文件" + (dir / "none.txt").string() +
                                                 "），1912年以前的农历也按现行规则推算");
    // 1912-01-15 still lies in 宣统三年 (lunar 1911): its lunar date would come from the data too
    TTestPress lastQingMonth{u"19120115"};
    lastQingMonth.Run(full);
    ASSERT_EQ(lastQingMonth.Outcome.Notes.size(), 1u);
    EXPECT_EQ(lastQingMonth.Outcome.Notes[0], computed.Outcome.Notes[0]);
}

// The rows that read a date and a time, a pair of dates or an anniversary keep the same convention:
// 儒略 read, the reform's gap refused, each day before 1582-10-15 written with its calendar.
TEST_F(EraRows, JulianDatesInTheWorkingDayPillarAndAnniversaryRows) {
    // 玄武门之变, 武德九年六月庚申 (《资治通鉴》): Julian 626-07-02 is a 庚申 day; the same digits
    // read as Gregorian are three days earlier, 丁巳. Noon is 壬午 on a 庚 day, 丙午 on a 丁 day.
    TTestPress pillars{u"儒略06260702:120000\n0626-07-02（儒略历） 12:00:00\n06260702:120000\n儒略06260702:12\n"
                       u"15821010:120000"};
    EXPECT_EQ(U8(pillars.Run(RowOf(u"公历日期生辰八字"))),
              "0626-07-02（儒略历） 12:00:00\t丙戌年 甲午月 庚申日 壬午时\n"
              "0626-07-02（儒略历） 12:00:00\t丙戌年 甲午月 庚申日 壬午时\n"
              "0626-07-02（格里历外推） 12:00:00\t丙戌年 甲午月 丁巳日 丙午时\n"
              "儒略06260702:12\t输入格式有误\n"
              "15821010:120000\t格里历无此日：1582-10-05至10-14改历时略去（儒略历日期前加“儒略”）\n");
    EXPECT_TRUE(pillars.Outcome.RefusedInput);

    // The Orthodox Christmas: Julian 25 December is Gregorian 7 January 2027, a Thursday. A Gregorian
    // date before the reform keeps the Gregorian month and day and is marked as extrapolated.
    TTestPress anniversaries{u"儒略16421225 牛顿\n儒略15000229 甲\n15000101 乙\n15821010 丙", u"2",
                             MakeDate(2026, 12, 18)};
    EXPECT_EQ(U8(anniversaries.Run(RowOf(u"纪念日倒计时天数"))),
              "牛顿\t2026-12-25（儒略历）\t星期四\t还有20天\t满384周年\n"
              "牛顿\t2027-12-25（儒略历）\t星期五\t还有385天\t满385周年\n"
              "甲\t2027-02-28（儒略历）\t星期六\t还有85天\t满527周年\t（平年按2月28日）\n"
              "甲\t2028-02-29（儒略历）\t星期一\t还有451天\t满528周年\n"
              "乙\t2027-01-01\t星期五\t还有14天\t满527周年\n"
              "乙\t2028-01-01\t星期六\t还有379天\t满528周年\n"
              "15821010 丙\t格里历无此日：1582-10-05至10-14改历时略去（儒略历日期前加“儒略”）\n");
    TTestPress early{u"儒略15000101 甲\n15000101 乙\n农历15000101 丙", {}, MakeDate(1500, 6, 1)};
    EXPECT_EQ(U8(early.Run(RowOf(u"纪念日倒计时天数"))),
              "甲\t1501-01-01（儒略历）\t星期五\t还有224天\t满1周年\n"
              "乙\t1501-01-01（格里历外推）\t星期二\t还有214天\t满1周年\n"
              "丙\t1501-01-19（儒略历）\t星期二\t还有242天\t满1周年\n");

    // Working days between 2026-10-01 and Julian 2026-10-08 (Gregorian 10-21): the National Day week
    // off, 10-10 a make-up working day.
    TTestPress working{u"20261001\n儒略15800101\n15821010", u"儒略20261008"};
    EXPECT_EQ(U8(working.Run(RowOf(u"两日期间工作日数"))),
              "2026-10-01至2026-10-08（儒略历）\t11个工作日\n"
              "儒略15800101\t没有1580年的法定节假日数据\n"
              "15821010\t格里历无此日：1582-10-05至10-14改历时略去（儒略历日期前加“儒略”）\n");
    TTestPress gap{u"20261001", u"15821010"};
    gap.Run(RowOf(u"两日期间工作日数"));
    EXPECT_EQ(U8(gap.Failure()), "参数二：格里历无此日：1582-10-05至10-14改历时略去（儒略历日期前加“儒略”）");
}

TEST_F(EraRows, ThroughTheCommandLine) {
    const TCliRun run = RunCli({"公历转年号纪年", "16300514"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "1630-05-14\t明崇祯三年四月初三（明思宗）；后金天聪四年四月初三（后金太宗）\n");
    const TCliRun back = RunCli({"年号纪年转公历", "萬曆十年正月初一"});
    EXPECT_EQ(back.Out, "萬曆十年正月初一\t1582-01-24（儒略历）\t明神宗\n");
    // a question answered by a lunar row carries the row's note, as the row itself does
    const std::string note = "datecalc-cli: " + Utf16ToUtf8(kIssuedMonthsNote) + "\n";
    const TCliRun asked = RunCli({"--ask", "1673年农历十月初一是哪天"});
    EXPECT_EQ(asked.Status, 0);
    EXPECT_EQ(asked.Out, "农历癸丑年十月初一是1673-11-09\n");  // 1673 is a 癸丑 year of the sixty
    EXPECT_EQ(asked.Err, "datecalc-cli: 48 农历转公历含闰月 16731001\n" + note);
    EXPECT_EQ(RunCli({"48", "16731001"}).Err, note);
}

}  // namespace
}  // namespace datecalc
