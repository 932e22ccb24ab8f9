// The month calendar of the date pickers on the offscreen platform: the texts of its cells and its
// header, its keys and buttons, and picking a day for the 添加 buttons.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "app/DayFacts.h"
#include "app/MonthCalendar.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "ui/Controls.h"
#include "ui/MonthView.h"
#include "ui/QtBridge.h"
#include "ui/Unit_main.h"

namespace datecalc::ui {
namespace {

// Answers nothing and opens nothing.
class TSilentDesktop final : public TDesktop {
public:
    bool AskYesNo(QWidget*, const QString&) override { return false; }
    void ShowFailure(QWidget*, const QString&) override {}
    void ShowInformation(QWidget*, const QString&) override {}
    bool OpenDocument(const QString&, const QString&, std::int32_t) override { return false; }
};

class MonthViewTest : public testing::Test {
protected:
    TFixedClock clock_{MakeDateTime(2020, 5, 23, 10, 20, 30, 0)};
    TSilentDesktop desktop_;
    std::unique_ptr<TForm_main> form_ = std::make_unique<TForm_main>(
        TFormDeps{.Clock = &clock_, .Desktop = &desktop_, .MakerWebAddress = u""});

    // Drops the calendar of parameter one's picker down with a click on its arrow.
    TMonthView* OpenCalendar() {
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        TDatePicker* picker = form_->DateTimePicker1;
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_->MonthView1->window()));
        return form_->MonthView1;
    }
};

struct TCellText {
    int Day;
    const char16_t* Below;
    const char16_t* Mark;
};

// May 2020: 劳动节 from 1 to 5 May, Sunday 26 April and Saturday 9 May worked (the State Council's
// notice for 2020); 立夏 and 小满; the leap fourth month from 23 May.
TEST_F(MonthViewTest, CellsShowTheLunarDayTermsFestivalsTheLeapMonthAndTheMarks) {
    TMonthView* view = form_->MonthView1;
    view->setCurrentPage(2020, 5);
    const TCellText kCells[] = {
        {1, u"劳动节", u"休"}, {2, u"初十", u"休"}, {4, u"十二", u"休"},  {5, u"立夏", u"休"},
        {6, u"十四", u""},     {9, u"十七", u"班"}, {20, u"小满", u""},   {22, u"三十", u""},
        {23, u"闰四月", u""},  {24, u"初二", u""},  {31, u"初九", u""},
    };
    for (const auto& c : kCells) {
        const TMonthCell cell = view->CellAt(QDate(2020, 5, c.Day));
        EXPECT_EQ(cell.Day, c.Day);
        EXPECT_TRUE(cell.InMonth);
        EXPECT_EQ(cell.Below, c.Below) << c.Day;
        EXPECT_EQ(cell.Mark, c.Mark) << c.Day;
    }
    EXPECT_TRUE(view->CellAt(QDate(2020, 5, 3)).Rest) << "a Sunday off";
    EXPECT_FALSE(view->CellAt(QDate(2020, 5, 9)).Rest) << "a Saturday worked";
    EXPECT_TRUE(view->CellAt(QDate(2020, 5, 9)).MakeUp);
    EXPECT_TRUE(view->CellAt(QDate(2020, 5, 16)).Rest);
    EXPECT_FALSE(view->CellAt(QDate(2020, 4, 26)).InMonth) << "April's days shown in May's page";
    EXPECT_EQ(view->CellAt(QDate(2020, 4, 26)).Mark, u"班");
    EXPECT_EQ(view->HeaderTitle(), QStringLiteral("2020年5月"));
    EXPECT_EQ(view->HeaderLunarYears(), QStringLiteral("庚子鼠年"));
    // Every day of the month as a printed almanac gives it (the leap fourth month from the 23rd).
    const std::u16string_view kBelow[31] = {
        u"劳动节", u"初十", u"十一", u"十二", u"立夏", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九",
        u"二十", u"廿一", u"廿二", u"廿三", u"廿四", u"廿五", u"廿六", u"廿七", u"小满", u"廿九", u"三十",
        u"闰四月", u"初二", u"初三", u"初四", u"初五", u"初六", u"初七", u"初八", u"初九"};
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(view->CellAt(QDate(2020, 5, day)).Below, kBelow[day - 1]) << day;
    }
    EXPECT_TRUE(view->HolidayNote().isEmpty()) << "2020 has a notice";
}

// A year without a notice: its statutory days off marked, and the note of the holiday rows under
// the days (国庆节 2028: 1 to 3 October with 中秋 on the 3rd, and two days made up: 1 to 5 October).
TEST_F(MonthViewTest, AComputedYearIsMarkedAndNoted) {
    TMonthView* view = form_->MonthView1;
    view->setCurrentPage(2028, 10);
    EXPECT_EQ(view->CellAt(QDate(2028, 10, 1)).Mark, u"休");
    EXPECT_EQ(view->CellAt(QDate(2028, 10, 5)).Mark, u"休");
    EXPECT_EQ(view->CellAt(QDate(2028, 10, 6)).Mark, u"");
    EXPECT_EQ(view->HolidayNote(), QStringLiteral("2028年按放假办法推算（含补假，未含调休）"));
    view->setCurrentPage(2026, 10);
    EXPECT_TRUE(view->HolidayNote().isEmpty());
}

// July 2020: 出梅 on the 15th, 初伏 on the 16th, 中伏 on the 26th, where no festival or term stands;
// the full moon on the 5th (12:44 Beijing time).
TEST_F(MonthViewTest, CellsShowSeasonalMarkersAndTheFullMoon) {
    TMonthView* view = form_->MonthView1;
    view->setCurrentPage(2020, 7);
    EXPECT_EQ(view->CellAt(QDate(2020, 7, 15)).Below, u"出梅");
    EXPECT_EQ(view->CellAt(QDate(2020, 7, 16)).Below, u"初伏");
    EXPECT_TRUE(view->CellAt(QDate(2020, 7, 16)).Special);
    EXPECT_EQ(view->CellAt(QDate(2020, 7, 26)).Below, u"中伏");
    EXPECT_TRUE(view->CellAt(QDate(2020, 7, 5)).FullMoon);
    EXPECT_FALSE(view->CellAt(QDate(2020, 7, 6)).FullMoon);
}

TEST_F(MonthViewTest, BothPickersDropDownTheMonthCalendarWithTodayFramedAndMondayFirst) {
    for (TMonthView* view : {form_->MonthView1, form_->MonthView3}) {
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Today(), QDate(2020, 5, 23));
        EXPECT_EQ(view->firstDayOfWeek(), Qt::Monday);
        EXPECT_EQ(view->locale().language(), QLocale::Chinese);
    }
    EXPECT_EQ(form_->DateTimePicker1->calendarWidget(), form_->MonthView1);
    EXPECT_EQ(form_->DateTimePicker3->calendarWidget(), form_->MonthView3);
    // The weekday heads are the model's, Monday first.
    const QAbstractItemModel* model = form_->MonthView1->Grid->model();
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(model->data(model->index(0, column)).toString(), ToQString(WeekdayHeads[column])) << column;
    }
}

TEST_F(MonthViewTest, LargeEnoughForThreeChineseCharactersAndTwoLinesAtTheWindowFont) {
    TMonthView* view = OpenCalendar();
    const QFontMetrics metrics(view->font());
    EXPECT_EQ(QFontInfo(view->font()).pixelSize(), 16);
    const QTableView* grid = view->Grid;
    const int cellWidth = grid->columnWidth(0);
    const int cellHeight = grid->rowHeight(1);
    EXPECT_GE(cellWidth, metrics.horizontalAdvance(QStringLiteral("龙抬头")) + 4);
    EXPECT_GE(cellHeight, 2 * metrics.lineSpacing());
    for (int column = 1; column < 7; ++column) EXPECT_NEAR(grid->columnWidth(column), cellWidth, 1);
    for (int row = 2; row < 7; ++row) EXPECT_GE(grid->rowHeight(row), cellHeight - 1);
}

TEST_F(MonthViewTest, KeysMoveByDaysWeeksMonthsAndYearsEnterPicksEscCloses) {
    TMonthView* view = OpenCalendar();
    QWidget* popup = view->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(view->selectedDate(), QDate(2020, 5, 23));
    struct TStep {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        QDate Selected;
    };
    const TStep kSteps[] = {
        {Qt::Key_Right, Qt::NoModifier, QDate(2020, 5, 24)},
        {Qt::Key_Down, Qt::NoModifier, QDate(2020, 5, 31)},
        {Qt::Key_Left, Qt::NoModifier, QDate(2020, 5, 30)},
        {Qt::Key_Up, Qt::NoModifier, QDate(2020, 5, 23)},
        {Qt::Key_PageDown, Qt::NoModifier, QDate(2020, 6, 23)},
        {Qt::Key_PageUp, Qt::NoModifier, QDate(2020, 5, 23)},
        {Qt::Key_PageDown, Qt::ShiftModifier, QDate(2021, 5, 23)},
        {Qt::Key_PageUp, Qt::ControlModifier, QDate(2020, 5, 23)},
        {Qt::Key_PageUp, Qt::ShiftModifier, QDate(2019, 5, 23)},
    };
    for (const auto& s : kSteps) {
        QTest::keyClick(view->Grid, s.Key, s.Modifiers);
        EXPECT_EQ(view->selectedDate(), s.Selected) << s.Selected.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(view->yearShown(), s.Selected.year());
        EXPECT_EQ(view->monthShown(), s.Selected.month());
    }
    EXPECT_EQ(view->HeaderTitle(), QStringLiteral("2019年5月"));
    EXPECT_EQ(view->HeaderLunarYears(), QStringLiteral("己亥猪年"));
    QTest::keyClick(view->Grid, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(form_->DateTimePicker1->date(), QDate(2019, 5, 23));
    form_->Button1->click();
    EXPECT_EQ(form_->Memo3->toPlainText(), QStringLiteral("20190523:000000\n"));

    view = OpenCalendar();
    QTest::keyClick(view->Grid, Qt::Key_Right);
    QTest::keyClick(view->Grid, Qt::Key_PageDown);
    EXPECT_EQ(form_->DateTimePicker1->date(), QDate(2019, 6, 24)) << "the picker follows the selection";
    QTest::keyClick(view->Grid, Qt::Key_Escape);
    EXPECT_FALSE(view->window()->isVisible());
    EXPECT_EQ(form_->DateTimePicker1->date(), QDate(2019, 5, 23)) << "Esc picks nothing";
}

// Turning from a year with a notice to one without, the open drop-down grows by the note's line
// and the days keep their room; turning back, it shrinks again.
TEST_F(MonthViewTest, TheOpenCalendarMakesRoomForTheNote) {
    TMonthView* view = OpenCalendar();
    view->setCurrentPage(2027, 12);
    QApplication::processEvents();
    const int withoutNote = view->window()->height();
    const int gridHeight = view->Grid->height();
    QTest::mouseClick(view->NextMonthButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(view->HolidayNote(), QStringLiteral("2028年按放假办法推算（含补假，未含调休）"));
    EXPECT_GT(view->window()->height(), withoutNote);
    EXPECT_GE(view->Grid->height(), gridHeight);
    QTest::mouseClick(view->PreviousMonthButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(view->HolidayNote().isEmpty());
    EXPECT_EQ(view->window()->height(), withoutNote);
}

TEST_F(MonthViewTest, HeaderButtonsTurnMonthsAndYearsAndAClickPicksADay) {
    TMonthView* view = OpenCalendar();
    struct TStep {
        QToolButton* Button;
        int Year;
        int Month;
        const char16_t* Title;
    };
    const TStep kSteps[] = {
        {view->NextMonthButton, 2020, 6, u"2020年6月"},
        {view->NextYearButton, 2021, 6, u"2021年6月"},
        {view->PreviousMonthButton, 2021, 5, u"2021年5月"},
        {view->PreviousYearButton, 2020, 5, u"2020年5月"},
        {view->PreviousMonthButton, 2020, 4, u"2020年4月"},
    };
    for (const auto& s : kSteps) {
        QTest::mouseClick(s.Button, Qt::LeftButton);
        EXPECT_EQ(view->yearShown(), s.Year);
        EXPECT_EQ(view->monthShown(), s.Month);
        EXPECT_EQ(view->HeaderTitle(), QString::fromUtf16(s.Title));
    }
    EXPECT_TRUE(view->window()->isVisible()) << "turning pages keeps the calendar open";

    // A click on 2020-04-23 (四月初一): its row and column in April's page.
    const QAbstractItemModel* model = view->Grid->model();
    QModelIndex target;
    for (int row = 1; row < model->rowCount() && !target.isValid(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toString() == QStringLiteral("23") && row < 5) {
                target = index;
                break;
            }
        }
    }
    ASSERT_TRUE(target.isValid());
    QTest::mouseClick(view->Grid->viewport(), Qt::LeftButton, {}, view->Grid->visualRect(target).center());
    EXPECT_FALSE(view->window()->isVisible());
    EXPECT_EQ(form_->DateTimePicker1->date(), QDate(2020, 4, 23));
    EXPECT_EQ(view->CellAt(QDate(2020, 4, 23)).Below, u"四月");
}


// From 1 December of a year whose next year has no arrangement in the data, rows 43 to 45 say so
// once below their answer and the month calendar in its header; on 30 November nothing is said.
TEST(HolidayNotice, RowsAndTheMonthCalendarSayTheNextYearIsMissing) {
    const std::u16string notice = u"2028年放假安排尚未收录，可用 datecalc-cli --import-holidays 导入";
    const struct {
        TDateTime Now;
        std::u16string Notice;
    } cases[] = {{MakeDateTime(2027, 12, 1, 9, 0, 0, 0), notice}, {MakeDateTime(2027, 11, 30, 9, 0, 0, 0), u""}};
    for (const auto& c : cases) {
        TFixedClock clock{c.Now};
        TSilentDesktop desktop;
        TForm_main form(TFormDeps{.Clock = &clock, .Desktop = &desktop, .MakerWebAddress = u""});
        EXPECT_EQ(form.MonthView1->HeaderNotice(), ToQString(c.Notice));
        EXPECT_EQ(form.MonthView3->HeaderNotice(), ToQString(c.Notice));
        form.ListBox1->setCurrentRow(44);
        form.Memo3->setPlainText(QStringLiteral("20271201"));
        form.Memo4->setPlainText(QStringLiteral("20271231"));
        form.Button3->click();
        const std::u16string below = c.Notice.empty() ? u"" : c.Notice + u"\n";
        EXPECT_EQ(form.Memo1->toPlainText(), ToQString(u"2027-12-01至2027-12-31\t23个工作日\n" + below));
        form.ListBox1->setCurrentRow(12);  // another row: never
        form.Memo3->setPlainText(QStringLiteral("20271201"));
        form.Button3->click();
        EXPECT_FALSE(form.Memo1->toPlainText().contains(QStringLiteral("尚未收录")));
    }
}

// A day's tooltip is its almanac (2024-09-18: 玉堂, a 建 day, as the printed almanac has it); the context
// menu's 显示老黄历 takes the tooltips away and puts them back.
TEST_F(MonthViewTest, DaysCarryTheirAlmanacAsTooltipsUntilItIsHidden) {
    TMonthView* view = OpenCalendar();
    view->setCurrentPage(2024, 9);
    EXPECT_TRUE(view->AlmanacTip(QDate(2024, 9, 18)).startsWith(QStringLiteral("玉堂（黄道） 建日\n宜：")));
    const QAbstractItemModel* model = view->Grid->model();
    bool found = false;
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toString() == QStringLiteral("18")) {
                EXPECT_EQ(model->data(index, Qt::ToolTipRole).toString(), view->AlmanacTip(QDate(2024, 9, 18)));
                found = true;
            }
        }
    }
    EXPECT_TRUE(found);
    ASSERT_NE(view->ShowAlmanacAction, nullptr);
    view->ShowAlmanacAction->trigger();
    EXPECT_FALSE(view->AlmanacShown());
    EXPECT_TRUE(view->AlmanacTip(QDate(2024, 9, 18)).isEmpty());
    view->ShowAlmanacAction->trigger();
    EXPECT_FALSE(view->AlmanacTip(QDate(2024, 9, 18)).isEmpty());
}

}  // namespace
}  // namespace datecalc::ui
