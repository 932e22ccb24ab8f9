// The 纪念日 dialog and the line at start, on the offscreen platform, driven by keys and clicks: the
// button and Ctrl+J open it, the date picker offers 闰五月 only in 1990 (not 1991) and 三十 only in a
// 30-day month (2024's 八月, not 2026's), entries are added, changed and deleted in the file and the
// list stays sorted by next occurrence, and 导出 writes the whole list.
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextCharFormat>
#include <QTableView>
#include <QTreeWidget>
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

#include "core/Clock.h"
#include "tests/support/ReadFile.h"
#include "tests/support/ScopedEnv.h"
#include "tests/ui/Fakes.h"
#include "ui/AnniversaryDialog.h"
#include "ui/AnniversaryTray.h"
#include "ui/Controls.h"
#include "ui/MonthView.h"
#include "ui/Unit_main.h"

namespace datecalc::ui {
namespace {

namespace fs = std::filesystem;
using namespace fakes;

class AnniversaryDialogTest : public testing::Test {
protected:
    fs::path Dir = fs::temp_directory_path() / ("datecalc-anniversary-ui-" + std::to_string(::getpid()));
    TScopedEnv Config{"XDG_CONFIG_HOME", Dir.string()};
    fs::path File = Dir / "datecalc" / "anniversaries.txt";
    TSettableClock clock_;
    TRecordingDesktop desktop_;
    TScriptedChooser chooser_;
    std::unique_ptr<TForm_main> form_;

    AnniversaryDialogTest() {
        fs::remove_all(Dir);
        fs::create_directories(File.parent_path());
    }
    ~AnniversaryDialogTest() override {
        form_.reset();
        std::error_code ec;
        fs::remove_all(Dir, ec);
    }
    void Write(const std::string& text) const { std::ofstream(File, std::ios::binary) << text; }
    void Start(TDateTime now) {
        clock_.Now = now;
        form_ = std::make_unique<TForm_main>(
            TFormDeps{.Clock = &clock_, .Desktop = &desktop_, .MakerWebAddress = u"", .FileChooser = &chooser_});
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    TAnniversaryDialog& Open() {
        QTest::mouseClick(form_->Button9, Qt::LeftButton);
        EXPECT_NE(form_->AnniversaryDialog, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_->AnniversaryDialog));
        return *form_->AnniversaryDialog;
    }
    static QStringList Items(const QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    static QStringList Row(const QTreeWidget* list, int row) {
        QStringList fields;
        for (int c = 0; c < list->columnCount(); ++c) fields << list->topLevelItem(row)->text(c);
        return fields;
    }
    // Types a year over the one shown.
    static void TypeYear(QSpinBox* box, const char* year) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        Type(box, QString::fromLatin1(year));
    }
    // Text as typed: ASCII by key presses, other characters committed by the input method.
    static void Type(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(widget, static_cast<char>(c.unicode()));
                continue;
            }
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(widget, &commit);
        }
    }
    static void Down(QWidget* box, int times) {
        for (int k = 0; k < times; ++k) QTest::keyClick(box, Qt::Key_Down);
    }
};

TEST_F(AnniversaryDialogTest, TheResultAreaNamesTheEntriesDueAtStart) {
    Write("农历19600815 妈妈生日 提前=3\n19900503 结婚纪念日\n");
    Start(MakeDate(2026, 9, 22));  // 中秋 2026-09-25
    EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("纪念日提醒：\n妈妈生日\t2026-09-25\t星期五\t还有3天\t满66周年"));
}

// The month calendar marks the days of the list: 中秋 2026 for 妈妈生日, also on the next page.
TEST_F(AnniversaryDialogTest, TheMonthCalendarMarksTheEntriesDays) {
    Write("农历19600815 妈妈生日\n19900925 结婚纪念日\n19901025 相识\n");
    Start(MakeDate(2026, 9, 1));
    TMonthView* view = form_->MonthView1;
    EXPECT_EQ(view->MarkedNames(QDate(2026, 9, 25)), QStringLiteral("妈妈生日、结婚纪念日"));
    // the names first, then the day's almanac
    EXPECT_TRUE(view->dateTextFormat(QDate(2026, 9, 25)).toolTip().startsWith(QStringLiteral("妈妈生日、结婚纪念日\n")) &&
                view->dateTextFormat(QDate(2026, 9, 25)).toolTip().contains(QStringLiteral("宜：")))
        << view->dateTextFormat(QDate(2026, 9, 25)).toolTip().toStdString();
    EXPECT_TRUE(view->MarkedNames(QDate(2026, 9, 24)).isEmpty());
    QTest::keyClick(view->Grid, Qt::Key_PageDown);  // October
    EXPECT_EQ(view->monthShown(), 10);
    EXPECT_EQ(view->MarkedNames(QDate(2026, 10, 25)), QStringLiteral("相识"));
    EXPECT_TRUE(view->dateTextFormat(QDate(2026, 10, 25)).toolTip().startsWith(QStringLiteral("相识\n")));
    view->SetAlmanacShown(false);  // the names alone
    EXPECT_EQ(view->dateTextFormat(QDate(2026, 10, 25)).toolTip(), QStringLiteral("相识"));
    EXPECT_TRUE(view->dateTextFormat(QDate(2026, 10, 24)).toolTip().isEmpty());
}

TEST_F(AnniversaryDialogTest, TheTrayNamesTheNextThreeAndWaitsForNine) {
    const TAnniversaryList list = ParseAnniversaryList(
        "农历19600815 妈妈生日\n19900503 结婚纪念日\n19960229 闰日\n20000922 今天的\n", "t");
    EXPECT_EQ(TrayToolTip(list, DayNumberFromCivil(2026, 9, 22)),
              u"纪念日\n今天的 今天\n妈妈生日 还有3天（2026-09-25）\n闰日 还有159天（2027-02-28）");
    EXPECT_EQ(MillisecondsToNineOClock(MakeDateTime(2026, 9, 22, 8, 30, 0, 0)), 1'800'000);
    EXPECT_EQ(MillisecondsToNineOClock(MakeDateTime(2026, 9, 22, 9, 0, 0, 0)), 86'400'000);
    EXPECT_EQ(MillisecondsToNineOClock(MakeDateTime(2026, 9, 22, 23, 30, 0, 0)), 34'200'000);
    // the offscreen platform has no tray: no icon, the line at start reminds
    Write("20000922 今天的\n");
    Start(MakeDate(2026, 9, 22));
    ASSERT_NE(form_->Tray, nullptr);
    EXPECT_EQ(form_->Tray->Icon(), nullptr);
    EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("纪念日提醒：\n今天的\t2026-09-22\t星期二\t今天\t满26周年"));
}

TEST_F(AnniversaryDialogTest, TheAutostartEntryIsOffUntilTicked) {
    Start(MakeDate(2026, 1, 1));
    TAnniversaryDialog& d = Open();
    const fs::path entry = Dir / "autostart" / "datecalc.desktop";
    EXPECT_EQ(AutostartFilePath(), entry.string());
    EXPECT_FALSE(d.AutostartBox->isChecked());
    EXPECT_FALSE(fs::exists(entry));
    QTest::mouseClick(d.AutostartBox, Qt::LeftButton, {}, QPoint(8, d.AutostartBox->height() / 2));
    EXPECT_TRUE(d.AutostartBox->isChecked());
    EXPECT_EQ(ReadWholeFile(entry), std::string(kAutostartEntry));
    QTest::mouseClick(d.AutostartBox, Qt::LeftButton, {}, QPoint(8, d.AutostartBox->height() / 2));
    EXPECT_FALSE(fs::exists(entry));
}

TEST_F(AnniversaryDialogTest, NothingDueLeavesTheResultAreaEmpty) {
    Write("农历19600815 妈妈生日 提前=3\n");
    Start(MakeDate(2026, 9, 21));
    EXPECT_TRUE(form_->Memo1->toPlainText().isEmpty());
}

TEST_F(AnniversaryDialogTest, TheSearchBoxFindsAnEntryByItsName) {
    Write("农历1990闰0501 小明生日 闰月=只在闰年\n");
    Start(MakeDate(2026, 1, 1));
    QTest::mouseClick(form_->Edit1, Qt::LeftButton);
    Type(form_->Edit1, QStringLiteral("小明生日还有几天"));
    QTest::keyClick(form_->Edit1, Qt::Key_Return);
    EXPECT_EQ(form_->SelectedIndex(), 52);
    EXPECT_EQ(form_->Memo3->toPlainText(), QStringLiteral("农历1990闰0501 小明生日 闰月=只在闰年"));
    EXPECT_EQ(form_->Memo1->toPlainText(), QStringLiteral("小明生日\t2028-06-23\t星期五\t还有904天\t满38周年\n"));
}

TEST_F(AnniversaryDialogTest, CtrlJOpensTheDialogListedByNextOccurrence) {
    Write("19900503 结婚纪念日\n农历19600815 妈妈生日\n坏行\n");
    Start(MakeDate(2026, 9, 25));
    QTest::keyClick(form_.get(), Qt::Key_J, Qt::ControlModifier);
    ASSERT_NE(form_->AnniversaryDialog, nullptr);
    EXPECT_TRUE(form_->AnniversaryDialog->isVisible());
    const QTreeWidget* list = form_->AnniversaryDialog->List;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(Row(list, 0), (QStringList{QStringLiteral("妈妈生日"), QStringLiteral("2026-09-25"), QStringLiteral("星期五"),
                                         QStringLiteral("今天"), QStringLiteral("满66周年")}));
    EXPECT_EQ(Row(list, 1)[3], QStringLiteral("还有220天"));  // to 2027-05-03
    EXPECT_EQ(form_->AnniversaryDialog->Status->text(), QString::fromStdString(File.string()) + QStringLiteral(":3: 输入格式有误：坏行"));
}

TEST_F(AnniversaryDialogTest, ThePickerOffersOnlyTheMonthsAndDaysOfThatYear) {
    Start(MakeDate(2026, 1, 1));
    TAnniversaryDialog& d = Open();
    Down(d.CalendarBox, 1);  // 农历
    TypeYear(d.YearBox, "1990");
    EXPECT_EQ(d.MonthBox->count(), 13);
    EXPECT_EQ(d.MonthBox->itemText(5), QStringLiteral("闰五月"));
    TypeYear(d.YearBox, "1991");
    EXPECT_FALSE(Items(d.MonthBox).contains(QStringLiteral("闰五月")));
    EXPECT_EQ(d.MonthBox->count(), 12);
    TypeYear(d.YearBox, "2024");
    Down(d.MonthBox, 7);  // 八月: 30 days in 2024
    EXPECT_EQ(d.DayBox->count(), 30);
    EXPECT_EQ(d.DayBox->itemText(29), QStringLiteral("三十"));
    Down(d.DayBox, 29);
    EXPECT_TRUE(d.Day30RuleBox->isEnabled());
    EXPECT_FALSE(d.LeapRuleBox->isEnabled());
    TypeYear(d.YearBox, "2026");  // 29 days: the day falls back to 廿九
    EXPECT_EQ(d.DayBox->count(), 29);
    EXPECT_EQ(d.DayBox->currentText(), QStringLiteral("廿九"));
    EXPECT_FALSE(d.Day30RuleBox->isEnabled());
    Down(d.CalendarBox, 0);
    QTest::keyClick(d.CalendarBox, Qt::Key_Up);  // 公历: 2026 has no 29 February
    Down(d.MonthBox, 0);
    EXPECT_EQ(d.MonthBox->itemText(1), QStringLiteral("2月"));
}

TEST_F(AnniversaryDialogTest, AddChangeDeleteAndExportByKeysAndClicks) {
    Start(MakeDate(2026, 1, 1));
    TAnniversaryDialog& d = Open();
    Type(d.NameEdit, QStringLiteral("小明生日"));
    Down(d.CalendarBox, 1);
    TypeYear(d.YearBox, "1990");
    Down(d.MonthBox, 5);  // 闰五月, 初一
    ASSERT_TRUE(d.LeapRuleBox->isEnabled());
    Down(d.LeapRuleBox, 1);  // 只在闰年
    Down(d.YearsBox, 1);     // 周岁
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    EXPECT_EQ(ReadWholeFile(File), "农历1990闰0501 小明生日 闰月=只在闰年 岁=周岁\n") << d.Status->text().toStdString();
    // a Gregorian one, sooner
    QTest::keyClick(d.NameEdit, Qt::Key_A, Qt::ControlModifier);
    Type(d.NameEdit, QStringLiteral("结婚纪念日"));
    QTest::keyClick(d.CalendarBox, Qt::Key_Up);
    Down(d.YearsBox, 0);
    QTest::keyClick(d.YearsBox, Qt::Key_Up);  // 周年
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    ASSERT_EQ(d.List->topLevelItemCount(), 2);
    EXPECT_EQ(Row(d.List, 1), (QStringList{QStringLiteral("小明生日"), QStringLiteral("2028-06-23"), QStringLiteral("星期五"),
                                           QStringLiteral("还有904天"), QStringLiteral("38岁")}));
    // the same name again is refused and said
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    EXPECT_EQ(d.Status->text(), QStringLiteral("已有名为“结婚纪念日”的纪念日"));
    // choose 小明生日 in the list, remind three days ahead
    QTest::mouseClick(d.List->viewport(), Qt::LeftButton, {}, d.List->visualItemRect(d.List->topLevelItem(1)).center());
    EXPECT_EQ(d.NameEdit->text(), QStringLiteral("小明生日"));
    EXPECT_EQ(d.MonthBox->currentText(), QStringLiteral("闰五月"));
    QTest::keyClick(d.AheadBox, Qt::Key_A, Qt::ControlModifier);
    Type(d.AheadBox, QStringLiteral("3"));
    QTest::mouseClick(d.ChangeButton, Qt::LeftButton);
    const std::string changed = ReadWholeFile(File);
    EXPECT_NE(changed.find("农历1990闰0501 小明生日 提前=3 闰月=只在闰年 岁=周岁\n"), std::string::npos) << changed;
    // 导出: both entries, five years each
    const fs::path ics = Dir / "纪念日本.ics";
    chooser_.Path = QString::fromStdString(ics.string());
    QTest::mouseClick(d.ExportButton, Qt::LeftButton);
    const std::string text = ReadWholeFile(ics);
    std::size_t events = 0;
    for (std::size_t at = text.find("BEGIN:VEVENT"); at != std::string::npos; at = text.find("BEGIN:VEVENT", at + 1)) ++events;
    EXPECT_EQ(events, 10u);
    ASSERT_EQ(chooser_.Suggested.size(), 1u);
    EXPECT_EQ(chooser_.Suggested[0], QStringLiteral("纪念日本.ics"));
    // delete: asked first; no keeps it, yes removes it
    QTest::mouseClick(d.List->viewport(), Qt::LeftButton, {}, d.List->visualItemRect(d.List->topLevelItem(0)).center());
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    EXPECT_EQ(desktop_.Questions.back(), QStringLiteral("删除纪念日“结婚纪念日”吗？"));
    EXPECT_EQ(d.List->topLevelItemCount(), 2);
    desktop_.Answer = true;
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    EXPECT_EQ(ReadWholeFile(File), "农历1990闰0501 小明生日 提前=3 闰月=只在闰年 岁=周岁\n");
    EXPECT_EQ(d.List->topLevelItemCount(), 1);
}

}  // namespace
}  // namespace datecalc::ui

