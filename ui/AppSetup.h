#pragma once
// What the program sets up once, before its window is built: its name for the desktop, its icon,
// and Qt's own Chinese translations, so that the texts Qt draws itself (the buttons of message
// boxes, the menus of text areas) are Chinese like the rest of the window.
//
//   QApplication app(argc, argv);
//   SetUpApplication(app);           // true: Qt's Chinese translations are loaded
//   QMessageBox::Yes button text     // u"是(&Y)" from then on
//   QGuiApplication::applicationDisplayName()  // empty: nothing is appended to window titles
//
// Nothing here fails: without the translation files (Debian qt6-translations-l10n) Qt's English
// texts stay and SetUpApplication gives false.
#include <QString>

class QApplication;

namespace datecalc::ui {

bool SetUpApplication(QApplication& app);

}  // namespace datecalc::ui
