/*
 * Builds the raised title frame; the style sheet's selectors match its object name, so only this
 * frame and its direct labels take the style.
 */
#include "widgets/title_panel.h"

#include <QHBoxLayout>
#include <QLabel>

TitlePanel::TitlePanel(const QString &title, QWidget *parent)
    : QFrame(parent), m_label(new QLabel(title, this)), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("PnTitulo"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setMinimumHeight(40);
    setStyleSheet(QStringLiteral(
        "#PnTitulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(64,128,128), "
        "stop:1 rgb(83,166,167)); }"
        "#PnTitulo > QLabel { color: white; font-weight: bold; font-size: 11pt; background: transparent; }"));
    m_label->setObjectName(QStringLiteral("lblTitulo"));
    // Stretch 1 pushes controls added later to row() to the right.
    m_row->addWidget(m_label, 1);
}
