// The window as a user drives it, on the offscreen platform, with the keys and clicks a user sends
// to whatever has the focus: dates and times typed into the pickers, the month calendar opened from
// the keyboard, 导  出 after a question, a row's name typed into the search box one character at a
// time, a question's notes, a question not understood, the look of a disabled button, the month
// grid of 指定月份农历月历 and the help texts at the window's least width.
#include <unistd.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/Holidays.h"
#include "app/Question.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "tests/support/ReadFile.h"
#include "tests/ui/Fakes.h"
#include "ui/Controls.h"
#include "ui/FileChooser.h"
#include "ui/MonthView.h"
#include "ui/QtBridge.h"
#include "ui/RandomSource.h"
#include "ui/Unit_main.h"

namespace datecalc::ui {
namespace {

namespace fs = std::filesystem;
using namespace fakes;

std::string U8(const QString& s) { return s.toStdString(); }

class UsageTest : public testing::Test {
protected:
    TSettableClock clock_;
    TRecordingDesktop desktop_;
    TScriptedChooser chooser_;
    TNoRandom random_;
    std::unique_ptr<TForm_main> form_;
    fs::path folder_;

    void SetUp() override {
        ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""})));
        folder_ = fs::temp_directory_path() / ("datecalc-usage-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        form_ = std::make_unique<TForm_main>(TFormDeps{.Clock = &clock_,
                                                       .Random = &random_,
                                                       .Desktop = &desktop_,
                                                       .MakerWebAddress = u"",
                                                       .FileChooser = &chooser_});
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Keys as the user types them: to the widget that has the focus.
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = Focus();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
    // ASCII as key presses, anything else committed by an input method one character at a time.
    static void Type(const QString& text) {
        for (const QChar c : text) {
            QWidget* focus = Focus();
            ASSERT_NE(focus, nullptr);
            if (c.unicode() < 0x80) {
                QTest::keyClick(focus, static_cast<char>(c.unicode()));
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(focus, &commit);
            }
        }
    }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    // A question typed into the search box after a click on it, and Enter.
    void Ask(const QString& question) {
        Click(form_->Edit1);
        Type(question);
        Key(Qt::Key_Return);
    }
    void PressRow(int row, const QString& param1) {
        Click(form_->Edit1);  // empties the box, which would otherwise move the selection
        form_->ListBox1->setCurrentRow(row);
        form_->Memo3->setPlainText(param1);
        Click(form_->Button3);
    }
    QString Result() const { return form_->Memo1->toPlainText(); }
    QString LastLine() const {
        QString text = Result();
        if (text.endsWith(u'\n')) text.chop(1);
        return text.section(u'\n', -1);
    }
};

// From the help area: Tab to parameter one, Tab to its date, the date typed, Tab to the time, the
// time typed, Tab to 添加 and Space.
TEST_F(UsageTest, DatesAndTimesTypedIntoThePickersAreTheDatesAndTimesAdded) {
    struct TCase {
        const char* Date;
        const char* Time;
        QDate Day;
        QTime At;
        const char* Line;
    };
    const TCase kCases[] = {
        {"2027-06-09", "12:30:45", {2027, 6, 9}, {12, 30, 45}, "20270609:123045"},
        {"2027/06/09", "08:05:00", {2027, 6, 9}, {8, 5, 0}, "20270609:080500"},
        {"2027.06.09", "23:59:59", {2027, 6, 9}, {23, 59, 59}, "20270609:235959"},
        {"20270609", "123045", {2027, 6, 9}, {12, 30, 45}, "20270609:123045"},
        {"1999-12-31", "00:00:01", {1999, 12, 31}, {0, 0, 1}, "19991231:000001"},
        {"2027-6-9", "9:05:07", {2027, 6, 9}, {9, 5, 7}, "20270609:090507"},
    };
    for (const TCase& c : kCases) {
        SCOPED_TRACE(std::string(c.Date) + " " + c.Time);
        form_->Memo3->clear();
        form_->Memo2->setFocus(Qt::OtherFocusReason);
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focus(), form_->Memo3);
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focus(), form_->DateTimePicker1);
        Type(QString::fromLatin1(c.Date));
        EXPECT_EQ(form_->DateTimePicker1->date(), c.Day);
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focus(), form_->DateTimePicker2) << "Tab leaves the date picker";
        Type(QString::fromLatin1(c.Time));
        EXPECT_EQ(form_->DateTimePicker2->time(), c.At);
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focus(), form_->Button1);
        Key(Qt::Key_Space);
        EXPECT_EQ(U8(form_->Memo3->toPlainText()), std::string(c.Line) + "\n");
    }
}

// With the mouse: a click on the year of 参数二's date picker, the date typed, a click on its time's
// hours, the time typed, a click on 添加.
TEST_F(UsageTest, DatesAndTimesTypedAfterAClickAreTheDatesAndTimesAdded) {
    QWidget* date = form_->DateTimePicker3->childAt(QPoint(8, form_->DateTimePicker3->height() / 2));
    QWidget* time = form_->DateTimePicker4->childAt(QPoint(8, form_->DateTimePicker4->height() / 2));
    ASSERT_NE(date, nullptr);
    ASSERT_NE(time, nullptr);
    QTest::mouseDClick(date, Qt::LeftButton, {}, QPoint(4, date->height() / 2));
    Type(QStringLiteral("2027/06/09"));
    EXPECT_EQ(form_->DateTimePicker3->date(), QDate(2027, 6, 9));
    QTest::mouseDClick(time, Qt::LeftButton, {}, QPoint(4, time->height() / 2));
    Type(QStringLiteral("12:30:45"));
    EXPECT_EQ(form_->DateTimePicker4->time(), QTime(12, 30, 45));
    Click(form_->Button2);
    EXPECT_EQ(U8(form_->Memo4->toPlainText()), "20270609:123045\n");
}

// F4 and Alt+Down drop the month calendar down; the arrows and Enter pick a day, Esc keeps the old.
TEST_F(UsageTest, TheMonthCalendarOpensFromTheKeyboard) {
    const QDate today(2026, 12, 16);
    ASSERT_EQ(form_->DateTimePicker1->date(), today);
    QWidget* popup = form_->MonthView1->window();
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F4), Qt::ALT | Qt::Key_Down}) {
        form_->DateTimePicker1->setFocus(Qt::TabFocusReason);
        Key(keys.key(), keys.keyboardModifiers());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        EXPECT_EQ(form_->DateTimePicker1->date(), today) << "the date stays as it was";
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
        Key(Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(form_->DateTimePicker1->date(), today);
    }
    form_->DateTimePicker1->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(form_->DateTimePicker1->date(), QDate(2026, 12, 24));
}

// A countdown to 春节 asked after a press of 三伏/数九: 导  出 saves the countdown's events under the
// name typed (.ics added) and says where; a question of a row without events disables it.
TEST_F(UsageTest, ExportAfterAQuestionSavesTheAnswerOnScreen) {
    PressRow(53, QStringLiteral("2026"));
    ASSERT_TRUE(form_->Button8->isEnabled());
    Ask(QStringLiteral("距离春节还有几天"));
    ASSERT_EQ(U8(Result()), "春节\t2027-02-06\t星期六\t还有52天\n");
    ASSERT_TRUE(form_->Button8->isEnabled());
    chooser_.Path = QString::fromStdString((folder_ / "春节").string());
    Click(form_->Button8);
    const fs::path saved = folder_ / "春节.ics";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_FALSE(fs::exists(folder_ / "春节"));
    const std::string ics = ReadWholeFile(saved);
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20270206"), std::string::npos) << ics;
    EXPECT_NE(ics.find("春节"), std::string::npos);
    EXPECT_EQ(ics.find("伏"), std::string::npos) << "nothing of the press before";
    EXPECT_EQ(ics.find("九"), std::string::npos);
    ASSERT_EQ(desktop_.Informations.size(), 1U);
    EXPECT_EQ(desktop_.Informations.front(), QStringLiteral("已导出到") + QString::fromStdString(saved.string()));
    EXPECT_TRUE(desktop_.Failures.empty());

    Ask(QStringLiteral("下周三是几号"));
    EXPECT_TRUE(Result().startsWith(QStringLiteral("2026-12-23"))) << U8(Result());
    EXPECT_FALSE(form_->Button8->isEnabled()) << "计算日期加减天数 has no events";
}

// The keyboard alone: Enter in the search box, then Tab from the result area round to 导  出 and Space.
TEST_F(UsageTest, ExportAfterAQuestionFromTheKeyboard) {
    Ask(QStringLiteral("2027年冬至是几点"));
    ASSERT_TRUE(form_->Button8->isEnabled()) << U8(Result());
    chooser_.Path = QString::fromStdString((folder_ / "冬至.ics").string());
    form_->Button4->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), form_->Button8);
    Key(Qt::Key_Space);
    const std::string ics = ReadWholeFile(folder_ / "冬至.ics");
    EXPECT_NE(ics.find("冬至"), std::string::npos);
    EXPECT_NE(ics.find("20271222"), std::string::npos) << "冬至 2027 is on 22 December";
}

// Typed one character at a time, as input methods commit it, a row's whole list text selects that
// row on Enter, although the incremental search went past it.
TEST_F(UsageTest, ARowsWholeNameTypedCharacterByCharacterComputesThatRow) {
    form_->Memo3->setPlainText(QStringLiteral("20200523"));
    Click(form_->Edit1);
    Type(QStringLiteral("公历日期转成农历"));
    Key(Qt::Key_Return);
    EXPECT_EQ(form_->SelectedIndex(), 12);
    EXPECT_EQ(U8(Result()), "2020-05-23\t二零二零年闰四初一\n");
}

// From 1 December a holiday plan of a year without a notice ends with the notice that the next
// year's arrangement is missing, whether asked or computed.
TEST_F(UsageTest, AQuestionShowsTheNotesComputeShows) {
    clock_.Now = MakeDate(2040, 12, 16);
    const QString notice = QStringLiteral("2041年放假安排尚未收录，可用 datecalc-cli --import-holidays 导入");
    Ask(QStringLiteral("2040年国庆节放几天"));
    ASSERT_EQ(form_->SelectedIndex(), 45);
    EXPECT_EQ(LastLine(), notice) << U8(Result());
    const QString asked = Result();
    Click(form_->Button3);
    EXPECT_EQ(LastLine(), notice);
    // The question's answer is the festival's own line of 计  算's, and the notice.
    EXPECT_EQ(asked.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2) << U8(asked);
    EXPECT_TRUE(Result().contains(asked.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n'))) << U8(asked);
}

// A user holiday file left aside is noted under a question's answer as under 计  算's.
TEST_F(UsageTest, AQuestionNotesAUserHolidayFileLeftAside) {
    const fs::path user = folder_ / "holidays.txt";
    {
        std::ofstream out(user);
        out << "[0000]\n";
    }
    ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, user.string()})));
    const QString note = QStringLiteral("用户节假日文件有误，仍用内置数据：") + QString::fromStdString(user.string()) +
                         QStringLiteral(":1: 年份应写作“[YYYY]”：“[0000]”");
    Ask(QStringLiteral("2027年国庆节放几天"));
    ASSERT_EQ(form_->SelectedIndex(), 45);
    EXPECT_EQ(LastLine(), note) << U8(Result());
    Click(form_->Button3);
    EXPECT_EQ(LastLine(), note);
    ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""})));
}

// A question not understood: the whole message in the result area (which scrolls), in place of
// the answer before; the row, parameters and help stay; 导  出 is off.
TEST_F(UsageTest, AQuestionNotUnderstoodIsAnsweredWholeInPlaceOfTheOldAnswer) {
    PressRow(52, QStringLiteral("20270206 春节"));
    ASSERT_TRUE(form_->Button8->isEnabled());
    Ask(QStringLiteral("春节前三天后五天"));
    const QString message = Result();
    EXPECT_TRUE(message.startsWith(QStringLiteral("读懂了“春节前三天”，读不懂“后五天”。"))) << U8(message);
    EXPECT_TRUE(message.endsWith(ToQString(kQuestionForms)));
    EXPECT_EQ(form_->SelectedIndex(), 52);
    EXPECT_EQ(U8(form_->Memo3->toPlainText()), "20270206 春节");
    EXPECT_EQ(form_->Memo2->toPlainText(), ToQString(CatalogueRow(52).HelpText));
    EXPECT_FALSE(form_->Button8->isEnabled());
    // All of it can be scrolled to: the bar reaches the last line.
    QScrollBar* bar = form_->Memo1->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    QTextCursor end(form_->Memo1->document());
    end.movePosition(QTextCursor::End);
    EXPECT_TRUE(form_->Memo1->viewport()->rect().contains(form_->Memo1->cursorRect(end).center()));
}

// The disabled 导  出 is drawn unlike the enabled buttons beside it: no text in their colour.
TEST_F(UsageTest, ADisabledButtonLooksDisabled) {
    ASSERT_FALSE(form_->Button8->isEnabled());
    ASSERT_EQ(form_->Button8->size(), form_->Button5->size());
    auto textPixels = [](QPushButton* button) {
        const QImage image = button->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(textPixels(form_->Button5), 50);
    EXPECT_EQ(textPixels(form_->Button8), 0);
    PressRow(52, QStringLiteral("20270206 春节"));
    ASSERT_TRUE(form_->Button8->isEnabled());
    EXPECT_GT(textPixels(form_->Button8), 50);
}

// May 2020 at the window's first size: the weekday heads and every week on one line each, the
// cells of a column starting at one place.
TEST_F(UsageTest, TheMonthGridStandsAsAGridAtTheFirstSize) {
    ASSERT_EQ(form_->size(), QSize(680, 562));
    PressRow(51, QStringLiteral("202005"));
    QApplication::processEvents();
    QTextDocument* document = form_->Memo1->document();
    std::vector<qreal> columns;
    int rows = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QStringList cells = block.text().split(u'\t');
        if (cells.size() != 7) continue;
        ++rows;
        ASSERT_EQ(block.layout()->lineCount(), 1) << U8(block.text());
        std::vector<qreal> starts;
        int at = 0;
        for (const QString& cell : cells) {
            starts.push_back(block.layout()->lineAt(0).cursorToX(at));
            at += static_cast<int>(cell.size()) + 1;
        }
        if (columns.empty()) columns = starts;
        EXPECT_EQ(starts, columns) << U8(block.text());
    }
    EXPECT_EQ(rows, 6) << "the heads and five weeks";
    // The whole week in sight, Sunday's column too, in a font no smaller than 12 pixels.
    const QTextBlock week = document->findBlockByNumber(2);
    const qreal sundayEnd = week.layout()->lineAt(0).cursorToX(week.length() - 1);
    EXPECT_LE(sundayEnd + document->documentMargin(), form_->Memo1->viewport()->width()) << U8(week.text());
    EXPECT_GE(QFontInfo(form_->Memo1->font()).pixelSize(), 12);
    EXPECT_FALSE(form_->Memo1->horizontalScrollBar()->isVisible());
    PressRow(12, QStringLiteral("20200523"));
    EXPECT_EQ(form_->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth) << "other answers wrap again";
    EXPECT_EQ(form_->Memo1->font(), QApplication::font()) << "in the window's font";
}

// At the least width every help text still shows whole.
TEST_F(UsageTest, EveryHelpTextFitsTheHelpAreaAtTheLeastWidth) {
    form_->resize(1, form_->height());
    QApplication::processEvents();
    ASSERT_EQ(form_->width(), form_->minimumWidth());
    EXPECT_LE(form_->minimumWidth(), 680);
    for (int row = 0; row < kCatalogueSize; ++row) {
        form_->ListBox1->setCurrentRow(row);
        QApplication::processEvents();
        EXPECT_EQ(form_->Memo2->verticalScrollBar()->maximum(), 0) << row;
    }
}

// The full moon's disc (5 July 2020) is centred in its cell.
TEST_F(UsageTest, TheFullMoonDiscIsCentredInItsCell) {
    form_->DateTimePicker1->setDate(QDate(2020, 7, 5));
    form_->DateTimePicker1->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_F4);
    QWidget* popup = form_->MonthView1->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QTableView* grid = form_->MonthView1->Grid;
    ASSERT_NE(grid, nullptr);
    Key(Qt::Key_Right);  // the selection off the day, so its colour is the plain one
    const QRect cell = grid->visualRect(grid->model()->index(1, 6));  // Sunday of the first week
    const QImage image = grid->viewport()->grab(cell).toImage();
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() - c.blue() > 50 && c.green() - c.blue() > 30) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, 0) << "a disc is drawn";
    EXPECT_NEAR((left + right) / 2.0, (image.width() - 1) / 2.0, 1.5);
    EXPECT_NEAR((top + bottom) / 2.0, (image.height() - 1) / 2.0, 1.5);
    Key(Qt::Key_Escape);
}

}  // namespace
}  // namespace datecalc::ui
