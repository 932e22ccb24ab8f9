#include "ui/Controls.h"

#include <QMouseEvent>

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

}  // namespace datecalc::ui
