#pragma once

#include "generation/error_log.h"
#include "shell/installation.h"

class DatabaseSession;
class ErrorLogPane;
class QWidget;

// Opens, modally, the window where what a log row points at is fixed: the
// relationship window on the row's key, or a record of another module of
// the accounting system as stored. When a relation passes the check after
// its window closes, the log rows pointing at it show as fixed.
class FixingWindowOpener
{
public:
    FixingWindowOpener(const Installation &installation, DatabaseSession &session, ErrorLogPane &log,
                       QWidget *parent);

    // Nothing for a row that points at nothing.
    void openRow(const ErrorLogRow &row);
    void openRelation(const LogTarget &target);

private:
    Installation m_installation;
    DatabaseSession &m_session;
    ErrorLogPane &m_log;
    QWidget *m_parent;
};
