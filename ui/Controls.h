#pragma once
// Toolkit controls adjusted for the window: a single-line edit box and a status bar that report a
// left-button click (press and release inside the control) as Clicked(), and date and time pickers
// that Tab leaves at once (the arrow keys move between their fields). The status bar is a plain
// strip for text panels laid out by its owner, so that its whole height is theirs.
//
// The pickers read a date or time as typed: `2027-06-09`, `2027/06/09`, `2027.06.09`, `20270609`
// into a date picker, `12:30:45` into a time picker. A separator moves to the next field, except
// right after a digit that filled its field (the picker has already moved on by itself). F4 and
// Alt+Down open a date picker's month calendar.
//
//   auto* edit = new TClickEdit(parent);
//   QObject::connect(edit, &TClickEdit::Clicked, form, &TForm_main::Edit1Click);
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QTimeEdit>
#include <functional>
#include <string_view>

class QKeyEvent;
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

// The typing both pickers share: the separators they read between fields, and whether the last
// digit typed made the picker move to the next field by itself.
class TFieldTyping {
public:
    explicit TFieldTyping(std::u16string_view separators) : separators_(separators) {}
    // Handles a key press for `picker`: a separator moves on with `nextField` (unless the picker
    // has just moved by itself, or stands in its last field); any other key goes to `own`.
    void KeyPress(QDateTimeEdit& picker, QKeyEvent& event, const std::function<void()>& nextField,
                  const std::function<void()>& own);
    void Reset() noexcept { movedByItself_ = false; }

private:
    std::u16string_view separators_;
    bool movedByItself_ = false;
};

class TDatePicker final : public QDateEdit {
    Q_OBJECT

public:
    using QDateEdit::QDateEdit;
    // Drops down the month calendar, as a click on the arrow does (F4 and Alt+Down).
    void OpenCalendar();

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TFieldTyping typing_{u"-/."};
};

class TTimePicker final : public QTimeEdit {
    Q_OBJECT

public:
    using QTimeEdit::QTimeEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TFieldTyping typing_{u":"};
};

}  // namespace datecalc::ui
