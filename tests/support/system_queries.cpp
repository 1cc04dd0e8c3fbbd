#include "system_queries.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>

QList<SystemQuery> readSystemQueries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    QList<SystemQuery> queries;
    SystemQuery current;
    QStringList sqlLines;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line == QLatin1String(";;")) {
            current.sql = sqlLines.join(QLatin1Char('\n')).trimmed();
            queries.append(current);
            current = {};
            sqlLines.clear();
        } else if (line.startsWith(QLatin1String("--"))) {
            current.label = line.mid(2).trimmed();
        } else {
            sqlLines.append(line);
        }
    }
    if (!sqlLines.join(QString()).trimmed().isEmpty())
        qFatal("%s: text after the last \";;\"", qPrintable(path));
    return queries;
}
