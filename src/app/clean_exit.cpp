/*
 * Turns SIGTERM, SIGINT and SIGHUP into a queued quit of the Qt event loop, handled by a detached
 * thread that waits for them. CleanExit records the live database session, and closeSession
 * disconnects it either from the destructor or from an atexit handler. closeSession clears the
 * pointer, so whichever of the two runs first disconnects and the other does nothing.
 */
#include "app/clean_exit.h"

#include "shell/database_session.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <thread>

namespace {

DatabaseSession *g_session = nullptr;

void closeSession()
{
    if (g_session)
        g_session->disconnect();
    g_session = nullptr;
}

sigset_t terminationSignals()
{
    sigset_t waited;
    sigemptyset(&waited);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&waited, signal);
    return waited;
}

} // namespace

void quitOnTerminationSignals()
{
    const sigset_t waited = terminationSignals();
    // The mask is blocked before any other thread exists, so threads started later inherit it and
    // the signals reach only sigwait.
    pthread_sigmask(SIG_BLOCK, &waited, nullptr);
    std::thread([waited] {
        for (;;) {
            int signal = 0;
            if (sigwait(&waited, &signal) != 0)
                continue;
            QCoreApplication *application = QCoreApplication::instance();
            // Before the application object exists there is no loop to quit, so the process ends
            // at once with the shell's 128 + signal code.
            if (!application)
                std::_Exit(128 + signal); // nothing opened yet
            QMetaObject::invokeMethod(application, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }).detach();
}

CleanExit::CleanExit(DatabaseSession &session)
{
    // The function-local static registers the exit handler once, however many CleanExit objects
    // are made.
    static const bool registered = std::atexit(closeSession) == 0;
    Q_UNUSED(registered);
    g_session = &session;
}

CleanExit::~CleanExit()
{
    closeSession();
}
