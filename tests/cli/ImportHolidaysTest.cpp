// `datecalc-cli --import-holidays`: the published files read back as the notices give them (the
// 2027 JSON of the holiday-cn data set, its 2026 subscription calendar, our own --ics), each
// refusal with its message, the diff, the user's file with other years and comments kept, --dry-run,
// and writes that fail at every step (an unwritable folder, a full disk, a failed flush or rename)
// leaving the old file as it was; two imports one after the other under the lock; the imported
// year used by rows 43 to 45 and the month calendar as the shipped one is.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Holidays.h"
#include "app/MonthCalendar.h"
#include "calendar/holiday/HolidayImport.h"
#include "cli/ImportHolidays.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/CliRun.h"
#include "tests/support/ReadFile.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = DATECALC_IMPORT_FIXTURES;

void WriteText(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

std::string Refusal(std::string_view bytes, std::string_view name = "t.json") {
    try {
        ReadHolidayImport(bytes, name);
    } catch (const TFailure& failure) {
        return failure.what();
    }
    return "(accepted)";
}

// The lines "yyyy-mm-dd 休 名称" of a year's entries.
std::string EntriesText(const std::vector<THolidayEntry>& entries) {
    std::string s;
    for (const THolidayEntry& e : entries) {
        s += Utf16ToUtf8(DateTimeText(u"yyyy-mm-dd", static_cast<TDateTime>(e.Day))) +
             (e.Kind == TDayKind::Off ? " 休 " : " 班 ") + Utf16ToUtf8(e.Name) + "\n";
    }
    return s;
}

const THolidayData& Shipped() {
    static const THolidayData data = ParseHolidayFile(ReadWholeFile(DATECALC_SHIPPED_HOLIDAYS), "holidays.txt");
    return data;
}

// A folder of its own under the temporary folder, removed at the end.
struct TTempDir {
    fs::path Path;
    explicit TTempDir(std::string_view name) : Path(fs::temp_directory_path() / ("datecalc-import-" + std::string(name))) {
        std::error_code ec;
        fs::permissions(Path / "datecalc", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~TTempDir() {
        std::error_code ec;
        fs::permissions(Path / "datecalc", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(Path, ec);
    }
    fs::path User() const { return Path / "datecalc" / "holidays.txt"; }
};

// ----------------------------------------------------------------------------------------------
// Reading the published files

// holiday-cn's 2027.json (https://github.com/NateScarlet/holiday-cn, MIT; the notice
// 国办发明电〔2026〕10号) gives every day of the shipped 2027, names included.
TEST(ImportRead, ThePublished2027JsonIsTheNotice) {
    const TImportedFile f = ReadHolidayImport(ReadWholeFile(kFixtures + "/holiday-cn-2027.json"), "holiday-cn-2027.json");
    ASSERT_EQ(f.Years.size(), 1u);
    EXPECT_EQ(f.Years[0].Year, 2027);
    EXPECT_EQ(f.Years[0].Entries.size(), 34u);  // 29 days off, 5 make-up days
    EXPECT_EQ(EntriesText(f.Years[0].Entries), EntriesText(Shipped().Years.at(2027).Entries));
    EXPECT_EQ(f.Years[0].Papers, std::vector<std::string>{"https://www.gov.cn/zhengce/zhengceku/202611/content_7085102.htm"});
    // 2023's began on 2022-12-31, a day off in the December before.
    const TImportedFile y2023 = ReadHolidayImport(ReadWholeFile(kFixtures + "/holiday-cn-2023.json"), "2023.json");
    EXPECT_EQ(EntriesText(y2023.Years.at(0).Entries), EntriesText(Shipped().Years.at(2023).Entries));
}

// The subscription calendar of the same data set ("春节假期", "上班(补春节假期)"), and the file our
// own --ics writes, read back as the shipped 2026.
TEST(ImportRead, SubscriptionAndOwnCalendarsGiveTheShippedYear) {
    const TImportedFile sub = ReadHolidayImport(ReadWholeFile(kFixtures + "/holiday-cn-2026.ics"), "2026.ics");
    ASSERT_EQ(sub.Years.size(), 1u);
    EXPECT_EQ(EntriesText(sub.Years[0].Entries), EntriesText(Shipped().Years.at(2026).Entries));
    // Our own file: the terms and festivals are passed over; 2026.ics also holds nothing of 2027.
    const TCliRun ics = RunCli({"--now", "20260101", "--ics", "2026"});
    ASSERT_EQ(ics.Status, 0);
    const TImportedFile own = ReadHolidayImport(ics.Out, "own.ics");
    ASSERT_EQ(own.Years.size(), 1u);
    EXPECT_EQ(own.Years[0].Year, 2026);
    EXPECT_EQ(EntriesText(own.Years[0].Entries), EntriesText(Shipped().Years.at(2026).Entries));
    // A year whose days are only computed (（推算）) has nothing to import.
    const TCliRun computed = RunCli({"--now", "20260101", "--ics", "2030"});
    EXPECT_EQ(Refusal(computed.Out, "2030.ics"), "2030.ics: 没有可导入的放假或调休日期（推算的日期不导入）");
}

const char* const kJsonHead = R"({"year": 2027, "days": [)";

struct TRefusal {
    std::string Bytes;
    std::string Message;
};

// Every refusal names the file and the entry.
TEST(ImportRead, RefusalsNameTheFileAndTheEntry) {
    const std::string ok = R"({"name": "元旦", "date": "2027-01-01", "isOffDay": true})";
    const TRefusal cases[] = {
        {"", "t.json: 无法识别的文件：应为放假安排的JSON（{\"year\": …, \"days\": […]}）或iCalendar（BEGIN:VCALENDAR）"},
        {std::string(kJsonHead) + ok + ",]}", "t.json:1:80: JSON格式有误：无法识别的值"},
        {std::string(kJsonHead) + ok, "t.json:1:79: JSON格式有误：应为“,”或“]”"},
        {"{\"year\": 2027, \"year\": 2028, \"days\": []}", "t.json:1:22: JSON格式有误：键“year”重复"},
        {"{\"year\": 2027,\n \"days\": [] // c\n}", "t.json:2:13: JSON格式有误：应为“,”或“}”"},
        {"{\"year\": 02027, \"days\": []}", "t.json:1:11: JSON格式有误：数字不能以0开头"},
        {"{\"year\": \"2027\", \"days\": []}", "t.json: “year”应为整数年份"},
        {"{\"year\": 2027}", "t.json: 缺少“days”"},
        {"{\"year\": 2027, \"days\": []}", "t.json: 2027年没有任何放假或调休日期（安排可能尚未公布）"},
        {"{\"year\": 1999, \"days\": [" + ok + "]}", "t.json: 年份1999不在2000至9999年之间"},
        {"{\"year\": 10000, \"days\": [" + ok + "]}", "t.json: 年份10000不在2000至9999年之间"},
        {std::string(kJsonHead) + ok + R"(, {"name": "春节", "date": "2027-02-30", "isOffDay": true}]})",
         "t.json: days第2项（2027-02-30）：日期应为有效的“yyyy-mm-dd”"},
        {std::string(kJsonHead) + R"({"name": "春节", "date": "2027-02-05", "isOffDay": 1}]})",
         "t.json: days第1项（2027-02-05）：缺少true或false的“isOffDay”"},
        {std::string(kJsonHead) + R"({"name": "元旦", "date": "2026-11-30", "isOffDay": true}]})",
         "t.json: 2026-11-30 休 元旦：日期不在2027年或2026年12月"},
        {std::string(kJsonHead) + R"({"name": "元旦", "date": "2028-01-01", "isOffDay": true}]})",
         "t.json: 2028-01-01 休 元旦：日期不在2027年或2026年12月"},
        {std::string(kJsonHead) + R"({"name": "元旦", "date": "2027-01-02", "isOffDay": true}, )"
                                  R"({"name": "元旦", "date": "2027-01-02", "isOffDay": false}]})",
         "t.json: 2027-01-02：同一日期既标为休又标为班"},
        {std::string(kJsonHead) + R"({"name": "春节", "date": "2027-02-04", "isOffDay": false}]})",
         "t.json: 2027-02-04 班 春节：调休上班日应为星期六或星期日"},
        {std::string(kJsonHead) + R"({"name": "春 节", "date": "2027-02-05", "isOffDay": true}]})",
         "t.json: 2027-02-05：节日名称“春 节”为空、含有空白或含有“#”“[”“]”"},
        // A name the data file would read as a comment or a header, and a NUL shown, not cutting.
        {std::string(kJsonHead) + R"({"name": "春节#1", "date": "2027-02-05", "isOffDay": true}]})",
         "t.json: 2027-02-05：节日名称“春节#1”为空、含有空白或含有“#”“[”“]”"},
        {std::string(kJsonHead) + R"({"name": "[2030]", "date": "2027-02-05", "isOffDay": true}]})",
         "t.json: 2027-02-05：节日名称“[2030]”为空、含有空白或含有“#”“[”“]”"},
        {std::string(kJsonHead) + R"({"name": "春\u0000节", "date": "2027-02-05", "isOffDay": true}]})",
         "t.json: 2027-02-05：节日名称“春\\u0000节”为空、含有空白或含有“#”“[”“]”"},
        // Its only day in the December before: no day of the year itself.
        {std::string(kJsonHead) + R"({"name": "元旦", "date": "2026-12-31", "isOffDay": true}]})",
         "t.json: 2027年没有一天在该年之内（只有2026年12月的日期）"},
        {std::string(kJsonHead) + "\"\xE5\x85\"]}", "t.json: 不是有效的UTF-8文本"},
        {std::string(100, '[') + std::string(100, ']'), "t.json: 无法识别的文件：应为放假安排的JSON（{\"year\": …, \"days\": […]}）或iCalendar（BEGIN:VCALENDAR）"},
        {"{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}", "t.json:1:70: JSON格式有误：嵌套过深"},
    };
    for (const TRefusal& c : cases) EXPECT_EQ(Refusal(c.Bytes), c.Message) << c.Bytes;
    // Repeated with the same mark: kept once; a make-up day in the December before: allowed.
    EXPECT_EQ(Refusal(std::string(kJsonHead) + ok + "," + ok + R"(, {"name": "元旦", "date": "2026-12-26", "isOffDay": false}]})"),
              "(accepted)");
}

std::string Ics(std::string_view events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + std::string(events) + "END:VCALENDAR\r\n";
}

TEST(ImportRead, CalendarRefusals) {
    const TRefusal cases[] = {
        {Ics("BEGIN:VEVENT\r\nSUMMARY:春节假期\r\nDTSTART;VALUE=DATE:20270205\r\nDTEND;VALUE=DATE:20270205\r\nEND:VEVENT\r\n"),
         "t.ics:3: 事件“春节假期”：DTEND应在DTSTART之后"},
        {Ics("BEGIN:VEVENT\r\nSUMMARY:春节假期\r\nDTSTART;VALUE=DATE:20270230\r\nEND:VEVENT\r\n"),
         "t.ics:3: 事件“春节假期”：DTSTART应为有效的日期yyyymmdd"},
        {Ics("BEGIN:VEVENT\r\nSUMMARY:春节假期\r\nEND:VEVENT\r\n"), "t.ics:3: 事件“春节假期”：缺少DTSTART"},
        {Ics("BEGIN:VEVENT\r\nSUMMARY:春节假期\r\nDTSTART;VALUE=DATE:20270205\r\n"), "t.ics:6: iCalendar格式有误：“END:VCALENDAR”与第3行的BEGIN不配对"},
        {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", "t.ics: iCalendar格式有误：缺少“END:VCALENDAR”"},
        {Ics("garbage\r\n"), "t.ics:3: iCalendar格式有误：内容行应为“名称:值”"},
        {Ics("BEGIN:VEVENT\r\nSUMMARY:上班(补春节假期)\r\nDTSTART;VALUE=DATE:20270204\r\nEND:VEVENT\r\n"),
         "t.ics: 2027-02-04 班 春节：调休上班日应为星期六或星期日"},
        {Ics("BEGIN:VEVENT\r\nSUMMARY:春节假期\r\nDTSTART;VALUE=DATE:19990205\r\nEND:VEVENT\r\n"), "t.ics: 年份1999不在2000至9999年之间"},
        {Ics("BEGIN:VEVENT\r\nSUMMARY:春节假期\r\nDTSTART;VALUE=DATE:20270205\r\nDTEND;VALUE=DATE:20270207\r\nEND:VEVENT\r\n"
             "BEGIN:VEVENT\r\nSUMMARY:上班(补春节假期)\r\nDTSTART;VALUE=DATE:20270206\r\nEND:VEVENT\r\n"),
         "t.ics: 2027-02-06：同一日期既标为休又标为班"},
        {Ics("BEGIN:VEVENT\r\nSUMMARY:立春\r\nDTSTART:20270204T015000Z\r\nEND:VEVENT\r\n"), "t.ics: 没有可导入的放假或调休日期（推算的日期不导入）"},
    };
    for (const TRefusal& c : cases) EXPECT_EQ(Refusal(c.Bytes, "t.ics"), c.Message) << c.Bytes;
    // A day off at a time of day is not imported, and is said; a solar term at its instant is not.
    const TImportedFile timed = ReadHolidayImport(
        Ics("BEGIN:VEVENT\r\nSUMMARY:春节假期\r\nDTSTART;VALUE=DATE:20270205\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nSUMMARY:国庆节假期\r\nDTSTART:20271001T000000Z\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nSUMMARY:立春\r\nDTSTART:20270204T015000Z\r\nEND:VEVENT\r\n"),
        "t.ics");
    EXPECT_EQ(EntriesText(timed.Years.at(0).Entries), "2027-02-05 休 春节\n");
    EXPECT_EQ(timed.Notes, std::vector<std::string>{"t.ics:7: 事件“国庆节假期”：不是全天事件（有具体时刻），未导入"});
    // Folded lines, LF endings, 元旦 beginning in December: the year is the next one.
    const TImportedFile f = ReadHolidayImport(
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:元旦\n 假期\nDTSTART;VALUE=DATE:20221231\nDTEND;VALUE=DATE:20230103\nEND:VEVENT\nEND:VCALENDAR\n",
        "t.ics");
    ASSERT_EQ(f.Years.size(), 1u);
    EXPECT_EQ(f.Years[0].Year, 2023);
    EXPECT_EQ(EntriesText(f.Years[0].Entries), "2022-12-31 休 元旦\n2023-01-01 休 元旦\n2023-01-02 休 元旦\n");
}

// ----------------------------------------------------------------------------------------------
// The diff and the user's file

// A copy of 2027 with the Spring Festival's make-up days a day earlier and its last day worked, as
// one public copy of the data set has it, against the notice in force.
TEST(ImportDiff, AddedRemovedAndChangedDays) {
    std::string json = ReadWholeFile(kFixtures + "/holiday-cn-2027.json");
    const auto block = [](std::string_view date, bool off) {
        return "{\n            \"name\": \"春节\",\n            \"date\": \"" + std::string(date) +
               "\",\n            \"isOffDay\": " + (off ? "true" : "false") + "\n        }";
    };
    const auto swap = [&](const std::string& a, const std::string& b) {
        ASSERT_NE(json.find(a), std::string::npos) << a;
        json.replace(json.find(a), a.size(), b);
    };
    swap(block("2027-01-31", false), block("2027-01-30", false));
    swap(block("2027-02-13", true), block("2027-02-13", false));
    swap(",\n        " + block("2027-02-14", false), "");
    const TImportedFile f = ReadHolidayImport(json, "2027.json");
    std::string lines;
    for (const TText& l : DiffLines(DiffArrangement(THolidayCalendar(Shipped()), f.Years.at(0)))) lines += Utf16ToUtf8(l) + "\n";
    EXPECT_EQ(lines,
              "2027年（此前：国务院办公厅关于2027年部分节假日安排的通知）\n"
              "新增\t2027-01-30\t星期六\t班\t春节\n"
              "删除\t2027-01-31\t星期日\t班\t春节\n"
              "改动\t2027-02-13\t星期六\t休 春节 → 班 春节\n"
              "删除\t2027-02-14\t星期日\t班\t春节\n"
              "共新增1天、删除2天、改动1天\n");
}

TEST(ImportDiff, ReplacesOnlyTheImportedYearsAndKeepsComments) {
    const std::string before =
        "# 我的节假日\n"
        "[2026] 更正\n2026-10-01 休 国庆节\n"
        "\n# 2027年按通知\n"
        "[2027] 旧的\n2027-01-01 休 元旦\n# 旧年中的注释\n2027-01-02 休 元旦\n"
        "[2027] 补充通知\n2027-05-06 休 劳动节\n"
        "\n# 2030年\n[2030] 我的\n2030-01-01 休 元旦\n";
    TImportedYear y{2027, {{DayNumberFromCivil(2027, 1, 1), TDayKind::Off, u"元旦", 1}}, {"https://x/a"}, "a.json"};
    TImportedYear z{2028, {{DayNumberFromCivil(2028, 1, 1), TDayKind::Off, u"元旦", 1}}, {}, "b.ics"};
    EXPECT_EQ(ReplaceYears(before, {y, z}, "2026-12-16"),
              "# 我的节假日\n"
              "[2026] 更正\n2026-10-01 休 国庆节\n"
              "\n# 2027年按通知\n"
              "# 导入自a.json（2026-12-16）；https://x/a\n[2027] 导入自a.json\n2027-01-01 休 元旦\n"
              "# 旧年中的注释\n"
              "\n# 导入自b.ics（2026-12-16）\n[2028] 导入自b.ics\n2028-01-01 休 元旦\n"
              "\n# 2030年\n[2030] 我的\n2030-01-01 休 元旦\n");
    EXPECT_EQ(ReplaceYears("", {z}, "2026-12-16"), "# 导入自b.ics（2026-12-16）\n[2028] 导入自b.ics\n2028-01-01 休 元旦\n");
}

// ----------------------------------------------------------------------------------------------
// Writing

// The shipped data without 2027, so that the imported 2027 is the only one.
std::string ShippedWithout2027(const TTempDir& dir) {
    const std::string text = ReadWholeFile(DATECALC_SHIPPED_HOLIDAYS);
    const std::size_t cut = text.find("\n# 国办发明电〔2026〕10号\n[2027]");
    EXPECT_NE(cut, std::string::npos);
    const fs::path path = dir.Path / "shipped.txt";
    WriteText(path, text.substr(0, cut + 1));
    return path.string();
}

struct TRun {
    int Status;
    std::string Out, Err;
};

TRun Import(const TTempDir& dir, std::vector<std::string> files, bool dryRun, TFileSteps& fs,
            std::string shipped = DATECALC_SHIPPED_HOLIDAYS) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    TImportRequest r{std::move(files), dryRun, std::move(shipped), dir.User().string(), "2026-12-16"};
    const int status = ImportHolidays(r, fs, fileno(out), fileno(err));
    std::string o = ReadBackAndClose(out);
    return {status, std::move(o), ReadBackAndClose(err)};
}

// Importing the published 2027 into a fresh user file, over shipped data without 2027, answers
// rows 43 to 45 and the month calendar as the shipped data with 2027 does.
TEST(ImportWrite, TheImported2027AnswersAsTheShippedOne) {
    const TTempDir dir("fresh");
    const std::string shipped = ShippedWithout2027(dir);
    const TRun r = Import(dir, {kFixtures + "/holiday-cn-2027.json"}, false, SystemFileSteps(), shipped);
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')), "2027年（此前：按放假办法推算）");
    EXPECT_NE(r.Out.find("已写入" + dir.User().string() + "：2027年\n"), std::string::npos);
    EXPECT_EQ(r.Err, "");

    const auto answers = [] {
        std::string s;
        const std::pair<std::int32_t, std::vector<std::u16string>> presses[] = {
            {43, {u"20270204", u"1"}}, {43, {u"20270930", u"3"}}, {44, {u"20270101", u"20271231"}},
            {44, {u"20270125", u"20270220"}}, {45, {u"2027"}}};
        for (const auto& [row, params] : presses) {
            TTestPress press{params[0], params.size() > 1 ? params[1] : u""};
            s += Utf16ToUtf8(press.Run(row)) + Utf16ToUtf8(press.Failure()) + "|";
        }
        for (const std::int32_t month : {1, 2, 5, 9, 10}) {
            for (const TText& line : MonthSheetLines(MonthSheet(2027, month))) s += Utf16ToUtf8(line) + "\n";
        }
        return s;
    };
    ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""})));
    const std::string fromShipped = answers();
    ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({shipped, dir.User().string()})));
    const std::string fromImport = answers();
    ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({shipped, ""})));
    const std::string computed = answers();
    ReplaceHolidays(nullptr);
    EXPECT_EQ(fromImport, fromShipped);
    EXPECT_NE(computed, fromShipped);  // without the import, 2027 is computed
    EXPECT_NE(fromShipped.find("2027-01-01至2027-12-31\t248个工作日\n|"), std::string::npos);
    EXPECT_NE(fromShipped.find("14 七九班"), std::string::npos);  // the month calendar's 班 on 2027-02-14, the first day of 七九
}

TEST(ImportWrite, AnExistingFileKeepsItsOtherYearsAndComments) {
    const TTempDir dir("existing");
    fs::create_directories(dir.User().parent_path());
    const std::string before = "# 我的\n[2030] 我的\n2030-01-01 休 元旦\n";
    WriteText(dir.User(), before);
    const TRun r = Import(dir, {kFixtures + "/holiday-cn-2026.ics"}, false, SystemFileSteps());
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "2026年：与现有安排相同\n已写入" + dir.User().string() + "：2026年\n");
    const std::string after = ReadWholeFile(dir.User());
    // 2026 goes before 2030 and the comment above it; 2030 and its comment stay as they were.
    EXPECT_EQ(after.substr(after.size() - before.size() - 2), "\n\n" + before);
    EXPECT_EQ(after.rfind("# 导入自holiday-cn-2026.ics（2026-12-16）\n[2026] 导入自holiday-cn-2026.ics\n2026-01-01 休 元旦\n", 0), 0u);
    // Importing the same file again changes nothing and says so.
    const TRun again = Import(dir, {kFixtures + "/holiday-cn-2026.ics"}, false, SystemFileSteps());
    EXPECT_EQ(again.Out, "2026年：与现有安排相同\n没有变化，未写入" + dir.User().string() + "\n");
    EXPECT_EQ(ReadWholeFile(dir.User()), after);
}

TEST(ImportWrite, DryRunShowsAndWritesNothing) {
    const TTempDir dir("dry");
    const TRun r = Import(dir, {kFixtures + "/holiday-cn-2027.json"}, true, SystemFileSteps(), ShippedWithout2027(dir));
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find("新增\t2027-01-31\t星期日\t班\t春节\n"), std::string::npos);
    EXPECT_NE(r.Out.find("试运行：未写入"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.User().parent_path()));  // not even the folder or the lock file
}

// Each refusal through the command line: exit 1, the reason on standard error, nothing written.
TEST(ImportWrite, RefusalsWriteNothing) {
    const TTempDir dir("refused");
    fs::create_directories(dir.User().parent_path());
    WriteText(dir.User(), "[2030] 我的\n2030-01-01 休 元旦\n");
    const fs::path big = dir.Path / "big.json";
    {
        std::ofstream out(big, std::ios::binary);
        out << "{\"year\": 2027, \"days\": []" << std::string(10u << 20, ' ') << "}";
    }
    const fs::path bad = dir.Path / "bad.json";
    WriteText(bad, "{\"year\": 2027, \"days\": [}");
    const struct {
        std::vector<std::string> Files;
        std::string Err;
    } cases[] = {
        {{big.string()}, "datecalc-cli: " + big.string() + ": 文件超过10 MiB，未导入\n"},
        {{kFixtures + "/holiday-cn-2027.json", bad.string()}, "datecalc-cli: " + bad.string() + ":1:25: JSON格式有误：无法识别的值，未导入\n"},
        {{(dir.Path / "missing.json").string()}, "datecalc-cli: " + (dir.Path / "missing.json").string() + ": 无法读取：文件或目录不存在，未导入\n"},
        {{dir.Path.string()}, "datecalc-cli: " + dir.Path.string() + ": 无法读取：是一个目录，未导入\n"},
    };
    for (const auto& c : cases) {
        const TRun r = Import(dir, c.Files, false, SystemFileSteps());
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err, c.Err);
        EXPECT_EQ(r.Out, "");
    }
    EXPECT_EQ(ReadWholeFile(dir.User()), "[2030] 我的\n2030-01-01 休 元旦\n");
    // A malformed user file is not overwritten.
    WriteText(dir.User(), "[2030] 我的\n2030-13-01 休 元旦\n");
    const TRun r = Import(dir, {kFixtures + "/holiday-cn-2027.json"}, false, SystemFileSteps());
    EXPECT_EQ(r.Err, "datecalc-cli: 用户节假日文件有误，未导入：" + dir.User().string() + ":2: 日期应为有效的“yyyy-mm-dd”：“2030-13-01”\n");
    EXPECT_EQ(ReadWholeFile(dir.User()), "[2030] 我的\n2030-13-01 休 元旦\n");
}

TEST(ImportWrite, AFailedWriteLeavesTheOldFile) {
    const TTempDir dir("faults");
    fs::create_directories(dir.User().parent_path());
    const std::string before = "# 我的\n[2030] 我的\n2030-01-01 休 元旦\n";
    const std::string user = dir.User().string();
    const struct {
        TFailingFiles::TStep Step;
        int Error;
        std::string Reason;  // the start of the message after "写入失败："
    } cases[] = {
        {TFailingFiles::TStep::Temp, EACCES, "无法在" + dir.User().parent_path().string() + "中建立临时文件：没有权限"},
        {TFailingFiles::TStep::Write, ENOSPC, "写入" + user + "."},
        {TFailingFiles::TStep::Sync, EIO, "写入磁盘" + user + "."},
        {TFailingFiles::TStep::Rename, EXDEV, "改名" + user + "."},
    };
    for (const auto& c : cases) {
        WriteText(dir.User(), before);
        TFailingFiles files;
        files.Fail = c.Step;
        files.Error = c.Error;
        const TRun r = Import(dir, {kFixtures + "/holiday-cn-2027.json"}, false, files);
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err.rfind("datecalc-cli: 写入失败：" + c.Reason, 0), 0u) << r.Err;
        EXPECT_NE(r.Err.find("；" + user + "未改动\n"), std::string::npos) << r.Err;
        EXPECT_EQ(ReadWholeFile(dir.User()), before);
        for (const auto& entry : fs::directory_iterator(dir.User().parent_path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "holidays.txt" || name == "holidays.txt.lock") << name;  // no temporary file left
        }
    }
    const TRun full = [&] {
        TFailingFiles files;
        files.Fail = TFailingFiles::TStep::Write;
        return Import(dir, {kFixtures + "/holiday-cn-2027.json"}, false, files);
    }();
    EXPECT_NE(full.Err.find("：磁盘空间不足；"), std::string::npos);
}

// A folder that cannot be made (a file stands where it should be), and one that cannot be written
// (as a user without the right to; root may write anyway, so that part only runs for others).
TEST(ImportWrite, AnUnwritableFolderIsRefused) {
    const TTempDir dir("readonly");
    WriteText(dir.Path / "datecalc", "not a folder");
    const TRun r = Import(dir, {kFixtures + "/holiday-cn-2027.json"}, false, SystemFileSteps());
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err.rfind("datecalc-cli: 无法建立目录" + (dir.Path / "datecalc").string() + "：", 0), 0u) << r.Err;
    fs::remove(dir.Path / "datecalc");
    if (::geteuid() == 0) return;
    fs::create_directories(dir.User().parent_path());
    WriteText(dir.User(), "[2030] 我的\n2030-01-01 休 元旦\n");
    TFileSteps& files = SystemFileSteps();
    bool busy = false;
    int lock = -1;
    ASSERT_EQ(files.OpenLock(dir.User().string() + ".lock", lock), 0);  // the lock file exists already
    files.TryLock(lock, busy);
    files.CloseLock(lock);
    fs::permissions(dir.User().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    const TRun ro = Import(dir, {kFixtures + "/holiday-cn-2027.json"}, false, files);
    fs::permissions(dir.User().parent_path(), fs::perms::owner_all);
    EXPECT_EQ(ro.Status, 1);
    EXPECT_NE(ro.Err.find("没有权限"), std::string::npos) << ro.Err;
    EXPECT_EQ(ReadWholeFile(dir.User()), "[2030] 我的\n2030-01-01 休 元旦\n");
}

// A second import waits for the lock and then reads the file the first one left: nothing is lost.
TEST(ImportWrite, ASecondImportWaitsForTheFirst) {
    const TTempDir dir("lock");
    fs::create_directories(dir.User().parent_path());
    WriteText(dir.User(), "[2030] 我的\n2030-01-01 休 元旦\n");
    const int lock = ::open((dir.User().string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);  // as the first import holds it
    const std::string command = "XDG_CONFIG_HOME='" + dir.Path.string() + "' '" DATECALC_CLI_PROGRAM
                                "' --now 20261216 --import-holidays '" + kFixtures + "/holiday-cn-2026.ics' 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[4096];
    ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);  // returns once the second import waits
    EXPECT_EQ(std::string(line), "datecalc-cli: 另一个导入正在写入" + dir.User().string() + "，等待其完成\n");
    WriteText(dir.User(), "[2030] 我的\n2030-01-01 休 元旦\n[2031] 第一个导入\n2031-01-01 休 元旦\n");  // the first one's write
    ::close(lock);
    std::string rest;
    while (std::fgets(line, sizeof line, pipe) != nullptr) rest += line;
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(rest, "2026年：与现有安排相同\n已写入" + dir.User().string() + "：2026年\n");
    const std::string after = ReadWholeFile(dir.User());
    EXPECT_NE(after.find("[2031] 第一个导入\n"), std::string::npos);
    EXPECT_NE(after.find("[2026] 导入自holiday-cn-2026.ics\n"), std::string::npos);
}

TEST(ImportCommandLine, UsageAndDryRun) {
    EXPECT_EQ(RunCli({"--import-holidays"}).Status, 2);
    EXPECT_EQ(RunCli({"--dry-run", "12", "20200101"}).Status, 2);
    EXPECT_EQ(RunCli({"--ics", "2026", "--import-holidays", "a.json"}).Status, 2);
    const TTempDir dir("cli");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_CONFIG_HOME", dir.Path.c_str(), 1);
    const TCliRun r = RunCli({"--import-holidays", "--dry-run", kFixtures + "/holiday-cn-2027.json"});
    if (old != nullptr) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "2027年：与现有安排相同\n试运行：未写入" + dir.User().string() + "\n");
    EXPECT_FALSE(fs::exists(dir.User().parent_path()));
}

// The notice that the next year's arrangement is missing, and the command line's standard error.
TEST(ImportNotice, FromTheFirstOfDecemberWhenTheNextYearIsMissing) {
    const THolidaySetup setup = LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""});
    const auto at = [&](std::int32_t y, std::int32_t m, std::int32_t d) {
        return Utf16ToUtf8(MissingArrangementNotice(DayNumberFromCivil(y, m, d), setup));
    };
    EXPECT_EQ(at(2026, 12, 16), "");  // 2027 is in the data
    EXPECT_EQ(at(2027, 11, 30), "");
    EXPECT_EQ(at(2027, 12, 1), "2028年放假安排尚未收录，可用 datecalc-cli --import-holidays 导入");
    EXPECT_EQ(at(2028, 6, 1), "2028年放假安排尚未收录，可用 datecalc-cli --import-holidays 导入");
    EXPECT_EQ(at(9999, 12, 1), "");
    THolidaySetup failed;
    EXPECT_EQ(Utf16ToUtf8(MissingArrangementNotice(DayNumberFromCivil(2027, 12, 1), failed)), "");
    // With 2028 imported, nothing is said.
    const THolidaySetup imported = {std::make_shared<const THolidayCalendar>(MergeHolidayData(
                                        Shipped(), ParseHolidayFile("[2028] 导入\n2028-01-01 休 元旦\n", "u.txt"))),
                                    {}, {}};
    EXPECT_EQ(Utf16ToUtf8(MissingArrangementNotice(DayNumberFromCivil(2027, 12, 1), imported)), "");

    // The command line: the answer on standard output, the notice on standard error, exit 0.
    ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""})));
    const TCliRun r = RunCli({"--now", "20271201", "44", "20271201", "20271231"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "2027-12-01至2027-12-31\t23个工作日\n");
    EXPECT_EQ(r.Err, "datecalc-cli: 2028年放假安排尚未收录，可用 datecalc-cli --import-holidays 导入\n");
    EXPECT_EQ(RunCli({"--now", "20271130", "45", "2027"}).Err, "");
    EXPECT_EQ(RunCli({"--now", "20271201", "12", "20271201"}).Err, "");  // not a holiday row
    ReplaceHolidays(nullptr);
}


// ----------------------------------------------------------------------------------------------
// The user's file over several imports

TRun ImportForced(const TTempDir& dir, std::vector<std::string> files, bool force) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    TImportRequest r{std::move(files), false, DATECALC_SHIPPED_HOLIDAYS, dir.User().string(), "2026-12-16", force};
    const int status = ImportHolidays(r, SystemFileSteps(), fileno(out), fileno(err));
    std::string o = ReadBackAndClose(out);
    return {status, std::move(o), ReadBackAndClose(err)};
}

// The published 2027 with its 元旦 renamed 新年: the same days, each a change of name.
TEST(ImportDiff, ARenamedDayIsAChange) {
    std::string json = ReadWholeFile(kFixtures + "/holiday-cn-2027.json");
    for (std::size_t at = json.find("\"元旦\""); at != std::string::npos; at = json.find("\"元旦\"")) json.replace(at, 8, "\"新年\"");
    const TImportedFile f = ReadHolidayImport(json, "2027.json");
    std::string lines;
    for (const TText& l : DiffLines(DiffArrangement(THolidayCalendar(Shipped()), f.Years.at(0)))) lines += Utf16ToUtf8(l) + "\n";
    EXPECT_EQ(lines,
              "2027年（此前：国务院办公厅关于2027年部分节假日安排的通知）\n"
              "改动\t2027-01-01\t星期五\t休 元旦 → 休 新年\n"
              "改动\t2027-01-02\t星期六\t休 元旦 → 休 新年\n"
              "改动\t2027-01-03\t星期日\t休 元旦 → 休 新年\n"
              "共新增0天、删除0天、改动3天\n");
}

// An existing file keeps its permissions (640 stays 640); a new one follows the umask.
TEST(ImportWrite, TheFileKeepsItsPermissions) {
    const TTempDir dir("mode");
    fs::create_directories(dir.User().parent_path());
    WriteText(dir.User(), "[2030] 我的\n2030-01-01 休 元旦\n");
    fs::permissions(dir.User(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(Import(dir, {kFixtures + "/holiday-cn-2027.json"}, false, SystemFileSteps()).Status, 0);
    EXPECT_EQ(fs::status(dir.User()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::pair<mode_t, fs::perms> kMasks[] = {{027, fs::perms{0640}}, {022, fs::perms{0644}}, {077, fs::perms{0600}}};
    for (const auto& [mask, mode] : kMasks) {
        fs::remove(dir.User());
        const mode_t old = ::umask(mask);
        const TRun r = Import(dir, {kFixtures + "/holiday-cn-2027.json"}, false, SystemFileSteps());
        ::umask(old);
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(fs::status(dir.User()).permissions() & fs::perms::all, mode) << std::oct << mask;
    }
}

// A user file that is a symbolic link (into a dotfiles folder) stays a link, and the file it leads
// to gets the import; the temporary file was beside that file, and none is left.
TEST(ImportWrite, ASymbolicLinkStaysALink) {
    const TTempDir dir("link");
    fs::create_directories(dir.User().parent_path());
    fs::create_directories(dir.Path / "dotfiles" / "config");
    const fs::path target = dir.Path / "dotfiles" / "config" / "holidays.txt";
    WriteText(target, "[2030] 我的\n2030-01-01 休 元旦\n");
    fs::create_symlink("../dotfiles/config/holidays.txt", dir.User());
    const TRun r = Import(dir, {kFixtures + "/holiday-cn-2026.ics"}, false, SystemFileSteps());
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_TRUE(fs::is_symlink(dir.User()));
    EXPECT_EQ(fs::read_symlink(dir.User()), "../dotfiles/config/holidays.txt");
    EXPECT_NE(ReadWholeFile(target).find("[2026] 导入自holiday-cn-2026.ics\n"), std::string::npos);
    for (const fs::path& folder : {dir.User().parent_path(), target.parent_path()}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "holidays.txt" || name == "holidays.txt.lock") << name;
        }
    }
}

// Two files that give one year differently are refused, naming both; the same days twice are one
// year. Years imported into a file go in year order among its sections.
TEST(ImportWrite, TwoFilesOfOneYearMustAgree) {
    const TTempDir dir("twice");
    fs::create_directories(dir.User().parent_path());
    WriteText(dir.User(), "# 我的\n[2030] 我的\n2030-01-01 休 元旦\n");
    std::string json = ReadWholeFile(kFixtures + "/holiday-cn-2027.json");
    const fs::path same = dir.Path / "same.json", other = dir.Path / "other.json";
    WriteText(same, json);
    json.replace(json.find("2027-01-31"), 10, "2027-01-30");
    WriteText(other, json);
    const std::string published = kFixtures + "/holiday-cn-2027.json";
    const TRun differ = Import(dir, {published, other.string()}, false, SystemFileSteps());
    EXPECT_EQ(differ.Status, 1);
    EXPECT_EQ(differ.Err, "datecalc-cli: " + published + "与" + other.string() + "都有2027年的安排，两者不同，未导入\n");
    EXPECT_EQ(differ.Out, "");
    const TRun agree = Import(dir, {published, same.string(), kFixtures + "/holiday-cn-2026.ics"}, false, SystemFileSteps());
    ASSERT_EQ(agree.Status, 0) << agree.Err;
    const std::string text = ReadWholeFile(dir.User());
    const std::size_t y2026 = text.find("[2026]"), y2027 = text.find("[2027]"), y2030 = text.find("[2030]");
    EXPECT_LT(y2026, y2027);
    EXPECT_LT(y2027, y2030);
    EXPECT_EQ(text.find("[2027]", y2027 + 1), std::string::npos);
    EXPECT_EQ(text.substr(text.rfind("\n# 我的\n")), "\n# 我的\n[2030] 我的\n2030-01-01 休 元旦\n");
}

// A year with fewer than 5 or more than 40 weekdays off is no published arrangement (2027 has 13):
// refused, unless --force, which imports it with the same words.
TEST(ImportWrite, AnImplausibleCountOfWeekdaysOffNeedsForce) {
    const TTempDir dir("count");
    const fs::path few = dir.Path / "few.json", many = dir.Path / "many.json";
    WriteText(few, R"({"year": 2031, "days": [{"name": "元旦", "date": "2031-01-01", "isOffDay": true}]})");
    std::string days;
    for (std::int64_t d = DayNumberFromCivil(2031, 3, 1); d < DayNumberFromCivil(2031, 5, 1); ++d) {
        days += std::string(days.empty() ? "" : ", ") + R"({"name": "春假", "date": ")" +
                Utf16ToUtf8(DateTimeText(u"yyyy-mm-dd", static_cast<TDateTime>(d))) + R"(", "isOffDay": true})";
    }
    WriteText(many, R"({"year": 2031, "days": [)" + days + "]}");
    const TRun refusedFew = ImportForced(dir, {few.string()}, false);
    EXPECT_EQ(refusedFew.Status, 1);
    EXPECT_EQ(refusedFew.Err, "datecalc-cli: " + few.string() + ": 2031年有1个工作日放假，通常在5至40个之间，未导入（确认无误可加 --force）\n");
    EXPECT_FALSE(fs::exists(dir.User()));
    const TRun refusedMany = ImportForced(dir, {many.string()}, false);
    EXPECT_EQ(refusedMany.Status, 1);
    EXPECT_EQ(refusedMany.Err, "datecalc-cli: " + many.string() + ": 2031年有43个工作日放假，通常在5至40个之间，未导入（确认无误可加 --force）\n");
    const TRun forced = ImportForced(dir, {few.string()}, true);
    EXPECT_EQ(forced.Status, 0) << forced.Err;
    EXPECT_EQ(forced.Err, "datecalc-cli: " + few.string() + ": 2031年有1个工作日放假，通常在5至40个之间（--force：照样导入）\n");
    EXPECT_NE(ReadWholeFile(dir.User()).find("[2031] 导入自few.json\n2031-01-01 休 元旦\n"), std::string::npos);
}

}  // namespace
}  // namespace datecalc
