#include "ui/AppSetup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/AppIcon.h"

namespace datecalc::ui {

bool SetUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("datecalc"));
    // Empty, not left unset: a display name would be appended to every window title (the start-up
    // question's caption would read "提示 — 日期计算器"). The desktop entry names the program.
    QGuiApplication::setApplicationDisplayName(QString());
    QGuiApplication::setDesktopFileName(QStringLiteral("datecalc"));
    QApplication::setWindowIcon(AppIcon());

    const QLocale chinese(QLocale::Chinese, QLocale::China);
    auto* translator = new QTranslator(&app);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}

}  // namespace datecalc::ui
