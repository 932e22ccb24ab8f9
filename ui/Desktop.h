#pragma once
// What the window asks of the desktop: a yes/no question, the error box of a failed press, and
// opening a document (the maker's web address) with its default handler. The window holds a
// TDesktop; tests put a recording stand-in in its place so that no test waits on a dialog or
// starts a browser.
//
//   TSystemDesktop desktop;
//   desktop.AskYesNo(&form, u"需要查看有没有新版软件吗？"_s)   // modal box "提示": true for Yes
//   desktop.ShowFailure(&form, u"Invalid argument to date encode"_s)  // error box, one OK button
//   desktop.ShowInformation(&form, u"已导出到/home/a/文档/春节.ics"_s)  // information box, one OK button
//   desktop.OpenDocument(u"https://www.example.com/"_s, {}, 1)  // true when the browser was asked
#include <QString>
#include <cstdint>
#include <memory>

class QMessageBox;
class QWidget;

namespace datecalc::ui {

class TDesktop {
public:
    virtual ~TDesktop() = default;
    // A modal question with the caption "提示", a question-mark icon and the buttons Yes and No.
    virtual bool AskYesNo(QWidget* owner, const QString& text) = 0;
    // The error box of a press that failed: the failure's message and one OK button.
    virtual void ShowFailure(QWidget* owner, const QString& message) = 0;
    // A box saying what was done (where an export went), with the window's caption and one OK button.
    virtual void ShowInformation(QWidget* owner, const QString& message) = 0;
    // Opens target with the desktop's default handler; parameters and showMode (1: a normally
    // shown window) are passed on where the desktop knows them. True when the desktop accepted it.
    virtual bool OpenDocument(const QString& target, const QString& parameters, std::int32_t showMode) = 0;
};

// The boxes TSystemDesktop shows, built but not yet shown: the question with the caption "提示",
// a question-mark icon, Yes (the default) and No; the error box with the window's caption and OK.
std::unique_ptr<QMessageBox> QuestionBox(QWidget* owner, const QString& text);
std::unique_ptr<QMessageBox> FailureBox(QWidget* owner, const QString& message);
std::unique_ptr<QMessageBox> InformationBox(QWidget* owner, const QString& message);

// Qt's message boxes and QDesktopServices. OpenDocument opens nothing for an empty target and
// gives false.
class TSystemDesktop final : public TDesktop {
public:
    bool AskYesNo(QWidget* owner, const QString& text) override;
    void ShowFailure(QWidget* owner, const QString& message) override;
    void ShowInformation(QWidget* owner, const QString& message) override;
    bool OpenDocument(const QString& target, const QString& parameters, std::int32_t showMode) override;
};

}  // namespace datecalc::ui
