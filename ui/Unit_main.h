#pragma once
// The main window 青松白鹤大全日期计算器: the function list with its quick search on the left; on the
// right the help area, parameter one and parameter two with their date and time pickers, the
// compute, copy and clear buttons and the result area; the status bar at the bottom. Every handler
// only moves text between the controls and app/, which does the work.
//
//   TFixedClock clock(MakeDateTime(2020, 5, 23, 10, 0, 0, 0));
//   TForm_main form({.Clock = &clock});      // built; FormCreate has run
//   form.Memo2->placeholderText()            // kHelpHint, shown until a row is selected
//   form.DateTimePicker1->date()             // 2020-05-23
//   form.MonthView1->CellAt(QDate(2020, 5, 23)).Below  // u"闰四月": the picker's month calendar
//   form.Button1->click();                   // Memo3: "20200523:000000\n"
//   form.ListBox1->setCurrentRow(12);        // Memo2: the row's help text
//   form.Button3->click();                   // Memo1: "2020-05-23\t二零二零年闰四初一\n"
//   form.Button4->click();                   // the clipboard holds Memo1's text
//   form.Button8->isEnabled()                // false: row 12's answer has no calendar events
//   form.ListBox1->setCurrentRow(52); … form.Button3->click();
//   form.Button8->click();                   // asks the file chooser for a name (纪念日倒计时天数.ics),
//                                            // saves the answer there as an iCalendar file (.ics
//                                            // added to a name without an extension) and says
//                                            // where: "已导出到/…/纪念日倒计时天数.ics"
//   form.Edit1->setText(u"下周三是几号"); Enter  // row 5 selected, Memo3 "20200523", Memo4 "4",
//                                            // Memo1 "2020-05-27\n"
//
// At start the result area names the kept anniversaries due today or within their 提前 days
// ("纪念日提醒：" and a line each as row 52 writes it), and is empty when none is; where the desktop
// has a tray, its icon reminds too (ui/AnniversaryTray.h).
//
// A press whose calculation fails shows what the calculation had written so far in Memo1 and the
// failure's message in an error box; the window stays as it was otherwise. 导  出 is enabled while
// Memo1 holds the answer of a row that has calendar events (app/RowEvents.h); it exports that
// answer (the row, parameters and time of its press), whatever was typed since. A file that cannot
// be written shows its message in the error box, and no part of it is left (app/SaveFile.h).
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/DayFacts.h"
#include "app/MonthCalendar.h"
#include "app/Frame.h"
#include "app/Press.h"
#include "core/Clock.h"
#include "ui/Desktop.h"
#include "ui/FileChooser.h"
#include "ui/RandomSource.h"

class QEvent;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace datecalc::ui {

class TAnniversaryDialog;
class TAnniversaryTray;
class TClickEdit;
class TClickStatusBar;
class TDatePicker;
class TMonthView;
class TSkinData;
class TTimePicker;

// What a press runs for a calculation index (RunCalculation's signature); the press around it
// (app/Press.h) catches the failures.
using TCalculate = TRowRunner;

// What the window takes from outside. An empty member stands for the production one: the system
// clock, TRandom seeded from the clock, Qt's message boxes and desktop services, RunCalculation,
// the maker's web address configured at build time. Whatever is given must outlive the window.
struct TFormDeps {
    const TClock* Clock = nullptr;
    TRandomSource* Random = nullptr;
    TDesktop* Desktop = nullptr;
    TCalculate Calculate{};
    std::optional<std::u16string_view> MakerWebAddress{};  // copied; an empty text: the maker has none
    TDayFactsSource DayFacts = nullptr;               // the facts of the days in the month calendars
    TFileChooser* FileChooser = nullptr;              // where 导  出 asks for the file's name
};

// The hint the help area shows while no calculation is selected.
inline constexpr std::u16string_view kHelpHint = u"请先在左侧选择一项计算，或在下方快捷搜索";

class TForm_main final : public QWidget {
    Q_OBJECT

public:
    explicit TForm_main(TFormDeps deps = {}, QWidget* parent = nullptr);
    ~TForm_main() override;

    // The controls, under their own names (also their object names).
    QFrame* Panel6 = nullptr;
    QListWidget* ListBox1 = nullptr;
    TClickEdit* Edit1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;  // help
    QFrame* Panel3 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;  // parameter one
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TDatePicker* DateTimePicker1 = nullptr;
    QLabel* Label3 = nullptr;
    TTimePicker* DateTimePicker2 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button1 = nullptr;
    QFrame* Panel4 = nullptr;
    QPlainTextEdit* Memo4 = nullptr;  // parameter two
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    TDatePicker* DateTimePicker3 = nullptr;
    QLabel* Label4 = nullptr;
    TTimePicker* DateTimePicker4 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button2 = nullptr;
    QFrame* Panel5 = nullptr;
    QPushButton* Button3 = nullptr;  // 计  算
    QPushButton* Button4 = nullptr;  // 复  制
    QPushButton* Button8 = nullptr;  // 导  出
    QPushButton* Button5 = nullptr;  // 清  除
    QPushButton* Button9 = nullptr;  // 纪念日, beside 参数一 (also Ctrl+J)
    TAnniversaryDialog* AnniversaryDialog = nullptr;  // made on the first opening
    TAnniversaryTray* Tray = nullptr;  // the tray icon where the desktop has a tray
    QPlainTextEdit* Memo1 = nullptr;  // result
    TClickStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel1 = nullptr;  // the bar's first text panel, 300 pixels wide
    QLabel* StatusPanel2 = nullptr;  // the rest of the bar
    TSkinData* SkinData1 = nullptr;
    TMonthView* MonthView1 = nullptr;  // the month calendar of DateTimePicker1
    TMonthView* MonthView3 = nullptr;  // the month calendar of DateTimePicker3

    // The handlers.
    void FormCreate();
    void FormActivate();
    void ListBox1Click();
    void Edit1Change();
    void Edit1Click();
    // Enter in the search box: a text that names a row computes it (a row's whole list text selects
    // that row first); any other text is read as a question (app/Question.h): its row is selected,
    // the parameters filled, the press run and the answer shown with its notes, as 计  算 shows it,
    // and 导  出 exports it. A question that cannot be read puts what was understood and the forms
    // known in the result area in place of the answer; the row and parameters stay.
    void Edit1Enter();
    void Button1Click();  // 添加 beside parameter one
    void Button2Click();  // 添加 beside parameter two
    void Button3Click();  // 计  算
    void Button4Click();  // 复  制
    void Button5Click();  // 清  除
    void Button8Click();  // 导  出
    void Button9Click();  // 纪念日: shows the dialog of the kept list
    void Button6Click();  // 清除 beside parameter one
    void Button7Click();  // 清除 beside parameter two
    void StatusBar1Click();

    // ListBox1's selected row, -1 when no row is selected.
    std::int32_t SelectedIndex() const;
    // The maker's web address the window uses; empty when there is none.
    const std::u16string& MakerAddress() const noexcept { return makerWebAddress_; }

protected:
    bool event(QEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void SetTabOrder();
    void OpenMakerWebAddress();

    std::unique_ptr<TClock> ownClock_;
    std::unique_ptr<TRandomSource> ownRandom_;
    // The press whose answer Memo1 shows, while that answer can be exported.
    struct TExportable {
        std::int32_t Index;
        TText Param1;
        TText Param2;
        TDateTime Now;
        std::uint64_t Uptime;
    };
    void SetExportable(std::optional<TExportable> press);
    // Memo1 shows `answer` of row `index` with the press's notes under it, 导  出 follows it, and a
    // failed press shows its message in the error box.
    void ShowOutcome(std::int32_t index, const TText& answer, const TPressOutcome& outcome, TText param1, TText param2);
    void FitAnswerLayout(std::int32_t index);
    void ShowDueAnniversaries();

    std::unique_ptr<TDesktop> ownDesktop_;
    std::unique_ptr<TFileChooser> ownFileChooser_;
    TFileChooser* fileChooser_ = nullptr;
    std::optional<TExportable> exportable_;
    const TClock* clock_;
    TRandomSource* random_;
    TDesktop* desktop_;
    TCalculate calculate_;
    TDayFactsSource dayFacts_;
    std::u16string makerWebAddress_;
    bool activated_ = false;  // the start-up question is drawn on the first activation only
};

}  // namespace datecalc::ui
