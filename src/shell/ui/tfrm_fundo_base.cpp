/*
 * Shows a form modally over a dimmed backdrop that covers the screen's work area. MOSTRA_COM_FUNDO
 * tries levels one to five in turn, and each level's static slot marks it busy while its
 * backdrop's exec runs. Once shown, or on its first activation for levels four and five, the
 * backdrop starts a single-shot timer. The timer makes the form a child of the backdrop, runs it
 * and ends the backdrop with the form's result.
 */
#include "shell/ui/tfrm_fundo_base.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace {

template <int Level>
bool showOnLevel(QDialog *form, int &result)
{
    using Backdrop = TFrmFundoLevel<Level>;
    // A busy level is skipped without showing anything, so a form opened from inside a shown form
    // lands on the next level.
    if (Backdrop::instance)
        return false;
    Backdrop backdrop(form);
    Backdrop::instance = &backdrop;
    result = backdrop.exec();
    Backdrop::instance = nullptr;
    return true;
}

} // namespace

TFrmFundoBase::TFrmFundoBase(QDialog *form, int level)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      m_form(form),
      m_startsOnActivate(level > 3)
{
    // With no primary screen the backdrop gets an empty geometry. An empty work area falls back to
    // the whole screen.
    QRect area;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
        if (area.isEmpty())
            area = screen->geometry();
    }
    setGeometry(area);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(83, 83, 83));
    setPalette(grey);
    setAutoFillBackground(true);
    setWindowOpacity(200.0 / 255.0);

    m_timer.setSingleShot(true);
    m_timer.setInterval(m_startsOnActivate ? 50 : 100);
    connect(&m_timer, &QTimer::timeout, this, &TFrmFundoBase::timerTimeout);
}

void TFrmFundoBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_startsOnActivate)
        startTimerOnce();
}

bool TFrmFundoBase::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_startsOnActivate)
        startTimerOnce();
    return QDialog::event(event);
}

void TFrmFundoBase::startTimerOnce()
{
    // The backdrop is activated again when the form closes; by then the form
    // has been shown.
    if (m_timerStarted)
        return;
    m_timerStarted = true;
    m_timer.start();
}

void TFrmFundoBase::timerTimeout()
{
    m_timer.stop();
    // While shown, the form belongs to the backdrop so it stays in front of it.
    QWidget *owner = m_form->parentWidget();
    const Qt::WindowFlags flags = m_form->windowFlags();
    // setParent clears the window flags, so the form's own flags are passed to keep it a separate
    // dialog window.
    m_form->setParent(this, flags);
    const int result = m_form->exec();
    m_form->setParent(owner, flags);
    // Ends the backdrop's exec, and showOnLevel passes this result on.
    done(result);
}

int MOSTRA_COM_FUNDO(QDialog *form)
{
    int result = 0;
    // The || chain stops at the first free level: with levels one and two busy, the form goes to
    // level three.
    const bool shown = showOnLevel<1>(form, result) || showOnLevel<2>(form, result)
        || showOnLevel<3>(form, result) || showOnLevel<4>(form, result) || showOnLevel<5>(form, result);
    return shown ? result : 0;
}
