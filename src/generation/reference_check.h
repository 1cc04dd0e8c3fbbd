#pragma once

#include "generation/error_log.h"
#include "generation/file_reference.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FileStep;
class RecordLayout;

// A record the court would refuse for what it names: a record of another
// file it was never sent, or a stage of a commitment above the one before.
struct ReferenceFinding
{
    QString fileName; // the file of the record
    qint64 line = 0;  // the record's line in its file, from 1
    QString field;    // "Campo 2 (NEMPG)"
    QString value;    // the code not found, or the amount above
    QString erro;
    QString solucao;
    LogTarget target; // the named record, as the books hold it

    // The finding as the log shows it, beside the validation rows: "R".
    ErrorLogRow logRow() const;
};

// A code as references are matched: its letters and digits. A layout that
// cleans a code writes tender 005/2024 as 0052024, and it is the same tender.
QString comparableCode(const QString &code);

// Where the books place a record that a file names.
struct ReferenceBooks
{
    // The year of the record in the current books; none when they hold none.
    std::function<std::optional<int>(LogTargetKind kind, const QString &code)> yearOf;
    // Whether the previous exercise's books hold it; none when they are not
    // at hand.
    std::function<std::optional<bool>(LogTargetKind kind, const QString &code)> inPreviousExercise;
};

struct ReferenceResult
{
    QList<ReferenceFinding> findings;
    // References to a record of an earlier exercise with no books of that
    // exercise at hand: neither found nor missing.
    qint64 notCheckable = 0;
    int exercicio = 0;

    // Said once when some could not be checked; empty otherwise.
    QString notCheckableNote() const;
    // The findings as the log shows them.
    QList<ErrorLogRow> logRows() const;
    // Told at the end of a run with findings, beside its other message.
    QString endMessage() const;
};

// Checks what a run's records name against the records of the run and of
// the earlier months of the exercise, and the stages of each commitment
// against each other. Records come one by one; only the fields the table
// names are kept.
class ReferenceCheck
{
public:
    enum class Origin { EsteMes, MesAnterior };

    ReferenceCheck(const ReferenceTable &table, const std::vector<std::unique_ptr<FileStep>> &steps);
    ~ReferenceCheck();

    // The files an earlier month must give: those named, and those of a
    // commitment's stages.
    QStringList earlierMonthFiles() const;

    // The reader of one file's records; none when the table has no use for it.
    class FileReader;
    const FileReader *reader(const QString &fileName) const;
    void add(const FileReader &reader, QByteArrayView record, qint64 line, Origin origin);
    // Every record of a file.
    void addFile(const QString &fileName, const QByteArray &contents, Origin origin);

    ReferenceResult finish(int exercicio, int empresa, const ReferenceBooks &books) const;

private:
    struct Pending;
    struct Commitment;

    ReferenceFinding missing(const Pending &pending, int empresa, std::optional<int> previous) const;
    void checkStages(int empresa, QList<ReferenceFinding> &findings) const;

    QList<FileReference> m_references;
    QList<StageAmount> m_stages;
    QHash<QString, const RecordLayout *> m_layouts;
    std::vector<std::unique_ptr<FileReader>> m_readers;
    // The keys of the named files' records, one set per named file and
    // fields; the set of each reference.
    std::vector<QSet<QString>> m_found;
    QList<int> m_keySet;
    std::vector<Pending> m_pending;
    QHash<QString, Commitment> m_commitments;
};
