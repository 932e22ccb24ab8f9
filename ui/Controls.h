#pragma once
// Toolkit controls adjusted for the window: a single-line edit box and a status bar that report a
// left-button click (press and release inside the control) as Clicked(), and date and time pickers
// that Tab leaves at once (the arrow keys move between their fields). The status bar is a plain
// strip for text panels laid out by its owner, so that its whole height is theirs.
//
//   auto* edit = new TClickEdit(parent);
//   QObject::connect(edit, &TClickEdit::Clicked, form, &TForm_main::Edit1Click);
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QTimeEdit>

class QMouseEvent;

namespace datecalc::ui {

class TClickEdit final : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

Q_SIGNALS:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Clicks on the bar's text panels reach the bar, so a click anywhere on it counts.
class TClickStatusBar final : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

Q_SIGNALS:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TDatePicker final : public QDateEdit {
    Q_OBJECT

public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

class TTimePicker final : public QTimeEdit {
    Q_OBJECT

public:
    using QTimeEdit::QTimeEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace datecalc::ui
