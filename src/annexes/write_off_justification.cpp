/*
 * Keeps the justification lines in one file of the data folder. load reads the file as
 * Windows-1252, turns CR LF into line breaks and splits the text into lines. save writes each line
 * ended by CR LF through a QSaveFile, so the old file is replaced only when commit succeeds.
 */
#include "annexes/write_off_justification.h"

#include "common/sigfis_error.h"
#include "format/windows1252.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

WriteOffJustification::WriteOffJustification(const QString &dataFolder)
    : m_path(QDir(dataFolder).filePath(kFileName))
{
}

QStringList WriteOffJustification::load() const
{
    QFile file(m_path);
    // A missing file is not an error; it means nothing was saved yet, so no lines come back.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw SigfisError(QStringLiteral("Não foi possível ler o arquivo %1:\n%2")
                              .arg(QDir::toNativeSeparators(m_path), file.errorString()));
    QString text = fromWindows1252(file.readAll());
    // Only CR LF pairs become breaks: a lone CR stays inside its line, while a lone LF still
    // splits the line at the next step.
    text.replace(kLineEnd, QStringLiteral("\n"));
    // Dropping one trailing break stops the last CR LF from producing an empty last line:
    // "a\r\nb\r\n" gives ["a", "b"], and an empty file gives no lines at all.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void WriteOffJustification::save(const QStringList &lines) const
{
    QString text;
    for (const QString &line : lines)
        text += line + kLineEnd;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toWindows1252(text)) < 0 || !file.commit())
        throw SigfisError(QStringLiteral("Não foi possível gravar o arquivo %1:\n%2")
                              .arg(QDir::toNativeSeparators(m_path), file.errorString()));
}
