// Questions typed into the search box (快捷搜索功能) and answered by Enter, on the offscreen platform:
// the table of questions (tests/support/QuestionTable.h) selects its row, fills both parameters and
// shows the answer; a question not understood is said in the result area; a row's name still
// computes that row.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/Catalogue.h"
#include "app/Holidays.h"
#include "app/Question.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "tests/support/QuestionTable.h"
#include "tests/ui/Fakes.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"
#include "ui/QtBridge.h"
#include "ui/RandomSource.h"
#include "ui/Unit_main.h"

namespace datecalc::ui {
namespace {

using namespace testing_questions;
using namespace fakes;

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }
std::string U8(const QString& s) { return s.toStdString(); }

TDateTime DayOf(std::u16string_view yyyymmdd) {
    auto n = [&](std::size_t at, std::size_t count) {
        std::int32_t v = 0;
        for (std::size_t i = at; i < at + count; ++i) v = v * 10 + (yyyymmdd[i] - u'0');
        return v;
    };
    return MakeDate(n(0, 4), n(4, 2), n(6, 2));
}

class QuestionForm : public ::testing::Test {
protected:
    TSettableClock clock_;
    TRecordingDesktop desktop_;
    TNoRandom random_;
    std::unique_ptr<TForm_main> form_;

    void SetUp() override {
        ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""})));
        form_ = std::make_unique<TForm_main>(
            TFormDeps{.Clock = &clock_, .Random = &random_, .Desktop = &desktop_, .MakerWebAddress = u""});
    }

    void Ask(std::u16string_view text) {
        form_->Edit1->setText(ToQString(text));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
    }
};

TEST_F(QuestionForm, EnterAnswersEachQuestionOfTheTable) {
    for (const TAsked& a : kAsked) {
        SCOPED_TRACE(U8(a.Question) + " @ " + U8(a.Today));
        clock_.Now = DayOf(a.Today);
        Ask(a.Question);
        EXPECT_EQ(form_->SelectedIndex(), a.Row);
        EXPECT_EQ(U8(form_->Memo3->toPlainText()), U8(a.Param1));
        EXPECT_EQ(U8(form_->Memo4->toPlainText()), U8(a.Param2));
        EXPECT_EQ(U8(form_->Memo2->toPlainText()), U8(CatalogueRow(a.Row).HelpText)) << "the row's help shows";
        const QString result = form_->Memo1->toPlainText();
        EXPECT_TRUE(result.section(QLatin1Char('\n'), 0, 0).startsWith(ToQString(a.Answer))) << U8(result);
    }
    EXPECT_TRUE(desktop_.Failures.empty());
}

TEST_F(QuestionForm, EnterAnswersEraQuestions) {
    for (const TAskedByName& a : kAskedByName) {
        clock_.Now = DayOf(a.Today);
        Ask(a.Question);
        EXPECT_EQ(form_->SelectedIndex(), FindCatalogueRow(a.ListText)) << U8(a.Question);
        EXPECT_EQ(U8(form_->Memo3->toPlainText()), U8(a.Param1));
        EXPECT_TRUE(form_->Memo1->toPlainText().startsWith(ToQString(a.Answer))) << U8(form_->Memo1->toPlainText());
    }
}

// The user changes a parameter of the row the question chose and presses again.
TEST_F(QuestionForm, TheChosenRowCanBePressedAgainWithAnotherParameter) {
    Ask(u"距离春节还有几天");
    ASSERT_EQ(form_->SelectedIndex(), 52);
    EXPECT_EQ(U8(form_->Memo1->toPlainText()), "春节\t2027-02-06\t星期六\t还有52天\n");
    form_->Memo3->setPlainText(QStringLiteral("20270101 元旦"));
    form_->Button3->click();
    EXPECT_EQ(U8(form_->Memo1->toPlainText()), "元旦\t2027-01-01\t星期五\t还有16天\t当天\n") << "the row's own answer";
}

// The message takes the answer's place; the row, its help and the parameters stay.
TEST_F(QuestionForm, AQuestionNotUnderstoodIsSaidInTheResultArea) {
    form_->ListBox1->setCurrentRow(12);
    form_->Memo3->setPlainText(QStringLiteral("20200523"));
    form_->Memo4->setPlainText(QStringLiteral("x"));
    form_->Button3->click();
    for (const TRefused& r : kRefused) {
        if (r.Question.empty()) continue;
        Ask(r.Question);
        EXPECT_EQ(form_->SelectedIndex(), 12) << U8(r.Question);
        EXPECT_EQ(U8(form_->Memo3->toPlainText()), "20200523");
        EXPECT_EQ(U8(form_->Memo4->toPlainText()), "x");
        EXPECT_EQ(U8(form_->Memo2->toPlainText()), U8(CatalogueRow(12).HelpText));
        EXPECT_EQ(U8(form_->Memo1->toPlainText()), U8(r.Understood) + "。" + U8(kQuestionForms));
    }
    EXPECT_TRUE(desktop_.Failures.empty());
}

// Part of a row's list text selects the row as it is typed; Enter then computes that row.
TEST_F(QuestionForm, ARowsNameStillComputesThatRow) {
    form_->Memo3->setPlainText(QStringLiteral("20200523"));
    form_->Edit1->clear();
    form_->Edit1->insert(QStringLiteral("公历日期转成农历"));
    ASSERT_EQ(form_->SelectedIndex(), 12);
    QTest::keyClick(form_->Edit1, Qt::Key_Return);
    EXPECT_EQ(U8(form_->Memo1->toPlainText()), "2020-05-23\t二零二零年闰四初一\n");
    EXPECT_EQ(U8(form_->Memo3->toPlainText()), "20200523");
}

}  // namespace
}  // namespace datecalc::ui
