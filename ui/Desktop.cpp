#include "ui/Desktop.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace datecalc::ui {

std::unique_ptr<QMessageBox> QuestionBox(QWidget* owner, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("提示"), text,
                                             QMessageBox::Yes | QMessageBox::No, owner);
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

namespace {
std::unique_ptr<QMessageBox> OkBox(QMessageBox::Icon icon, QWidget* owner, const QString& message) {
    const QString caption = owner != nullptr ? owner->window()->windowTitle() : QString();
    return std::make_unique<QMessageBox>(icon, caption, message, QMessageBox::Ok, owner);
}
}  // namespace

std::unique_ptr<QMessageBox> FailureBox(QWidget* owner, const QString& message) {
    return OkBox(QMessageBox::Critical, owner, message);
}

std::unique_ptr<QMessageBox> InformationBox(QWidget* owner, const QString& message) {
    return OkBox(QMessageBox::Information, owner, message);
}

bool TSystemDesktop::AskYesNo(QWidget* owner, const QString& text) {
    return QuestionBox(owner, text)->exec() == QMessageBox::Yes;
}

void TSystemDesktop::ShowFailure(QWidget* owner, const QString& message) { FailureBox(owner, message)->exec(); }

void TSystemDesktop::ShowInformation(QWidget* owner, const QString& message) {
    InformationBox(owner, message)->exec();
}

// Desktop services take a URL (or a local file) and start its default handler; there is no
// command-line text to pass and the handler decides how its window is shown.
bool TSystemDesktop::OpenDocument(const QString& target, const QString& parameters, std::int32_t showMode) {
    static_cast<void>(parameters);
    static_cast<void>(showMode);
    if (target.isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromUserInput(target));
}

}  // namespace datecalc::ui
