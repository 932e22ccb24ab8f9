#pragma once
// The skin of the main window: Qt's Fusion style with a pine-green palette and a style sheet for the
// buttons, text areas and the status bar. It is a non-visual component of the window, like the
// window's other controls named after its toolkit kind.
//
//   auto* skin = new TSkinData(form);  // object name "SkinData1" is given by the window
//   skin->Activate(form);              // Fusion for the program, the palette and the style sheet
//   skin->Active()                     // true
#include <QObject>
#include <QPalette>
#include <QString>

class QWidget;

namespace datecalc::ui {

class TSkinData final : public QObject {
    Q_OBJECT

public:
    explicit TSkinData(QObject* parent = nullptr) : QObject(parent) {}

    // Makes the skin the look of the program and of `form` with everything on it.
    void Activate(QWidget* form);
    bool Active() const noexcept { return active_; }

    static QPalette Palette();
    static QString StyleSheet();

private:
    bool active_ = false;
};

}  // namespace datecalc::ui
