// The main window driven on the offscreen platform: the function list and its help texts, the quick
// search, the compute, copy, clear and add buttons, the error box of a failed press, the status bar,
// the start-up question, the layout when the window is resized, its least size and its place on the
// screen, the result area's answer column and the Chinese of the texts Qt draws itself.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimeEdit>
#include <deque>
#include <gtest/gtest.h>

#include <QScrollBar>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/Catalogue.h"
#include "app/Dispatcher.h"
#include "app/LineList.h"
#include "app/ResultArea.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "ui/Controls.h"
#include "ui/Placement.h"
#include "ui/QtBridge.h"
#include "ui/SkinData.h"
#include "ui/Unit_main.h"

// Readable failure messages for Qt texts.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace datecalc::ui {
namespace {

QString Q(std::u16string_view text) { return ToQString(text); }

// The tests run with a maker's address, whatever address the build was configured with (by default
// none); the window without one has its own test.
constexpr std::u16string_view MakerWebAddress = u"https://www.example.com/datecalc/";

// Records every question, error box and opened document; answers questions with `Answer`.
class TFakeDesktop final : public TDesktop {
public:
    bool Answer = false;
    std::vector<QString> Questions;
    std::vector<QString> Failures;
    std::vector<QString> Opened;

    bool AskYesNo(QWidget*, const QString& text) override {
        Questions.push_back(text);
        return Answer;
    }
    void ShowFailure(QWidget*, const QString& message) override { Failures.push_back(message); }
    void ShowInformation(QWidget*, const QString&) override {}
    bool OpenDocument(const QString& target, const QString& parameters, std::int32_t showMode) override {
        EXPECT_TRUE(parameters.isEmpty());
        EXPECT_EQ(showMode, 1);
        Opened.push_back(target);
        return true;
    }
};

// Gives the scripted draws in order (0 once they run out) and records each bound asked for.
class TScriptedRandom final : public TRandomSource {
public:
    std::deque<std::int32_t> Draws;
    std::vector<std::int32_t> Bounds;
    int Seeds = 0;

    void Seed(const TClock&) override { ++Seeds; }
    std::int32_t RandomBelow(std::int32_t n) override {
        Bounds.push_back(n);
        if (Draws.empty()) return 0;
        const std::int32_t value = Draws.front();
        Draws.pop_front();
        return value;
    }
};

class FormTest : public testing::Test {
protected:
    // 2020-05-23 10:20:30, up for 25 hours, 1 minute and 1 second.
    TFixedClock clock_{MakeDateTime(2020, 5, 23, 10, 20, 30, 0), 90'061'000};
    TFakeDesktop desktop_;
    TScriptedRandom random_;
    std::unique_ptr<TForm_main> form_;

    void SetUp() override { form_ = MakeForm(); }

    std::unique_ptr<TForm_main> MakeForm(TCalculate calculate = {}) {
        return std::make_unique<TForm_main>(TFormDeps{.Clock = &clock_,
                                                      .Random = &random_,
                                                      .Desktop = &desktop_,
                                                      .Calculate = std::move(calculate),
                                                      .MakerWebAddress = MakerWebAddress});
    }

    void ShowForm() {
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    void Select(int row) { form_->ListBox1->setCurrentRow(row); }
    void Type(const QString& text) { form_->Edit1->insert(text); }  // as typed: textChanged per insert
    QString Result() const { return form_->Memo1->toPlainText(); }
};

TEST_F(FormTest, EveryControlIsThereUnderItsNameWithItsCaption) {
    struct TCaption {
        const char* Name;
        const char16_t* Text;
    };
    const TCaption kButtons[] = {
        {"Button1", u"添加"}, {"Button2", u"添加"},  {"Button3", u"计  算"}, {"Button4", u"复  制"},
        {"Button5", u"清  除"}, {"Button6", u"清除"}, {"Button7", u"清除"}, {"Button8", u"导  出"},
    };
    const TCaption kLabels[] = {
        {"Label1", u"参数一"}, {"Label2", u"日期"}, {"Label3", u"时间"},
        {"Label4", u"时间"},   {"Label5", u"日期"}, {"Label6", u"参数二"},
    };
    for (const auto& b : kButtons) {
        auto* button = form_->findChild<QPushButton*>(QString::fromLatin1(b.Name));
        ASSERT_NE(button, nullptr) << b.Name;
        EXPECT_EQ(button->text(), QString::fromUtf16(b.Text)) << b.Name;
    }
    for (const auto& l : kLabels) {
        auto* label = form_->findChild<QLabel*>(QString::fromLatin1(l.Name));
        ASSERT_NE(label, nullptr) << l.Name;
        EXPECT_EQ(label->text(), QString::fromUtf16(l.Text)) << l.Name;
    }
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "ListBox1", "Edit1",
                             "Memo1", "Memo2", "Memo3", "Memo4", "DateTimePicker1", "DateTimePicker2",
                             "DateTimePicker3", "DateTimePicker4", "StatusBar1", "SkinData1"}) {
        EXPECT_NE(form_->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(form_->objectName(), QStringLiteral("Form_main"));
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("青松白鹤大全日期计算器"));
    EXPECT_FALSE(form_->windowIcon().isNull());
    EXPECT_EQ(form_->Edit1->text(), QStringLiteral("快捷搜索功能"));
    EXPECT_EQ(form_->StatusPanel1->text(), QStringLiteral("本软件由青松白鹤软件工作室设计,专业定做各类软件"));
    EXPECT_EQ(form_->StatusPanel2->text(), Q(MakerWebAddress) + QStringLiteral("  推荐客户可提成"));
    ASSERT_EQ(form_->ListBox1->count(), kCatalogueSize);
    for (int i = 0; i < kCatalogueSize; ++i) EXPECT_EQ(form_->ListBox1->item(i)->text(), Q(CatalogueRow(i).ListText));
}

TEST_F(FormTest, StartsWithNothingSelectedAndThePickersAtTodayAndMidnight) {
    EXPECT_EQ(form_->SelectedIndex(), -1);
    EXPECT_TRUE(form_->Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(form_->Memo3->toPlainText().isEmpty());
    EXPECT_TRUE(form_->Memo4->toPlainText().isEmpty());
    EXPECT_TRUE(Result().isEmpty());
    EXPECT_EQ(form_->DateTimePicker1->date(), QDate(2020, 5, 23));
    EXPECT_EQ(form_->DateTimePicker3->date(), QDate(2020, 5, 23));
    EXPECT_EQ(form_->DateTimePicker2->time(), QTime(0, 0, 0));
    EXPECT_EQ(form_->DateTimePicker4->time(), QTime(0, 0, 0));
    EXPECT_TRUE(form_->DateTimePicker1->calendarPopup());
    EXPECT_TRUE(form_->Memo1->isReadOnly());
    EXPECT_FALSE(form_->Memo2->isReadOnly());
    EXPECT_EQ(random_.Seeds, 1);
    EXPECT_TRUE(random_.Bounds.empty());  // no question before the window is active
}

TEST_F(FormTest, SelectingARowShowsItsHelpText) {
    struct TCase {
        int Row;
        const char16_t* Help;
    };
    const TCase kCases[] = {
        {0, u"直接点击“计算”"},
        {30, u"参数一为年份如2020"},
        {32, u"参数一为属相名如：龙"},
        {42, u"参数一为身份证号，可以多个，一行一个身份证号。"},
    };
    for (const auto& c : kCases) {
        Select(c.Row);
        EXPECT_EQ(form_->Memo2->toPlainText(), QString::fromUtf16(c.Help)) << c.Row;
    }
    Select(1);
    const QString daysBetween = form_->Memo2->toPlainText();
    Select(22);
    EXPECT_EQ(form_->Memo2->toPlainText(), daysBetween);

    for (int row = 0; row < kCatalogueSize; ++row) {
        Select(row);
        EXPECT_EQ(form_->Memo2->toPlainText(), Q(CatalogueRow(row).HelpText)) << row;
    }
}

// The help area has no scroll bars: every row's help text fits in it at the window's first size.
TEST_F(FormTest, EveryHelpTextFitsTheHelpArea) {
    ShowForm();
    for (int row = 0; row < kCatalogueSize; ++row) {
        Select(row);
        QCoreApplication::processEvents();
        EXPECT_EQ(form_->Memo2->verticalScrollBar()->maximum(), 0)
            << row << " " << form_->Memo2->toPlainText().size() << " chars, "
            << form_->Memo2->verticalScrollBar()->maximum() << " lines over";
    }
}

TEST_F(FormTest, MouseAndKeyboardSelectionShowTheHelpText) {
    ShowForm();
    QListWidget* list = form_->ListBox1;
    const QRect row9 = list->visualItemRect(list->item(9));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row9.center());
    EXPECT_EQ(form_->SelectedIndex(), 9);
    EXPECT_EQ(form_->Memo2->toPlainText(), Q(CatalogueRow(9).HelpText));
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(form_->SelectedIndex(), 8);
    EXPECT_EQ(form_->Memo2->toPlainText(), Q(CatalogueRow(8).HelpText));
}

TEST_F(FormTest, PeriodRowPresetsParameterTwoAndOtherRowsLeaveItAlone) {
    form_->Memo4->setPlainText(QStringLiteral("31\n30"));
    form_->Memo3->setPlainText(QStringLiteral("20200213"));
    form_->Memo1->setPlainText(QStringLiteral("earlier"));
    Select(25);
    EXPECT_EQ(form_->Memo4->toPlainText(), QStringLiteral("31\n30"));
    Select(kPeriodRow);
    EXPECT_EQ(form_->Memo4->toPlainText(), QStringLiteral("28"));
    EXPECT_EQ(form_->Memo3->toPlainText(), QStringLiteral("20200213"));
    EXPECT_EQ(Result(), QStringLiteral("earlier"));
    form_->Memo4->setPlainText(QStringLiteral("35"));
    Select(27);
    EXPECT_EQ(form_->Memo4->toPlainText(), QStringLiteral("35"));
}

// Each step types (or, with a leading '-', deletes that many characters) and names the row selected
// afterwards; -1 means none.
struct TSearchStep {
    const char16_t* Typed;
    int Backspaces;
    int Selected;
};
struct TSearchCase {
    const char* Name;
    int StartRow;
    std::vector<TSearchStep> Steps;
};

TEST_F(FormTest, QuickSearchMovesToTheNextMatchingRowBelowTheSelection) {
    const TSearchCase kCases[] = {
        {"农 then 历 moves on from 12 to 13", -1, {{u"农", 0, 12}, {u"历", 0, 13}}},
        {"deleting searches again after the selection", -1, {{u"日期", 0, 1}, {u"加", 0, 5}, {u"", 1, 6}}},
        {"no row after the last", kCatalogueSize - 1, {{u"日", 0, kCatalogueSize - 1}, {u"计算", 0, kCatalogueSize - 1}}},
        {"the prompt matches nothing", -1, {{u"快捷搜索功能", 0, -1}}},
        {"Latin text is case-sensitive", -1, {{u"unix", 0, -1}}},
        {"Unix is found", -1, {{u"Unix", 0, 28}}},
        {"never wraps to rows above", 42, {{u"公历日期转成", 0, 42}}},
    };
    for (const auto& c : kCases) {
        form_ = MakeForm();
        form_->Edit1->clear();
        if (c.StartRow >= 0) Select(c.StartRow);
        for (const auto& step : c.Steps) {
            for (int i = 0; i < step.Backspaces; ++i) form_->Edit1->backspace();
            if (*step.Typed != u'\0') Type(QString::fromUtf16(step.Typed));
            EXPECT_EQ(form_->SelectedIndex(), step.Selected) << c.Name;
        }
    }
}

TEST_F(FormTest, QuickSearchLandingOnThePeriodRowPresetsParameterTwo) {
    form_->Memo4->setPlainText(QStringLiteral("30"));
    form_->Edit1->clear();
    Type(QStringLiteral("月经"));
    EXPECT_EQ(form_->SelectedIndex(), kPeriodRow);
    EXPECT_EQ(form_->Memo2->toPlainText(), Q(CatalogueRow(kPeriodRow).HelpText));
    EXPECT_EQ(form_->Memo4->toPlainText(), QStringLiteral("28"));
}

TEST_F(FormTest, ClickingTheSearchBoxEmptiesItEveryTimeWithoutMovingTheSelection) {
    ShowForm();
    QTest::mouseClick(form_->Edit1, Qt::LeftButton);
    EXPECT_TRUE(form_->Edit1->text().isEmpty());
    Type(QStringLiteral("农"));
    ASSERT_EQ(form_->SelectedIndex(), 12);
    QTest::mouseClick(form_->Edit1, Qt::LeftButton);
    EXPECT_TRUE(form_->Edit1->text().isEmpty());
    EXPECT_EQ(form_->SelectedIndex(), 12);
    QTest::mouseClick(form_->Edit1, Qt::LeftButton);
    EXPECT_EQ(form_->SelectedIndex(), 12);
}

TEST_F(FormTest, ComputeShowsTheTimeSinceStartFromTheClock) {
    Select(0);
    form_->Button3->click();
    EXPECT_EQ(Result(), QStringLiteral("25:01:01"));
    EXPECT_TRUE(desktop_.Failures.empty());
}

TEST_F(FormTest, ComputeWithNothingSelectedOnlyEmptiesTheResult) {
    Select(0);
    form_->Button3->click();
    ASSERT_FALSE(Result().isEmpty());
    form_->ListBox1->clearSelection();
    form_->Button3->click();
    EXPECT_TRUE(Result().isEmpty());
    EXPECT_TRUE(desktop_.Failures.empty());
}

// Whatever each row does with these parameters, the window shows exactly what the dispatcher gives
// for them, or its failure in the error box with the text written before the failure.
TEST_F(FormTest, ComputeShowsWhatTheDispatcherGivesForEveryRow) {
    const std::u16string param1 = u"20200523\n20200101:120000\nabc\n";
    const std::u16string param2 = u"3";
    form_->Memo3->setPlainText(Q(param1));
    for (int row = 0; row < kCatalogueSize; ++row) {
        Select(row);
        form_->Memo4->setPlainText(Q(param2));
        desktop_.Failures.clear();
        form_->Button3->click();

        TTextLines p1(param1);
        TTextLines p2(param2);
        TResultArea expected;
        TCalcFrame frame{p1, p2, expected, clock_};
        QString failure;
        try {
            RunCalculation(row, frame);
        } catch (const TFailure& f) {
            failure = Q(f.Message());
        }
        EXPECT_EQ(Result(), Q(expected.Text())) << row;
        if (failure.isNull()) {
            EXPECT_TRUE(desktop_.Failures.empty()) << row;
        } else {
            ASSERT_EQ(desktop_.Failures.size(), 1u) << row;
            EXPECT_EQ(desktop_.Failures.front(), failure) << row;
        }
        EXPECT_EQ(form_->Memo3->toPlainText(), Q(param1)) << "the lists are never changed";
    }
}

// Enter in the search box, Ctrl+Enter (either Enter key) anywhere else.
TEST_F(FormTest, EachKeyboardWayToComputeMakesOnePress) {
    int presses = 0;
    form_ = MakeForm([&presses](std::int32_t, TCalcFrame&) { ++presses; });
    ShowForm();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    const struct {
        QWidget* Target;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    } kKeys[] = {
        {form_->Edit1, Qt::Key_Return, Qt::NoModifier},
        {form_->Edit1, Qt::Key_Return, Qt::ControlModifier},
        {form_->Memo3, Qt::Key_Return, Qt::ControlModifier},
        {form_->Memo1, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
        {form_->ListBox1, Qt::Key_Return, Qt::ControlModifier},
    };
    for (const auto& k : kKeys) {
        presses = 0;
        k.Target->setFocus();
        QTest::keyClick(k.Target, k.Key, k.Modifiers);
        EXPECT_EQ(presses, 1) << k.Target->objectName().toStdString();
    }
    EXPECT_TRUE(form_->Memo3->toPlainText().isEmpty()) << "Ctrl+Enter computes rather than adding a line";
}

TEST_F(FormTest, FailureShowsTheErrorBoxAndKeepsWhatWasWritten) {
    form_ = MakeForm([](std::int32_t index, TCalcFrame& frame) {
        if (index != 5) throw std::logic_error("unexpected row");
        frame.Memo1.SetText(u"输入格式有误");
        throw TFailure(u"''abc'' is not a valid integer value");
    });
    form_->Memo3->setPlainText(QStringLiteral("abc"));
    Select(5);
    form_->Button3->click();
    ASSERT_EQ(desktop_.Failures.size(), 1u);
    EXPECT_EQ(desktop_.Failures[0], QStringLiteral("''abc'' is not a valid integer value"));
    EXPECT_EQ(Result(), QStringLiteral("输入格式有误"));
    EXPECT_EQ(form_->Memo3->toPlainText(), QStringLiteral("abc"));

    // Still usable: the next press starts afresh.
    Select(6);
    form_->Button3->click();
    ASSERT_EQ(desktop_.Failures.size(), 2u);
    EXPECT_EQ(desktop_.Failures[1], QStringLiteral("unexpected row"));
    EXPECT_TRUE(Result().isEmpty());
}

// A note beside the answer (a user holiday file left aside) is shown under the answer, also when
// the press then fails.
TEST_F(FormTest, NotesStandUnderTheAnswer) {
    form_ = MakeForm([](std::int32_t index, TCalcFrame& frame) {
        frame.Memo1.AddLine(u"2026-10-08");
        frame.Memo1.AddNote(u"用户节假日文件有误，仍用内置数据：h.txt:1: 年份应写作“[YYYY]”：“[0000]”");
        if (index == 51) throw TFailure(u"找不到节假日数据文件/x/holidays.txt");
    });
    Select(43);
    form_->Button3->click();
    EXPECT_TRUE(desktop_.Failures.empty());
    EXPECT_EQ(Result(), QStringLiteral("2026-10-08\n用户节假日文件有误，仍用内置数据：h.txt:1: 年份应写作“[YYYY]”：“[0000]”\n"));
    Select(51);
    form_->Button3->click();
    ASSERT_EQ(desktop_.Failures.size(), 1u);
    EXPECT_TRUE(Result().endsWith(QStringLiteral("“[0000]”\n")));
    Select(43);
    form_->Button3->click();
    EXPECT_EQ(Result().count(QStringLiteral("用户节假日文件")), 1) << "each press starts without notes";
}

TEST_F(FormTest, YearRowWithoutAYearFailsInTheErrorBoxWithAnEmptyResult) {
    Select(30);
    form_->Button3->click();
    ASSERT_EQ(desktop_.Failures.size(), 1u);
    EXPECT_FALSE(desktop_.Failures[0].isEmpty());
    EXPECT_TRUE(Result().isEmpty());
}

TEST_F(FormTest, CopyPutsExactlyTheResultTextOnTheClipboard) {
    const std::u16string answer = u"2020-05-23\t二零二零年闰四初一\n2020-01-01\t二零一九年腊月初七\n";
    form_ = MakeForm([&answer](std::int32_t, TCalcFrame& frame) { frame.Memo1.SetText(answer); });
    Select(12);
    form_->Button3->click();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    form_->Button4->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Q(answer));
    EXPECT_EQ(form_->Memo1->textCursor().selectedText().size(), Result().size()) << "the text stays selected";
}

TEST_F(FormTest, CopyOfAnEmptyResultLeavesTheClipboardAlone) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    form_->Button4->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(FormTest, ClearButtonsEmptyTheirOwnAreasOnly) {
    struct TCase {
        const char* Button;
        bool Param1Kept, Param2Kept, ResultKept;
    };
    const TCase kCases[] = {
        {"Button5", false, false, false},
        {"Button6", false, true, true},
        {"Button7", true, false, true},
    };
    for (const auto& c : kCases) {
        form_ = MakeForm();
        Select(12);
        form_->Edit1->setText(QStringLiteral("zz"));
        form_->Memo3->setPlainText(QStringLiteral("20200523"));
        form_->Memo4->setPlainText(QStringLiteral("7"));
        form_->Memo1->setPlainText(QStringLiteral("result"));
        form_->findChild<QPushButton*>(QString::fromLatin1(c.Button))->click();
        EXPECT_EQ(form_->Memo3->toPlainText().isEmpty(), !c.Param1Kept) << c.Button;
        EXPECT_EQ(form_->Memo4->toPlainText().isEmpty(), !c.Param2Kept) << c.Button;
        EXPECT_EQ(Result().isEmpty(), !c.ResultKept) << c.Button;
        EXPECT_EQ(form_->Memo2->toPlainText(), Q(CatalogueRow(12).HelpText)) << c.Button;
        EXPECT_EQ(form_->SelectedIndex(), 12) << c.Button;
        EXPECT_EQ(form_->Edit1->text(), QStringLiteral("zz")) << c.Button;
        EXPECT_EQ(form_->DateTimePicker1->date(), QDate(2020, 5, 23)) << c.Button;
    }
}

TEST_F(FormTest, AddButtonsAddThePickedLineAsTheNewLastLine) {
    form_->Button1->click();
    EXPECT_EQ(form_->Memo3->toPlainText(), QStringLiteral("20200523:000000\n"));
    form_->Button1->click();
    EXPECT_EQ(form_->Memo3->toPlainText(), QStringLiteral("20200523:000000\n20200523:000000\n"));

    form_->Memo4->setPlainText(QStringLiteral("abc"));
    form_->DateTimePicker3->setDate(QDate(2019, 1, 12));
    form_->DateTimePicker4->setTime(QTime(23, 12, 39));
    form_->Button2->click();
    EXPECT_EQ(form_->Memo4->toPlainText(), QStringLiteral("abc\n20190112:231239"));
    EXPECT_EQ(form_->Memo3->toPlainText(), QStringLiteral("20200523:000000\n20200523:000000\n"));
}

TEST_F(FormTest, ClickingTheStatusBarOpensTheMakersAddressWithoutAQuestion) {
    ShowForm();
    QTest::mouseClick(form_->StatusPanel1, Qt::LeftButton);
    QTest::mouseClick(form_->StatusPanel2, Qt::LeftButton);
    QTest::mouseClick(form_->StatusBar1, Qt::LeftButton, {}, QPoint(form_->StatusBar1->width() - 3, 9));
    ASSERT_EQ(desktop_.Opened.size(), 3u);
    for (const QString& opened : desktop_.Opened) EXPECT_EQ(opened, Q(MakerWebAddress));
    EXPECT_TRUE(desktop_.Questions.empty());
    EXPECT_EQ(form_->StatusBar1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form_->StatusPanel2->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(FormTest, StartupQuestionFollowsTheDraws) {
    const QString freeSoftware = QStringLiteral("需要查看官方网站有没有更多免费软件吗？");
    const QString newVersion = QStringLiteral("需要查看有没有新版软件吗？");
    struct TCase {
        std::deque<std::int32_t> Draws;
        bool Answer;
        std::vector<std::int32_t> Bounds;
        std::vector<QString> Questions;
        std::size_t Opened;
    };
    const TCase kCases[] = {
        {{3}, true, {10}, {freeSoftware}, 1},
        {{3}, false, {10}, {freeSoftware}, 0},
        {{5, 3}, true, {10, 8}, {newVersion}, 1},
        {{5, 3}, false, {10, 8}, {newVersion}, 0},
        {{5, 4}, true, {10, 8}, {}, 0},
        {{0, 0}, true, {10, 8}, {}, 0},
    };
    for (const auto& c : kCases) {
        random_ = TScriptedRandom{};
        random_.Draws = c.Draws;
        desktop_ = TFakeDesktop{};
        desktop_.Answer = c.Answer;
        form_->FormActivate();
        EXPECT_EQ(random_.Bounds, c.Bounds);
        EXPECT_EQ(desktop_.Questions, c.Questions);
        EXPECT_EQ(desktop_.Opened.size(), c.Opened);
    }
}

TEST_F(FormTest, OnlyTheFirstActivationDrawsTheQuestion) {
    random_.Draws = {3};
    desktop_.Answer = true;
    ShowForm();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QTRY_COMPARE(random_.Bounds.size(), std::size_t{1});
    EXPECT_EQ(desktop_.Opened.size(), 1u);

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(form_.get());
    QApplication::processEvents();
    EXPECT_EQ(random_.Bounds.size(), 1u);
}

TEST_F(FormTest, TabMovesThroughTheControlsInTheirOrder) {
    ShowForm();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    const QStringList expected = {
        QStringLiteral("Memo3"),   QStringLiteral("DateTimePicker1"), QStringLiteral("DateTimePicker2"),
        QStringLiteral("Button1"), QStringLiteral("Button6"),         QStringLiteral("Memo4"),
        QStringLiteral("Button2"), QStringLiteral("DateTimePicker4"), QStringLiteral("DateTimePicker3"),
        QStringLiteral("Button7"), QStringLiteral("Button3"),         QStringLiteral("Button4"),
        QStringLiteral("Button5"), QStringLiteral("Memo1"),           QStringLiteral("ListBox1"),
        QStringLiteral("Edit1"),   QStringLiteral("Memo2")};  // 导  出 is disabled until an answer has events
    // The named control that holds the focus (a picker's inner edit box counts as the picker).
    const auto focusName = []() {
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) return w->objectName();
        }
        return QString();
    };
    form_->Memo2->setFocus();
    ASSERT_EQ(focusName(), QStringLiteral("Memo2"));
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(FormTest, ResizingKeepsTheListWidthThePanelHeightsAndTheParameterWidths) {
    ShowForm();
    struct TPlace {
        const char* Name;
        QRect At680x562;
        QRect At900x760;
    };
    // Relative to the container, as x, y, width, height.
    const TPlace kPlaces[] = {
        {"Panel6", {0, 0, 185, 543}, {0, 0, 185, 741}},
        {"ListBox1", {1, 1, 183, 517}, {1, 1, 183, 715}},
        {"Edit1", {1, 518, 183, 24}, {1, 716, 183, 24}},
        {"Panel1", {185, 0, 495, 543}, {185, 0, 715, 741}},
        {"Panel2", {1, 1, 493, 114}, {1, 1, 713, 114}},
        {"Memo2", {1, 1, 491, 112}, {1, 1, 711, 112}},
        {"Panel3", {1, 115, 493, 120}, {1, 115, 713, 120}},
        {"Memo3", {1, 1, 288, 118}, {1, 1, 288, 118}},
        {"DateTimePicker1", {351, 28, 122, 24}, {351, 28, 122, 24}},
        {"DateTimePicker2", {351, 58, 122, 24}, {351, 58, 122, 24}},
        {"Button6", {295, 84, 84, 30}, {295, 84, 84, 30}},
        {"Button1", {389, 84, 84, 30}, {389, 84, 84, 30}},
        {"Panel4", {1, 235, 493, 122}, {1, 235, 713, 122}},
        {"Memo4", {1, 1, 288, 120}, {1, 1, 288, 120}},
        {"DateTimePicker3", {351, 28, 122, 24}, {351, 28, 122, 24}},
        {"DateTimePicker4", {351, 58, 122, 24}, {351, 58, 122, 24}},
        {"Button7", {295, 84, 84, 30}, {295, 84, 84, 30}},
        {"Button2", {397, 86, 84, 30}, {397, 86, 84, 30}},
        {"Panel5", {1, 357, 493, 57}, {1, 357, 713, 57}},
        {"Button3", {22, 6, 89, 45}, {22, 6, 89, 45}},
        {"Button4", {142, 6, 89, 45}, {142, 6, 89, 45}},
        {"Button8", {262, 6, 89, 45}, {262, 6, 89, 45}},
        {"Button5", {382, 6, 89, 45}, {382, 6, 89, 45}},
        {"Memo1", {1, 414, 493, 128}, {1, 414, 713, 326}},
        {"StatusBar1", {0, 543, 680, 19}, {0, 741, 900, 19}},
    };
    const auto check = [&](QSize size, QRect TPlace::*place) {
        form_->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(form_->size(), size);
        for (const auto& p : kPlaces) {
            auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(p.Name));
            ASSERT_NE(widget, nullptr) << p.Name;
            EXPECT_EQ(widget->geometry(), p.*place) << p.Name << " at " << size.width() << "x" << size.height();
        }
    };
    check(QSize(680, 562), &TPlace::At680x562);
    check(QSize(900, 760), &TPlace::At900x760);
    check(QSize(680, 562), &TPlace::At680x562);
}

TEST_F(FormTest, LabelsKeepTheirPlaceAndShowTheirWholeText) {
    struct TLabel {
        const char* Name;
        QRect Box;
    };
    const TLabel kLabels[] = {
        {"Label1", {368, 6, 48, 16}}, {"Label2", {295, 30, 32, 16}}, {"Label3", {295, 62, 32, 16}},
        {"Label6", {368, 6, 48, 16}}, {"Label5", {295, 30, 32, 16}}, {"Label4", {295, 62, 32, 16}},
    };
    for (const auto& l : kLabels) {
        auto* label = form_->findChild<QLabel*>(QString::fromLatin1(l.Name));
        ASSERT_NE(label, nullptr) << l.Name;
        EXPECT_EQ(label->geometry().left(), l.Box.left()) << l.Name;
        EXPECT_TRUE(label->geometry().contains(l.Box.center())) << l.Name;
        EXPECT_GE(label->height(), label->sizeHint().height()) << l.Name;
        EXPECT_GE(label->width(), label->sizeHint().width()) << l.Name;
    }
}

TEST_F(FormTest, SkinAndFontsAreInPlaceFromTheStart) {
    EXPECT_TRUE(form_->SkinData1->Active());
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    // The style sheet in force: the status bar and the read-only result area are painted in the
    // skin's colours (#dfe7da, #fafcf8), the most common colour of each as drawn.
    const auto mostCommonColour = [](QWidget* w) {
        const QImage image = w->grab().toImage();
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFFu];
        }
        return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    };
    EXPECT_EQ(mostCommonColour(form_->StatusBar1), 0xdfe7dau);
    EXPECT_EQ(mostCommonColour(form_->Memo1), 0xfafcf8u);
    const QFontInfo memoFont(form_->Memo1->font());
    EXPECT_EQ(memoFont.pixelSize(), 16);
    EXPECT_TRUE(QStringList({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")})
                    .contains(memoFont.family()))
        << memoFont.family().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(form_->ListBox1), static_cast<QWidget*>(form_->Button3),
                       static_cast<QWidget*>(form_->Label1), static_cast<QWidget*>(form_->DateTimePicker1)}) {
        EXPECT_EQ(w->font(), form_->Memo1->font()) << w->objectName().toStdString();
    }
    const QFontInfo systemFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    for (QWidget* w : {static_cast<QWidget*>(form_->StatusPanel1), static_cast<QWidget*>(form_->StatusPanel2)}) {
        const QFontInfo panelFont(w->font());
        EXPECT_EQ(panelFont.family(), systemFont.family());
        EXPECT_EQ(panelFont.pixelSize(), systemFont.pixelSize());
    }
}

TEST_F(FormTest, HelpAreaHintsWhatToDoUntilARowIsSelectedAndAfterAPressWithoutOne) {
    EXPECT_EQ(form_->Memo2->placeholderText(), QStringLiteral("请先在左侧选择一项计算，或在下方快捷搜索"));
    EXPECT_TRUE(form_->Memo2->toPlainText().isEmpty()) << "the hint shows while the help area is empty";
    Select(12);
    EXPECT_EQ(form_->Memo2->toPlainText(), Q(CatalogueRow(12).HelpText));
    form_->Button3->click();
    EXPECT_EQ(form_->Memo2->toPlainText(), Q(CatalogueRow(12).HelpText)) << "a press on a row keeps its help";
    form_->ListBox1->clearSelection();
    form_->Button3->click();
    EXPECT_TRUE(form_->Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(Result().isEmpty());
}

TEST_F(FormTest, WithoutAMakersAddressNothingIsOfferedAndAClickDoesNothing) {
    form_ = std::make_unique<TForm_main>(
        TFormDeps{.Clock = &clock_, .Random = &random_, .Desktop = &desktop_, .MakerWebAddress = u""});
    EXPECT_EQ(form_->StatusPanel2->text(), QStringLiteral("推荐客户可提成"));
    ShowForm();
    QTest::mouseClick(form_->StatusPanel2, Qt::LeftButton);
    random_.Draws = {3};
    form_->FormActivate();
    EXPECT_TRUE(desktop_.Opened.empty());
    EXPECT_TRUE(desktop_.Questions.empty());
    EXPECT_TRUE(random_.Bounds.empty());
    TSystemDesktop system;
    EXPECT_FALSE(system.OpenDocument(QString(), QString(), 1)) << "an empty target opens nothing";
}

// The x of the character at `position` of line `line` of a text area, once laid out.
qreal XOfCharacter(const QPlainTextEdit& memo, int line, int position) {
    const QTextBlock block = memo.document()->findBlockByNumber(line);
    memo.document()->documentLayout()->blockBoundingRect(block);  // lays the block out
    const QTextLine textLine = block.layout()->lineForTextPosition(position);
    return textLine.cursorToX(position);
}

TEST_F(FormTest, AnswersLineUpAfterDatesAndAfterDateTimes) {
    const QStringList dates = {QStringLiteral("1911-11-11"), QStringLiteral("2020-05-23"), QStringLiteral("2888-08-08"),
                               QStringLiteral("0001-01-01")};
    const QStringList dateTimes = {QStringLiteral("1911-11-11 11:11:11"), QStringLiteral("2020-05-23 23:59:58"),
                                   QStringLiteral("8888-08-08 08:08:08")};
    QStringList lines;
    for (const QString& d : dates + dateTimes) lines << d + QStringLiteral("\t二零二零年闰四初一");
    form_->Memo1->setPlainText(lines.join(u'\n'));
    const QFontMetricsF metrics(form_->Memo1->font());
    const auto answerX = [&](int line, const QString& before) {
        const qreal x = XOfCharacter(*form_->Memo1, line, static_cast<int>(before.size()) + 1);
        EXPECT_GE(x - XOfCharacter(*form_->Memo1, line, static_cast<int>(before.size())),
                  metrics.horizontalAdvance(QStringLiteral("  ")))
            << before.toStdString() << ": the answer keeps a gap";
        return x;
    };
    const qreal dateColumn = answerX(0, dates[0]);
    for (int i = 1; i < dates.size(); ++i) EXPECT_EQ(answerX(i, dates[i]), dateColumn) << dates[i].toStdString();
    const auto first = static_cast<int>(dates.size());
    const qreal dateTimeColumn = answerX(first, dateTimes[0]);
    for (int i = 1; i < dateTimes.size(); ++i) {
        EXPECT_EQ(answerX(first + i, dateTimes[i]), dateTimeColumn) << dateTimes[i].toStdString();
    }
}

// Every control lies wholly inside its container at the window's least size, and the least size
// still allows the specified 680 x 562.
TEST_F(FormTest, AtTheLeastSizeNoControlIsCut) {
    ShowForm();
    form_->resize(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(form_->size(), form_->minimumSize());
    EXPECT_LE(form_->minimumWidth(), 680);
    EXPECT_LE(form_->minimumHeight(), 562);
    int checked = 0;
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(form_.get())) continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << w->objectName().toStdString() << " (" << w->metaObject()->className() << ") in "
            << w->parentWidget()->objectName().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 30);
    EXPECT_GE(form_->Memo1->viewport()->height(), 2 * QFontMetrics(form_->Memo1->font()).lineSpacing());
}

TEST(WindowPlacement, ShrinksToTheAvailableAreaAndKeepsTheTitleBarOnIt) {
    const QSize wanted(680, 562);
    const QSize least(668, 485);
    const QMargins frame(4, 30, 4, 4);
    struct TCase {
        QRect Available;
        QRect Client;
    };
    const TCase kCases[] = {
        {{0, 0, 1920, 1040}, {620, 252, 680, 562}},   // fits: centred
        {{0, 0, 960, 540}, {140, 30, 680, 506}},      // 1920 x 1080 at 200 %: shrunk to the height
        {{0, 27, 960, 513}, {140, 51, 680, 485}},     // and a top bar: the least height, the client on the area
        {{100, 50, 683, 384}, {104, 80, 675, 485}},   // 1366 x 768 at 200 %: both ways
        {{1920, 0, 1280, 700}, {2220, 82, 680, 562}}, // a second screen
        {{0, 0, 0, 0}, {4, 30, 668, 485}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(PlaceWindow(wanted, least, frame, c.Available), c.Client)
            << c.Available.width() << "x" << c.Available.height();
    }
}

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// On the screen the tests run on; run again on 1920 x 1080 and 1600 x 1000 screens at 200 % (DATECALC_
// TEST_SCREEN names the logical size the test expects, so a screen setting that did not take
// effect fails).
TEST(WindowOnScreen, FitsTheAvailableAreaNoSmallerThanItsLeastSize) {
    TFixedClock clock(MakeDateTime(2020, 5, 23, 10, 20, 30, 0));
    TFormDeps deps{.Clock = &clock};
    TForm_main form(std::move(deps));
    const QScreen* screen = form.screen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    const QByteArray expected = qgetenv("DATECALC_TEST_SCREEN");  // e.g. "960x540@2"
    if (!expected.isEmpty()) {
        const QString seen = QStringLiteral("%1x%2@%3")
                                 .arg(screen->geometry().width())
                                 .arg(screen->geometry().height())
                                 .arg(screen->devicePixelRatio());
        ASSERT_EQ(seen, QString::fromLatin1(expected));
    }
    const QRect client = form.geometry();
    EXPECT_GE(client.width(), form.minimumWidth());
    EXPECT_GE(client.height(), form.minimumHeight());
    EXPECT_LE(client.width(), 680);
    EXPECT_LE(client.height(), 562);
    // The client area lies on the available area, with room for a title bar above it where the
    // least height leaves room for one.
    EXPECT_TRUE(available.contains(client)) << Text(available) << " " << Text(client);
    if (available.height() >= form.minimumHeight() + 36) {
        EXPECT_TRUE(available.contains(client.adjusted(0, -30, 0, 0))) << available.height() << " " << client.height();
    }
    if (available.height() >= 562 + 40) {
        EXPECT_EQ(client.size(), QSize(680, 562));
    } else {
        EXPECT_LT(client.height(), 562) << "shrunk to the screen";
    }
}

// The month calendar drops down whole onto the screen, also at 200 %.
TEST(WindowOnScreen, MonthCalendarDropsDownWholeOnTheScreen) {
    TFixedClock clock(MakeDateTime(2020, 5, 23, 10, 20, 30, 0));
    TForm_main form(TFormDeps{.Clock = &clock});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (QDateEdit* picker : {static_cast<QDateEdit*>(form.DateTimePicker1), static_cast<QDateEdit*>(form.DateTimePicker3)}) {
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
        QWidget* popup = picker->calendarWidget()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        EXPECT_TRUE(popup->screen()->geometry().contains(popup->frameGeometry()))
            << Text(popup->frameGeometry()) << " on " << Text(popup->screen()->geometry());
        EXPECT_GE(popup->height(), picker->calendarWidget()->minimumSizeHint().height());
        QTest::keyClick(picker->calendarWidget(), Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible());
    }
}

// Strips a mnemonic such as "(&Y)" or "&" from a button text.
QString WithoutMnemonic(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(u'&');
    return text;
}

TEST_F(FormTest, QuestionAndErrorBoxesAndThePickersSpeakChinese) {
    const auto question = QuestionBox(form_.get(), QStringLiteral("需要查看有没有新版软件吗？"));
    EXPECT_EQ(question->windowTitle(), QStringLiteral("提示"));
    // Qt appends the application's display name to a shown title unless it ends with it.
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty());
    EXPECT_EQ(WithoutMnemonic(question->button(QMessageBox::Yes)->text()), QStringLiteral("是"));
    EXPECT_EQ(WithoutMnemonic(question->button(QMessageBox::No)->text()), QStringLiteral("否"));
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Yes));
    const auto failure = FailureBox(form_.get(), QStringLiteral("Invalid argument to date encode"));
    EXPECT_EQ(failure->windowTitle(), QStringLiteral("青松白鹤大全日期计算器"));
    EXPECT_EQ(WithoutMnemonic(failure->button(QMessageBox::Ok)->text()), QStringLiteral("确定"));

    const std::unique_ptr<QMenu> menu(form_->Memo3->createStandardContextMenu());
    int checked = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString text = WithoutMnemonic(action->text()).section(u'\t', 0, 0);
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << text.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 5);

    for (const QDateEdit* picker : {static_cast<QDateEdit*>(form_->DateTimePicker1),
                                    static_cast<QDateEdit*>(form_->DateTimePicker3)}) {
        EXPECT_EQ(picker->locale().language(), QLocale::Chinese);
        EXPECT_EQ(picker->calendarWidget()->locale().language(), QLocale::Chinese);
    }
}

}  // namespace
}  // namespace datecalc::ui
