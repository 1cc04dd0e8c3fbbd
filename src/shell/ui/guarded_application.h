#pragma once

#include <QApplication>

// The desktop program's application object. An error raised inside any
// event or slot handler (button, key, menu, timer) ends only that handler:
// its message is shown in the error box and the windows stay as they were,
// with their data and unsaved edits; a window whose close handler failed
// stays open.
class GuardedApplication : public QApplication
{
    Q_OBJECT

public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
