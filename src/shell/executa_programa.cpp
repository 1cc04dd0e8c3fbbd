#include "shell/executa_programa.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <string>

#include <windows.h>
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

} // namespace

bool EXECUTA_PROGRAMA(const QString &commandLine)
{
    const CommandLine split = splitProgram(commandLine);
    if (split.program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(split.program);
#ifdef Q_OS_WIN
    // Windows gets the line as written and splits it itself; the program gets
    // a console of its own and none of our handles.
    std::wstring nativeLine = commandLine.trimmed().toStdWString();
    process.setCreateProcessArgumentsModifier([&nativeLine](QProcess::CreateProcessArguments *args) {
        args->arguments = nativeLine.data();
        args->flags |= CREATE_NEW_CONSOLE;
        args->inheritHandles = false;
    });
#else
    process.setArguments(QProcess::splitCommand(split.arguments));
#endif
    return process.startDetached();
}
