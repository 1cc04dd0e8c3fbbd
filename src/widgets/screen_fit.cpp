#include "widgets/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// As large as the controls it holds would make the window; as small as its
// bars when the window is smaller. The controls take the whole view, never
// less than their least size: a scroll area that resizes them itself would
// ask for the preferred height of every text that wraps.
class FittingScrollArea : public QScrollArea
{
public:
    explicit FittingScrollArea(QWidget *parent) : QScrollArea(parent)
    {
        // Named as Qt names the parts it adds to a widget: none of the
        // window's own controls.
        setObjectName(QStringLiteral("qt_screenfit_area"));
        setFrameShape(QFrame::NoFrame);
        // Tab goes from control to control, not through the area itself.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return widget()->sizeHint(); }

protected:
    bool event(QEvent *event) override
    {
        // The controls' least size may have changed.
        if (event->type() == QEvent::LayoutRequest)
            fitControls();
        return QScrollArea::event(event);
    }

    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            fitControls();
        return QScrollArea::viewportEvent(event);
    }

private:
    void fitControls()
    {
        if (widget())
            widget()->resize(viewport()->size().expandedTo(widget()->minimumSizeHint()));
    }
};

// The frame the window manager puts around a window. Known once a window
// is on screen: the window's own, or that of the window it opens from or of
// any shown window, framed alike; a title bar of the style's height when no
// window is framed yet.
QMargins frameOf(const QWidget *window)
{
    const auto framed = [](const QWidget *shown) {
        return shown && shown->isVisible() && shown->windowHandle() && !shown->windowHandle()->frameMargins().isNull();
    };
    if (framed(window))
        return window->windowHandle()->frameMargins();
    if (window->parentWidget() && framed(window->parentWidget()->window()))
        return window->parentWidget()->window()->windowHandle()->frameMargins();
    for (const QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown != window && framed(shown) && !(shown->windowFlags() & Qt::FramelessWindowHint))
            return shown->windowHandle()->frameMargins();
    }
    return {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

class ScreenFit : public QObject
{
public:
    explicit ScreenFit(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Polish && !m_area) {
            wrapControls();
        } else if (event->type() == QEvent::Show && !m_sized && qobject_cast<QDialog *>(m_window)) {
            m_sized = true;
            openWithinScreen();
        }
        return false;
    }

private:
    // The window's layout and its controls move into the scroll area.
    void wrapControls()
    {
        QLayout *controls = m_window->layout();
        if (!controls)
            return;
        m_area = new FittingScrollArea(m_window);
        auto *content = new QWidget;
        m_area->setWidget(content);
        // A window's margins are wider than those of a widget inside it:
        // the controls stay where they were.
        const QMargins margins = controls->contentsMargins();
        // The controls change parent inside the same window: their tab order stays.
        content->setLayout(controls);
        controls->setContentsMargins(margins);
        auto *layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_area);
    }

    // The size the dialog was given, or the one its controls ask for, but
    // never less than they need nor more than the screen has room for. A
    // maximised dialog takes the work area as it is.
    void openWithinScreen()
    {
        if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        QSize wanted = m_window->testAttribute(Qt::WA_Resized) ? m_window->size() : m_window->sizeHint();
        if (m_area)
            wanted = wanted.expandedTo(m_area->widget()->minimumSizeHint());
        m_window->resize(wanted.boundedTo(screenRoom(m_window).size()));
    }

    QWidget *m_window;
    QScrollArea *m_area = nullptr;
    bool m_sized = false;
};

} // namespace

void fitToScreen(QWidget *window)
{
    new ScreenFit(window);
}

QRect screenRoom(const QWidget *window)
{
    return window->screen()->availableGeometry() - frameOf(window);
}
