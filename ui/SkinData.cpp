#include "ui/SkinData.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace datecalc::ui {

QPalette TSkinData::Palette() {
    QPalette p;
    const QColor window(0xee, 0xf2, 0xea);
    const QColor button(0xe2, 0xea, 0xde);
    const QColor text(0x1b, 0x2a, 0x1e);
    const QColor pine(0x2f, 0x6b, 0x3e);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf4, 0xf7, 0xf2));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xf3, 0xf6, 0xf1));
    p.setColor(QPalette::Mid, QColor(0xb3, 0xbf, 0xae));
    p.setColor(QPalette::Dark, QColor(0x8c, 0x9a, 0x87));
    p.setColor(QPalette::Shadow, QColor(0x5b, 0x66, 0x58));
    p.setColor(QPalette::Highlight, pine);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, pine);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe6));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x7a, 0x86, 0x76));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8c, 0x9a, 0x87));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8c, 0x9a, 0x87));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8c, 0x9a, 0x87));
    return p;
}

QString TSkinData::StyleSheet() {
    return QStringLiteral(
        "QPushButton {"
        "  color: #1b2a1e; border: 1px solid #6f8f6f; border-radius: 4px; padding: 0px 4px;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d7e4d1); }"
        "QPushButton:hover { border-color: #2f6b3e;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c9dec0); }"
        "QPushButton:pressed { background: #bcd3b2; }"
        "QPushButton:focus { border: 2px solid #2f6b3e; }"
        "QPushButton:disabled { color: #9aa597; border: 1px dashed #b8c3b3; background: #eef2ea; }"
        "QPlainTextEdit, QListWidget, QLineEdit {"
        "  border: 1px solid #9fb09a; background: #ffffff;"
        "  selection-background-color: #2f6b3e; selection-color: #ffffff; }"
        "QPlainTextEdit:focus, QListWidget:focus, QLineEdit:focus { border-color: #2f6b3e; }"
        "QPlainTextEdit[readOnly=\"true\"] { background: #fafcf8; }"
        "#StatusBar1 { background: #dfe7da; }"
        "#StatusBar1 QLabel { color: #24452b; }");
}

void TSkinData::Activate(QWidget* form) {
    if (QApplication::style()->name() != QStringLiteral("fusion")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    QApplication::setPalette(Palette());
    form->setStyleSheet(StyleSheet());
    active_ = true;
}

}  // namespace datecalc::ui
