#pragma once
// The month calendar (万年历) that drops down from the date pickers: each day with its Gregorian
// day and, below it, the lunar day, the month's name on its first day, or the day's festival or
// solar term; 休 and 班 marks; weekends and days off in one colour, make-up working days in
// another; today framed. The header gives the Gregorian month and year and the lunar years with
// their animals (and, near a new year whose arrangement is missing, a line saying so), with buttons
// for the month and year before and after. Under the days a line says
// when the marks are computed (a year without a notice) or missing (the holiday data could not be
// had), in the words of the holiday rows. The texts and marks are the
// cells of app/MonthCalendar.h; this widget only draws them. Each day's tooltip is its almanac (值神, 建除, 宜/忌 of
// app/AlmanacTip.h) and a small dot marks the 黄道 days; the context menu's 显示老黄历 hides both. Days given by
// SetMarkedDays (the kept anniversaries) carry a dot and their names in the tooltip.
//
//   auto* view = new TMonthView;                 // DayFacts for the facts of each day
//   picker->setCalendarPopup(true);
//   picker->setCalendarWidget(view);             // the picker's drop-down
//   view->SetToday(QDate(2020, 5, 23));          // framed
//   view->setCurrentPage(2020, 5);
//   view->HeaderTitle()                          // u"2020年5月"
//   view->HeaderLunarYears()                     // u"庚子鼠年"
//   view->CellAt(QDate(2020, 5, 23)).Below       // u"闰四月"
//
// Keys: the arrows move the selection by a day or a week, Page Up and Page Down by a month, with
// Shift or Ctrl by a year; Home and End go to the month's first and last day; Enter picks the
// selected day (the picker takes it and the drop-down closes); Esc closes and puts back the day the
// calendar opened on (the picker follows the selection while it is open).
#include <QCalendarWidget>
#include <QDate>
#include <cstdint>
#include <functional>
#include <map>

#include "app/MonthCalendar.h"

class QAction;
class QLabel;
class QTableView;
class QToolButton;

namespace datecalc::ui {

class TMonthView final : public QCalendarWidget {
    Q_OBJECT

public:
    explicit TMonthView(TDayFactsSource facts = DayFacts, QWidget* parent = nullptr);

    void SetToday(const QDate& today);
    QDate Today() const { return today_; }

    // What the widget shows: the cell of a day, the header's two lines.
    TMonthCell CellAt(const QDate& date) const;
    QString HeaderTitle() const;
    QString HeaderLunarYears() const;
    // The header's third line from 1 December when the next year has no arrangement
    // (MissingArrangementNotice of app/Holidays.h for today); empty and hidden otherwise.
    QString HeaderNotice() const;
    // The line under the days: where the marks come from when not from a notice (the statutory note
    // of rows 43 to 45), or why there are none (the holiday data's failure, a user file left aside);
    // hidden when empty.
    QString HolidayNote() const;
    // The almanac of the days (app/AlmanacTip.h): each day's tooltip, and a dot on the 黄道 days; shown
    // unless switched off.
    void SetAlmanacShown(bool shown);
    bool AlmanacShown() const { return almanacShown_; }
    QString AlmanacTip(const QDate& date) const;  // empty when not shown

    // The days to mark (a dot in the cell's top left corner and the names as the day's tooltip): asked
    // for the days each page shows, whenever the page changes.
    using TMarkedDays = std::function<std::map<std::int64_t, TText>(std::int64_t first, std::int64_t last)>;
    void SetMarkedDays(TMarkedDays source);
    QString MarkedNames(const QDate& date) const;

    // Large enough for two lines of the program's font in every cell.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QToolButton* PreviousYearButton = nullptr;
    QToolButton* PreviousMonthButton = nullptr;
    QToolButton* NextMonthButton = nullptr;
    QToolButton* NextYearButton = nullptr;
    QTableView* Grid = nullptr;  // the view of the days, where the keys go
    QAction* ShowAlmanacAction = nullptr;  // checkable, in the context menu: SetAlmanacShown

protected:
    bool event(QEvent* event) override;
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowNotice();
    void ShowPage(int year, int month);
    void ShowAlmanacTips(const TMonthSheet& sheet);
    QSize CellSize() const;
    int HeadsHeight() const;
    void FitRows();
    void KeepOnScreen();

    void MarkPage();

    TDayFactsSource facts_;
    TMarkedDays markedDays_;
    std::map<std::int64_t, TText> marked_;
    QDate today_;
    bool almanacShown_ = true;
    QDate openedOn_;  // the selected day when the calendar was last shown
    QLabel* title_ = nullptr;
    QLabel* lunarYears_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace datecalc::ui
