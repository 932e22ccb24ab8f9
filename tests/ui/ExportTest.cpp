// The window's 导  出 on the offscreen platform, through a file chooser that answers at once: enabled
// only for an answer with calendar events, the row's list text as the suggested name, the file
// saved whole (rows 33, 45, 46 and 52), the answer's own parameters and clock, a cancelled choice,
// and folders that cannot be written shown in the error box with nothing left behind.
#include <unistd.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Holidays.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "tests/support/ReadFile.h"
#include "tests/ui/Fakes.h"
#include "ui/FileChooser.h"
#include "ui/QtBridge.h"
#include "ui/Unit_main.h"

namespace datecalc::ui {
namespace {

namespace fs = std::filesystem;
using namespace fakes;

std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    return files;
}

class ExportTest : public testing::Test {
protected:
    TFixedClock clock_{MakeDateTime(2026, 1, 1, 10, 0, 0, 0)};
    TRecordingDesktop desktop_;
    TScriptedChooser chooser_;
    std::unique_ptr<TForm_main> form_;
    fs::path folder_;

    void SetUp() override {
        ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""})));
        // A folder of its own: the tests may run at the same time in other processes.
        folder_ = fs::temp_directory_path() / ("datecalc-export-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        form_ = std::make_unique<TForm_main>(
            TFormDeps{.Clock = &clock_, .Desktop = &desktop_, .MakerWebAddress = u"", .FileChooser = &chooser_});
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Press(int row, const QString& p1, const QString& p2 = {}) {
        form_->ListBox1->setCurrentRow(row);
        form_->Memo3->setPlainText(p1);
        form_->Memo4->setPlainText(p2);
        form_->Button3->click();
    }
    // Exports to `path`; gives the file's text.
    std::string Export(const fs::path& path) {
        chooser_.Path = QString::fromStdString(path.string());
        form_->Button8->click();
        return ReadWholeFile(path);
    }
};

TEST_F(ExportTest, EnabledOnlyWhileTheAnswerHasEvents) {
    EXPECT_FALSE(form_->Button8->isEnabled());
    Press(12, QStringLiteral("20200523"));
    EXPECT_FALSE(form_->Button8->isEnabled());
    Press(52, QStringLiteral("农历19600815 妈妈生日"));
    EXPECT_TRUE(form_->Button8->isEnabled());
    Press(52, QStringLiteral("20000101"), QStringLiteral("500"));  // a failed press
    EXPECT_FALSE(form_->Button8->isEnabled());
    Press(46, QStringLiteral("2026"));
    EXPECT_TRUE(form_->Button8->isEnabled());
    form_->Button5->click();  // 清  除 empties the answer
    EXPECT_FALSE(form_->Button8->isEnabled());
}

TEST_F(ExportTest, RowsWithEventsSaveTheirAnswerUnderTheSuggestedName) {
    struct TCase {
        int Row;
        const char16_t* P1;
        const char16_t* P2;
        std::size_t Events;
        const char* Has;
    };
    const TCase kCases[] = {
        {33, u"19600815", u"", 101, "DTSTART;VALUE=DATE:19601005"},          // 中秋 1960
        {45, u"2026", u"", 0, "SUMMARY:国庆节放假"},                        // one a line of the answer
        {46, u"2026", u"", 24, "DTSTART:20260203T200"},                     // 立春 at its instant
        {52, u"农历19600815 妈妈生日", u"30", 30, "DTSTART;VALUE=DATE:20260925"},
    };
    for (const TCase& c : kCases) {
        SCOPED_TRACE(c.Row);
        Press(c.Row, ToQString(c.P1), ToQString(c.P2));
        ASSERT_TRUE(form_->Button8->isEnabled());
        const fs::path path = folder_ / ("row" + std::to_string(c.Row) + ".ics");
        const std::string text = Export(path);
        EXPECT_TRUE(desktop_.Failures.empty());
        ASSERT_FALSE(chooser_.Suggested.empty());
        EXPECT_EQ(chooser_.Suggested.back(), form_->ListBox1->item(c.Row)->text() + QStringLiteral(".ics"));
        EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\n"));
        EXPECT_TRUE(text.ends_with("END:VCALENDAR\r\n"));
        const std::size_t answerLines = static_cast<std::size_t>(form_->Memo1->toPlainText().count(u'\n'));
        EXPECT_EQ(Count(text, "BEGIN:VEVENT"), c.Events != 0 ? c.Events : answerLines);
        EXPECT_NE(text.find(c.Has), std::string::npos);
        EXPECT_EQ(FilesIn(folder_).size(), static_cast<std::size_t>(&c - kCases + 1));  // no temporary file left
    }
}

TEST_F(ExportTest, ExportsTheAnswerShownNotWhatWasTypedSince) {
    Press(52, QStringLiteral("20000101 千禧"), QStringLiteral("3"));
    form_->Memo3->setPlainText(QStringLiteral("19990101 别的"));
    form_->Memo4->setPlainText(QStringLiteral("7"));
    const std::string text = Export(folder_ / "a.ics");
    EXPECT_EQ(Count(text, "BEGIN:VEVENT"), 3u);
    EXPECT_NE(text.find("SUMMARY:千禧"), std::string::npos);
    EXPECT_NE(text.find("DTSTAMP:20260101T"), std::string::npos);  // the press's clock
}

TEST_F(ExportTest, CancellingTheChooserWritesNothing) {
    Press(46, QStringLiteral("2026"));
    chooser_.Path.reset();
    form_->Button8->click();
    EXPECT_EQ(chooser_.Suggested.size(), 1u);
    EXPECT_TRUE(FilesIn(folder_).empty());
    EXPECT_TRUE(desktop_.Failures.empty());
}

TEST_F(ExportTest, AFolderThatCannotBeWrittenShowsTheErrorBoxAndLeavesNothing) {
    Press(52, QStringLiteral("农历19600815 妈妈生日"), QStringLiteral("5"));
    // A folder under a plain file, a folder that does not exist, a name taken by a folder.
    std::ofstream(folder_ / "plain") << "x";
    fs::create_directories(folder_ / "taken.ics");
    const fs::path kBad[] = {folder_ / "plain" / "a.ics", folder_ / "missing" / "a.ics", folder_ / "taken.ics"};
    for (const fs::path& path : kBad) {
        SCOPED_TRACE(path.string());
        desktop_.Failures.clear();
        chooser_.Path = QString::fromStdString(path.string());
        form_->Button8->click();
        ASSERT_EQ(desktop_.Failures.size(), 1u);
        EXPECT_TRUE(desktop_.Failures[0].startsWith(QStringLiteral("无法保存文件“") + QString::fromStdString(path.string())))
            << desktop_.Failures[0].toStdString();
    }
    EXPECT_EQ(ReadWholeFile(folder_ / "plain"), "x");
    EXPECT_TRUE(fs::is_directory(folder_ / "taken.ics"));
    EXPECT_TRUE(fs::is_empty(folder_ / "taken.ics"));
    EXPECT_EQ(FilesIn(folder_).size(), 2u);  // no temporary file left
}

TEST_F(ExportTest, AnExistingFileIsReplacedWhole) {
    const fs::path path = folder_ / "old.ics";
    std::ofstream(path) << std::string(100'000, 'x');
    Press(34, QStringLiteral("2026"));
    const std::string text = Export(path);
    EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\n"));
    EXPECT_LT(text.size(), 2'000u);
    EXPECT_EQ(Count(text, "BEGIN:VEVENT"), 1u);
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20260217"), std::string::npos);  // 春节 2026
}

}  // namespace
}  // namespace datecalc::ui
