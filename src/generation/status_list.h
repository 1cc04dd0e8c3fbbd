#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The state of a file in the status list. Its number is the code that the
// command line prints.
enum class FileStatus {
    ComErros = 0,    // written with logged errors
    Gerado = 1,      // written
    Preenchendo = 2, // being written
    SemDados = 3,    // no row: no file
};

// "0" to "3".
QString statusCode(FileStatus status);

struct StatusEntry
{
    QString fileName;
    FileStatus status;
    QString lines; // "Linhas"
    QString date;  // "Data", dd/mm/yyyy
    QString size;  // "Tamanho", e.g. "1,5 Kb"
    QString path;  // "Arquivo Gerado em..."
};

// What the run wrote into a file: its lines (line feeds, including any kept
// inside a field) and its bytes.
struct WrittenFile
{
    QString path;
    qint64 lines = 0;
    qint64 bytes = 0;
};

// The status list of a run: one row per file, in run order.
class StatusList
{
public:
    // Preenchendo adds a row that becomes the current one; SemDados only
    // changes its status; ComErros and Gerado also fill its line count, date,
    // size and path.
    void ESCREVE_ESTATUS(const QString &fileName, FileStatus status, const WrittenFile &file = {});

    const QList<StatusEntry> &entries() const { return m_entries; }
    const StatusEntry &current() const { return m_entries.last(); }
    void clear() { m_entries.clear(); }

private:
    QList<StatusEntry> m_entries;
};

// The size of a file as the list shows it: kilobytes with up to two decimals,
// decimal comma, no trailing zeros, + " Kb".
QString sizeText(qint64 bytes);
