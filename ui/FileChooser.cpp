#include "ui/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace datecalc::ui {

std::optional<QString> TSystemFileChooser::ChooseSaveFile(QWidget* owner, const QString& caption,
                                                          const QString& suggestedName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(owner, caption, QDir(folder).filePath(suggestedName),
                                                      QStringLiteral("iCalendar 日历文件 (*.ics)"));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace datecalc::ui
