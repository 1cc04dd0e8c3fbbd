/*
 * Keeps the run's status rows in order and formats a file's size for the list.
 */
#include "generation/status_list.h"

#include <cmath>

QString statusCode(FileStatus status)
{
    return QString::number(int(status));
}

void StatusList::ESCREVE_ESTATUS(const QString &fileName, FileStatus status, const WrittenFile &file)
{
    // Every status other than Preenchendo changes the last row. So each file needs its Preenchendo
    // call first, and a file's calls end before the next file's Preenchendo.
    if (status == FileStatus::Preenchendo) {
        m_entries.append({fileName, status, {}, {}, {}, {}});
        return;
    }
    StatusEntry &entry = m_entries.last();
    entry.status = status;
    if (status == FileStatus::SemDados)
        return;
    entry.lines = QString::number(file.lines);
    entry.date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    entry.size = sizeText(file.bytes);
    entry.path = file.path;
}

QString sizeText(qint64 bytes)
{
    // Rounded to two decimals before trimming: 1536 bytes give "1.50", trimmed to "1,5 Kb", and
    // 2048 give "2.00", trimmed to "2 Kb".
    const double kilobytes = std::round(double(bytes) / 1024.0 * 100.0) / 100.0;
    QString number = QString::number(kilobytes, 'f', 2);
    while (number.endsWith(QLatin1Char('0')))
        number.chop(1);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    return number.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" Kb");
}
