#include "shell/executa_programa.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <string>

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#endif

namespace {

struct CommandLine
{
    QString program;
    QString arguments; // the rest of the line, as written
};

// Windows' rule for the program of a command line: up to the closing quote
// when it starts with one, else up to the first blank.
CommandLine splitProgram(const QString &commandLine)
{
    const QString line = commandLine.trimmed();
    CommandLine split;
    qsizetype programEnd = 0;
    if (line.startsWith(QLatin1Char('"'))) {
        const qsizetype closingQuote = line.indexOf(QLatin1Char('"'), 1);
        split.program = closingQuote < 0 ? line.mid(1) : line.mid(1, closingQuote - 1);
        programEnd = closingQuote < 0 ? line.size() : closingQuote + 1;
    } else {
        while (programEnd < line.size() && line.at(programEnd) != QLatin1Char(' ')
               && line.at(programEnd) != QLatin1Char('\t'))
            ++programEnd;
        split.program = line.left(programEnd);
    }
    split.arguments = line.mid(programEnd).trimmed();
    return split;
}

#ifndef Q_OS_WIN
// Every file this process holds is closed in the programs it starts: the
// database client opens the database and its lock files without that mark.
// Marked here, in this process, because the toolkit runs no modifier in a
// detached child; marking changes nothing for this process itself.
void closeOurFilesOnExec()
{
#ifdef CLOSE_RANGE_CLOEXEC
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    rlimit limit{};
    int end = 1024;
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        end = int(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
    for (int fd = 3; fd < end; ++fd) {
        const int flags = fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}
#endif

} // namespace

bool startDetachedProgram(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *args) { args->inheritHandles = false; });
#else
    closeOurFilesOnExec();
#endif
    return process.startDetached();
}

bool EXECUTA_PROGRAMA(const QString &commandLine)
{
    const CommandLine split = splitProgram(commandLine);
#ifdef Q_OS_WIN
    if (split.program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(split.program);
    // Windows gets the line as written and splits it itself; the program gets
    // a console of its own and none of our handles.
    std::wstring nativeLine = commandLine.trimmed().toStdWString();
    process.setCreateProcessArgumentsModifier([&nativeLine](QProcess::CreateProcessArguments *args) {
        args->arguments = nativeLine.data();
        args->flags |= CREATE_NEW_CONSOLE;
        args->inheritHandles = false;
    });
    return process.startDetached();
#else
    return startDetachedProgram(split.program, QProcess::splitCommand(split.arguments));
#endif
}
