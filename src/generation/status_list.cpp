#include "generation/status_list.h"

#include "common/sigfis_error.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

QString statusCode(FileStatus status)
{
    return QString::number(int(status));
}

void StatusList::ESCREVE_ESTATUS(const QString &fileName, FileStatus status, const QString &path)
{
    if (status == FileStatus::Preenchendo) {
        m_entries.append({fileName, status, {}, {}, {}, {}});
        return;
    }
    StatusEntry &entry = m_entries.last();
    entry.status = status;
    if (status == FileStatus::SemDados)
        return;
    entry.lines = QString::number(CONTA_LINHAS(path) + 1);
    entry.date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    entry.size = fileSizeText(path);
    entry.path = path;
}

int CONTA_LINHAS(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SigfisError(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(path));
    // Counted in chunks: generated files can be large. A line ends at its LF
    // (CR LF or LF alone); a lone CR does not end a line.
    qint64 lineFeeds = 0;
    char last = '\n';
    char buffer[1 << 16];
    qint64 read;
    while ((read = file.read(buffer, sizeof buffer)) > 0) {
        for (qint64 i = 0; i < read; ++i)
            lineFeeds += buffer[i] == '\n';
        last = buffer[read - 1];
    }
    const qint64 lines = lineFeeds + (last == '\n' ? 0 : 1);
    return lines > 0 ? int(lines - 1) : 0;
}

QString sizeText(qint64 bytes)
{
    const double kilobytes = std::round(double(bytes) / 1024.0 * 100.0) / 100.0;
    QString number = QString::number(kilobytes, 'f', 2);
    while (number.endsWith(QLatin1Char('0')))
        number.chop(1);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    return number.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" Kb");
}

QString fileSizeText(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? sizeText(info.size()) : QStringLiteral("1 Kb");
}
