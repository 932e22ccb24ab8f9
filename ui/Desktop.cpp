#include "ui/Desktop.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace datecalc::ui {

bool TSystemDesktop::AskYesNo(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void TSystemDesktop::ShowFailure(QWidget* owner, const QString& message) {
    const QString caption = owner != nullptr ? owner->window()->windowTitle() : QString();
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, owner);
    box.exec();
}

// Desktop services take a URL (or a local file) and start its default handler; there is no
// command-line text to pass and the handler decides how its window is shown.
bool TSystemDesktop::OpenDocument(const QString& target, const QString& parameters, std::int32_t showMode) {
    static_cast<void>(parameters);
    static_cast<void>(showMode);
    return QDesktopServices::openUrl(QUrl::fromUserInput(target));
}

}  // namespace datecalc::ui
