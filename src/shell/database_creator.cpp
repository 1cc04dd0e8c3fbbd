/*
 * Creates a Firebird database by running the isql command-line tool found on the PATH, with SQL
 * fed on its standard input. createAccountingDatabase first creates the empty file, then switches
 * it to asynchronous writes when gfix is found, and finally connects again to run the schema
 * script read from a Qt resource, followed by a commit. runTool throws SigfisError carrying the
 * tool's output on a crash, a non-zero exit or any output at all. The character-set helpers map
 * the enum to Firebird's names and back.
 */
#include "shell/database_creator.h"

#include "common/sigfis_error.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Names are tried in order; the first found on the PATH wins, and an empty string means none was
// found.
QString firebirdTool(const QStringList &names)
{
    for (const QString &name : names) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Runs a Firebird tool, the script (if any) on its standard input; any
// output means a failure.
void runTool(const QString &program, const QStringList &arguments, const QString &script, const QString &fdbPath)
{
    QProcess tool;
    // Merging the channels makes error text on standard error count as output too.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForStarted())
        throw SigfisError(QStringLiteral("Não foi possível executar %1.").arg(program));
    tool.write(script.toUtf8());
    // Closing the write channel ends the input, so the tool stops after the script instead of
    // waiting for more.
    tool.closeWriteChannel();
    // -1 waits with no time limit.
    tool.waitForFinished(-1);
    const QString output = QString::fromUtf8(tool.readAll()).trimmed();
    // Because any output fails, a tool that prints an error yet exits with 0 still throws.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0 || !output.isEmpty())
        throw SigfisError(QStringLiteral("Falha ao criar o banco de dados %1:\n%2").arg(fdbPath, output));
}

QString sqlLiteral(QString text)
{
    // Single quotes are doubled, so C:\a'b.fdb becomes 'C:\a''b.fdb'.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

QString accountingSchemaScript()
{
    // Read from the program's Qt resources as UTF-8; throws when the resource is absent.
    QFile file(QStringLiteral(":/db/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw SigfisError(QStringLiteral("Script do banco de dados não encontrado no programa."));
    return QString::fromUtf8(file.readAll());
}

QString characterSetName(DeclaredCharacterSet set)
{
    switch (set) {
    case DeclaredCharacterSet::None:
        return QStringLiteral("NONE");
    case DeclaredCharacterSet::Win1252:
        return QStringLiteral("WIN1252");
    case DeclaredCharacterSet::Utf8:
        return QStringLiteral("UTF8");
    }
    // Reached only for a value outside the three enumerators, giving an empty name.
    return {};
}

std::optional<DeclaredCharacterSet> characterSetNamed(const QString &name)
{
    for (const auto set : {DeclaredCharacterSet::None, DeclaredCharacterSet::Win1252, DeclaredCharacterSet::Utf8}) {
        // Matching ignores case, so "utf8" gives Utf8; an unknown name gives nullopt.
        if (name.compare(characterSetName(set), Qt::CaseInsensitive) == 0)
            return set;
    }
    return std::nullopt;
}

void createAccountingDatabase(const QString &fdbPath, const QString &user, const QString &password,
                              DeclaredCharacterSet set)
{
    const QString isql = firebirdTool({QStringLiteral("isql-fb"), QStringLiteral("isql")});
    if (isql.isEmpty())
        throw SigfisError(QStringLiteral("O utilitário isql do Firebird não foi encontrado."));
    // Scripts go through standard input so that the password never shows on
    // a command line.
    const QString header = QStringLiteral("SET SQL DIALECT 3;\nSET NAMES UTF8;\n");
    // Shared by CREATE DATABASE and CONNECT, every value quoted through sqlLiteral.
    const QString connect = QStringLiteral(" %1 USER %2 PASSWORD %3").arg(sqlLiteral(fdbPath), sqlLiteral(user), sqlLiteral(password));
    runTool(isql, {QStringLiteral("-q"), QStringLiteral("-b")},
            header + QStringLiteral("CREATE DATABASE") + connect + QStringLiteral(" PAGE_SIZE 8192 DEFAULT CHARACTER SET %1;\n").arg(characterSetName(set)),
            fdbPath);
    // These databases are demos and test copies: without a disk
    // synchronisation at every commit they fill many times faster.
    const QString gfix = firebirdTool({QStringLiteral("gfix"), QStringLiteral("gfix-fb")});
    if (!gfix.isEmpty())
        runTool(gfix, {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"), user, fdbPath}, {}, fdbPath);
    // The schema runs in a second session, and the appended COMMIT keeps its statements.
    runTool(isql, {QStringLiteral("-q"), QStringLiteral("-b")},
            header + QStringLiteral("CONNECT") + connect + QStringLiteral(";\n") + accountingSchemaScript()
                + QStringLiteral("\nCOMMIT;\n"),
            fdbPath);
}
