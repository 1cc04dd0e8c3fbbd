#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Status codes of a file in the status list.
namespace FileStatus {
inline const QString Preenchendo = QStringLiteral("2");  // being written
inline const QString Gerado = QStringLiteral("1");       // written
inline const QString ComErros = QStringLiteral("0");     // written with logged errors
inline const QString SemDados = QStringLiteral("3");     // no row: no file
}

struct StatusEntry
{
    QString fileName;
    QString code;
    QString lines; // "Linhas"
    QString date;  // "Data", dd/mm/yyyy
    QString size;  // "Tamanho", e.g. "1,5 Kb"
    QString path;  // "Arquivo Gerado em..."
};

// The status list of a run: one row per file, in run order.
class StatusList
{
public:
    // Code "2" adds a row that becomes the current one; "3" only changes its
    // code; "0" and "1" also fill its line count, date, size and path.
    void ESCREVE_ESTATUS(const QString &fileName, const QString &code, const QString &path = {});

    const QList<StatusEntry> &entries() const { return m_entries; }
    const StatusEntry &current() const { return m_entries.last(); }
    void clear() { m_entries.clear(); }

private:
    QList<StatusEntry> m_entries;
};

// Lines of a text file after its first one (0 for an empty or one-line file).
// Throws SigfisError when the file cannot be read.
int CONTA_LINHAS(const QString &path);

// The size of a file as the list shows it: kilobytes with up to two decimals,
// decimal comma, no trailing zeros, + " Kb"; 1 when the file is missing.
QString sizeText(qint64 bytes);
QString fileSizeText(const QString &path);
