#pragma once

#include <QRect>

class QWidget;

// Keeps every control of a window within reach on a small screen. The
// window's controls go into a scroll area that shows its bars only when the
// window is smaller than they need (a child window of the main window is
// as large as the main window leaves it); a dialog opens at the size it asks
// for, but never larger than the screen's work area (the taskbar left out)
// less the window manager's frame. Called once in the constructor of each
// window; it takes effect when the window is first shown, its layout
// complete.
void fitToScreen(QWidget *window);

// The room a top-level window's contents have on its screen: the work area
// (the taskbar left out) less the window manager's frame.
QRect screenRoom(const QWidget *window);
