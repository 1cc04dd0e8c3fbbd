#include "widgets/dialog_parts.h"

#include <QLabel>
#include <QPushButton>

QLabel *titlePanel(const QString &text)
{
    auto *title = new QLabel(text);
    title->setObjectName(QStringLiteral("pnlTitulo"));
    title->setStyleSheet(
        QStringLiteral("QLabel { background: #1f3f73; color: white; font-size: 13pt; font-weight: bold; padding: 8px; }"));
    return title;
}

QPushButton *dialogButton(const QString &caption, const QString &objectName)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(objectName);
    button->setMinimumSize(110, 32);
    return button;
}
