#include "shell/database_creator.h"

#include "shell/sigfis_error.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString isqlProgram()
{
    for (const char *name : {"isql-fb", "isql"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    throw SigfisError(QStringLiteral("O utilitário isql do Firebird não foi encontrado."));
}

QString sqlLiteral(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

QString accountingSchemaScript()
{
    QFile file(QStringLiteral(":/db/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw SigfisError(QStringLiteral("Script do banco de dados não encontrado no programa."));
    return QString::fromUtf8(file.readAll());
}

void createAccountingDatabase(const QString &fdbPath, const QString &user, const QString &password)
{
    // The script goes through standard input so that the password never
    // shows on a command line.
    const QString script = QStringLiteral("SET SQL DIALECT 3;\nSET NAMES UTF8;\n")
        + QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;\n")
              .arg(sqlLiteral(fdbPath), sqlLiteral(user), sqlLiteral(password))
        + accountingSchemaScript() + QStringLiteral("\nCOMMIT;\n");

    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(isqlProgram(), {QStringLiteral("-q"), QStringLiteral("-b")});
    if (!isql.waitForStarted())
        throw SigfisError(QStringLiteral("Não foi possível executar o isql do Firebird."));
    isql.write(script.toUtf8());
    isql.closeWriteChannel();
    isql.waitForFinished(-1);
    const QString output = QString::fromUtf8(isql.readAll()).trimmed();
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0 || !output.isEmpty())
        throw SigfisError(QStringLiteral("Falha ao criar o banco de dados %1:\n%2").arg(fdbPath, output));
}
