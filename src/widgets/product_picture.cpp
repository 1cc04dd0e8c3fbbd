/*
 * Paints the product picture into a transparent pixmap of the requested size. It draws a rounded
 * blue gradient card with a gold border, a stack of three ruled pages on the left, and a bold
 * title over a gold subtitle to their right. Every measure scales with the height except a few
 * pixels of spacing and the least font sizes.
 */
#include "widgets/product_picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

QPixmap productPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Inset by half a pixel so the 1-pixel border falls on pixel centres and stays inside the
    // pixmap.
    const QRectF area(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient background(area.topLeft(), area.bottomLeft());
    background.setColorAt(0.0, QColor(24, 72, 140));
    background.setColorAt(1.0, QColor(10, 36, 84));
    painter.setPen(QPen(QColor(190, 160, 60), 1.0));
    painter.setBrush(background);
    painter.drawRoundedRect(area, 6.0, 6.0);

    // A stack of pages on the left: the remittance files.
    const qreal pageHeight = size.height() * 0.62;
    const qreal pageWidth = pageHeight * 0.75;
    const qreal pageTop = (size.height() - pageHeight) / 2.0;
    // Drawn back to front, so the white front page, page 0, covers the grey ones, each offset 4 px
    // right and 3 px up.
    for (int page = 2; page >= 0; --page) {
        const QRectF sheet(size.height() * 0.22 + page * 4.0, pageTop - page * 3.0, pageWidth, pageHeight);
        painter.setPen(QPen(QColor(120, 130, 150), 1.0));
        painter.setBrush(page == 0 ? QColor(250, 250, 245) : QColor(215, 220, 230));
        painter.drawRect(sheet);
    }
    painter.setPen(QPen(QColor(24, 72, 140), 1.2));
    const qreal lineLeft = size.height() * 0.22 + pageWidth * 0.15;
    for (int line = 1; line <= 5; ++line) {
        const qreal y = pageTop + pageHeight * line / 6.5;
        painter.drawLine(QPointF(lineLeft, y), QPointF(lineLeft + pageWidth * (line % 2 ? 0.7 : 0.5), y));
    }

    const qreal textLeft = size.height() * 0.22 + pageWidth + 14.0;
    const QRectF titleArea(textLeft, 0, size.width() - textLeft - 6.0, size.height() * 0.62);
    QFont title(QStringLiteral("Sans Serif"));
    title.setBold(true);
    // For the wait window's 56-pixel height this gives 22 px; below 25 px of height, the 10-px
    // floor takes over.
    title.setPixelSize(qMax(10, int(size.height() * 0.40)));
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("SIGFIS"));

    QFont subtitle(QStringLiteral("Sans Serif"));
    subtitle.setPixelSize(qMax(8, int(size.height() * 0.18)));
    painter.setFont(subtitle);
    painter.setPen(QColor(230, 200, 90));
    painter.drawText(QRectF(textLeft, titleArea.bottom() + 2.0, titleArea.width(), size.height() * 0.3),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Remessa ao TCE-RJ"));
    return picture;
}
