// Rows 56 and 57 through the press and the command line: every line answered or refused on its
// own line, the parallel regimes of a day, and a missing or malformed era data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Eras.h"
#include "app/Rows.h"
#include "core/Utf.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

// The row's index in this build's table (the indices 56 and 57 once every row before them exists).
std::int32_t RowOf(std::u16string_view listText) {
    for (std::int32_t i = 0; i < kRowCount; ++i) {
        if (kRows[i].ListText == listText) return i;
    }
    return -1;
}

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
              "1949-10-01\t民国三十八年十月一日（中华民国）\n");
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

TEST_F(EraRows, ThroughTheCommandLine) {
    const TCliRun run = RunCli({"公历转年号纪年", "16300514"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "1630-05-14\t明崇祯三年四月初三（明思宗）；后金天聪四年四月初三（后金太宗）\n");
    const TCliRun back = RunCli({"年号纪年转公历", "萬曆十年正月初一"});
    EXPECT_EQ(back.Out, "萬曆十年正月初一\t1582-01-24（儒略历）\t明神宗\n");
}

}  // namespace
}  // namespace datecalc
