#include "shell/ui/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap drawn(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF area(0.5, 0.5, side - 1.0, side - 1.0);
    QLinearGradient background(area.topLeft(), area.bottomLeft());
    background.setColorAt(0.0, QColor(24, 72, 140));
    background.setColorAt(1.0, QColor(10, 36, 84));
    painter.setPen(QPen(QColor(190, 160, 60), side >= 32 ? 1.5 : 1.0));
    painter.setBrush(background);
    painter.drawRoundedRect(area, side * 0.18, side * 0.18);

    // Three pages, the front one with lines of text.
    const qreal width = side * 0.46;
    const qreal height = side * 0.6;
    const qreal step = side * 0.07;
    for (int page = 2; page >= 0; --page) {
        const QRectF sheet(side * 0.2 + page * step, side * 0.26 - page * step, width, height);
        painter.setPen(QPen(QColor(120, 130, 150), 1.0));
        painter.setBrush(page == 0 ? QColor(250, 250, 245) : QColor(215, 220, 230));
        painter.drawRect(sheet);
    }
    painter.setPen(QPen(QColor(24, 72, 140), qMax(1.0, side / 24.0)));
    for (int line = 1; line <= 4; ++line) {
        const qreal y = side * 0.26 + height * line / 5.0;
        const qreal left = side * 0.2 + width * 0.15;
        painter.drawLine(QPointF(left, y), QPointF(left + width * (line % 2 ? 0.7 : 0.5), y));
    }
    return picture;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(drawn(side));
    return icon;
}
