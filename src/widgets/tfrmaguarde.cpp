/*
 * Builds the translucent, frameless "Aguarde..." splash panel: a raised frame holding the product
 * picture, a bold caption and a text-less progress bar. WaitWindow owns one, centres it on the
 * primary screen's work area and shows it at once. The caller works without returning to the event
 * loop, so each step repaints by hand.
 */
#include "widgets/tfrmaguarde.h"

#include "widgets/product_picture.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Out of 100: from 100, 100 + 10 passes the maximum and the bar goes back to 0.
constexpr int kStep = 10;

} // namespace

Tfrmaguarde::Tfrmaguarde(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_progresso(new QProgressBar(this))
{
    setWindowOpacity(220.0 / 255.0);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto *picture = new QLabel(frame);
    picture->setPixmap(productPicture(QSize(220, 56)));
    picture->setAlignment(Qt::AlignCenter);
    auto *caption = new QLabel(QStringLiteral("Aguarde..."), frame);
    caption->setObjectName(QStringLiteral("lblAguarde"));
    caption->setAlignment(Qt::AlignCenter);
    QFont bold = caption->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    caption->setFont(bold);

    m_progresso->setObjectName(QStringLiteral("progresso"));
    m_progresso->setRange(0, 100);
    m_progresso->setValue(0);
    m_progresso->setTextVisible(false);

    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(picture);
    layout->addWidget(caption);
    layout->addWidget(m_progresso);
    // Fixed at the laid-out size, but never narrower than 280 px.
    setFixedSize(sizeHint().expandedTo(QSize(280, 0)));
}

void Tfrmaguarde::stepIt()
{
    const int next = m_progresso->value() + kStep;
    m_progresso->setValue(next > m_progresso->maximum() ? m_progresso->minimum() : next);
}

WaitWindow::WaitWindow()
    : m_window(std::make_unique<Tfrmaguarde>())
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect placed = m_window->geometry();
        placed.moveCenter(screen->availableGeometry().center());
        m_window->move(placed.topLeft());
    }
    m_window->show();
    m_window->repaint();
    // Lets the window be shown and painted now while keys and clicks wait, so they do not act
    // during the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WaitWindow::~WaitWindow() = default;

void WaitWindow::step()
{
    m_window->stepIt();
    m_window->repaint();
}
