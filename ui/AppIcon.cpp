#include "ui/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace datecalc::ui {

// Drawn on a 64 x 64 grid and scaled.
QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    const QColor pine(0x2f, 0x6b, 0x3e);
    const QColor red(0xc0, 0x39, 0x2b);

    const QRectF page(4, 9, 56, 51);
    QPainterPath pagePath;
    pagePath.addRoundedRect(page, 7, 7);
    p.fillPath(pagePath, Qt::white);

    // The header band: the top of the page, clipped to its rounded outline.
    p.save();
    p.setClipPath(pagePath);
    p.fillRect(QRectF(4, 9, 56, 14), pine);
    p.restore();
    p.setPen(QPen(pine, 2.5));
    p.drawPath(pagePath);

    // Two binding rings.
    p.setPen(QPen(QColor(0x1e, 0x45, 0x28), 1.5));
    p.setBrush(QColor(0xe9, 0xf0, 0xe6));
    p.drawRoundedRect(QRectF(16, 3, 6, 13), 3, 3);
    p.drawRoundedRect(QRectF(42, 3, 6, 13), 3, 3);

    // 日: an upright frame with a bar across the middle.
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(QRectF(21, 28, 5, 27));   // left stroke
    p.drawRect(QRectF(38, 28, 5, 27));   // right stroke
    p.drawRect(QRectF(21, 28, 22, 5));   // top
    p.drawRect(QRectF(26, 39.5, 12, 4.5));  // middle
    p.drawRect(QRectF(21, 50, 22, 5));   // bottom
    p.end();
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    return icon;
}

}  // namespace datecalc::ui
