#pragma once

#include "shell/installation.h"

#include <QSplitter>

class ErrorLogPane;
class StatusListPane;

// The status list over the error log. The log opens below the list at its
// first row and closes when a run starts; the list's share of the height is
// TCERJPARAM.INI's ZADUD/PNLERRO percent (70 when empty or "99").
class RunLists : public QSplitter
{
    Q_OBJECT

public:
    explicit RunLists(const Installation &installation, QWidget *parent = nullptr);

    StatusListPane *status() const { return m_status; }
    ErrorLogPane *log() const { return m_log; }

    void openErrorGrid();
    void closeErrorGrid();
    bool isErrorGridOpen() const;

private:
    int statusListShare() const;

    Installation m_installation;
    StatusListPane *m_status;
    ErrorLogPane *m_log;
};
