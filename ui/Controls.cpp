#include "ui/Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace datecalc::ui {
namespace {
bool IsClick(const QWidget& widget, const QMouseEvent& event) {
    return event.button() == Qt::LeftButton && widget.rect().contains(widget.mapFromGlobal(event.globalPosition().toPoint()));
}
}  // namespace

void TClickEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (IsClick(*this, *event)) Q_EMIT Clicked();
}

void TClickStatusBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void TClickStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    if (IsClick(*this, *event)) {
        event->accept();
        Q_EMIT Clicked();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void TFieldTyping::KeyPress(QDateTimeEdit& picker, QKeyEvent& event, const std::function<void()>& nextField,
                            const std::function<void()>& own) {
    const QString text = event.text();
    const bool plain = (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0 && text.size() == 1;
    if (plain && separators_.find(text.front().unicode()) != std::u16string_view::npos) {
        event.accept();
        if (!movedByItself_ && picker.currentSectionIndex() + 1 < picker.sectionCount()) nextField();
        movedByItself_ = false;
        return;
    }
    const int field = picker.currentSectionIndex();
    own();
    movedByItself_ = plain && text.front().isDigit() && picker.currentSectionIndex() != field;
}

void TDatePicker::OpenCalendar() {
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    QMouseEvent press(QEvent::MouseButtonPress, arrow.center(), mapToGlobal(arrow.center()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
}

void TDatePicker::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    if ((event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) || altDown) {
        event->accept();
        typing_.Reset();
        OpenCalendar();
        return;
    }
    typing_.KeyPress(*this, *event, [this] { QDateEdit::focusNextPrevChild(true); },
                     [this, event] { QDateEdit::keyPressEvent(event); });
}

void TDatePicker::focusInEvent(QFocusEvent* event) {
    typing_.Reset();
    QDateEdit::focusInEvent(event);
}

void TTimePicker::keyPressEvent(QKeyEvent* event) {
    typing_.KeyPress(*this, *event, [this] { QTimeEdit::focusNextPrevChild(true); },
                     [this, event] { QTimeEdit::keyPressEvent(event); });
}

void TTimePicker::focusInEvent(QFocusEvent* event) {
    typing_.Reset();
    QTimeEdit::focusInEvent(event);
}

}  // namespace datecalc::ui
