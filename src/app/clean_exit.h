#pragma once

class DatabaseSession;

// SIGTERM, SIGINT and SIGHUP quit the event loop, so the program ends the
// normal way. Call first thing in main, before any thread starts: the
// signals are blocked in every thread and one thread of its own waits for
// them, whatever handlers the database client sets.
void quitOnTerminationSignals();

// While it lives, the desktop program closes its database however it ends.
// The toolkit ends the process with exit() when the display connection
// breaks, which skips every object on main's stack: the session is closed
// from an exit handler then.
class CleanExit
{
public:
    explicit CleanExit(DatabaseSession &session);
    ~CleanExit();

    CleanExit(const CleanExit &) = delete;
    CleanExit &operator=(const CleanExit &) = delete;
};
