#include "ui/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace datecalc::ui {

std::optional<QString> TSystemFileChooser::ChooseSaveFile(QWidget* owner, const QString& caption,
                                                          const QString& suggestedName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(owner, caption, QDir(folder).filePath(suggestedName), QStringLiteral("iCalendar 日历文件 (*.ics)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("ics"));  // a name typed without one is saved as NAME.ics
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

}  // namespace datecalc::ui
