/*
 * Finds records of this month's remittance that name another record (commitment, tender, contract,
 * work or inspector) that was never sent. It also finds sent commitments whose liquidated or paid
 * total in the exercise passes the stage before. The constructor builds one FileReader per file of
 * the run, listing which fields are references, keys that others name, or stage amounts. addFile
 * feeds the records of this month and earlier months in any order, since finish looks at the found
 * keys again. finish, called after every file, settles pending references against the found keys
 * and the books, then adds the stage findings.
 */
#include "generation/reference_check.h"

#include "generation/file_step.h"
#include "generation/record_fields.h"
#include "generation/record_layout.h"
#include "report/display_format.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

// The unit separator 0x1F ends each value in a key; comparableCode keeps only letters and digits,
// so no value can hold it and values never run together.
constexpr QChar kKeySeparator(0x1f);

QList<FieldSpec> specsOf(const RecordLayout &layout, const QList<int> &numbers)
{
    QList<FieldSpec> specs;
    // Specs follow the order of numbers, so the values valuesOf reads line up with the
    // reference.fields indexes that finish and missing find with indexOf.
    for (const int number : numbers) {
        for (const FieldSpec &field : layout.fields()) {
            if (field.number == number)
                specs.append(field);
        }
    }
    return specs;
}

QStringList valuesOf(QByteArrayView record, const QList<FieldSpec> &fields)
{
    QStringList values;
    values.reserve(fields.size());
    for (const FieldSpec &field : fields)
        values.append(fieldText(record, field));
    return values;
}

QString keyOf(const QStringList &values)
{
    QString key;
    for (const QString &value : values) {
        // Keys compare codes loosely: "0012-a" and "0012A" give the same key.
        key.append(comparableCode(value));
        key.append(kKeySeparator);
    }
    return key;
}

// Each kind of named record: what a finding calls it and where the user
// fixes one that was not sent.
struct NamedRecord
{
    LogTargetKind kind;
    const char *name;
    const char *whereToFix;
};

constexpr NamedRecord kNamedRecords[] = {
    {LogTargetKind::Empenho, "EMPENHO",
     "CONFIRA A DATA E A FICHA DO EMPENHO NO MÓDULO CONTAS, MENU \"DESPESA\" - \"EMPENHOS\""},
    {LogTargetKind::Licitacao, "LICITAÇÃO",
     "CONFIRA AS DATAS DE HOMOLOGAÇÃO E DE ADJUDICAÇÃO NO MÓDULO COMPRAS, MENU \"LICITACOES\""},
    {LogTargetKind::Contrato, "CONTRATO",
     "CONFIRA O INÍCIO DA VIGÊNCIA NO MÓDULO CONTAS, MENU \"CADASTRO AUXILIARES\" - \"CONTRATOS\""},
    {LogTargetKind::Obra, "OBRA", "CONFIRA A DATA E A ENTIDADE DA OBRA NO CADASTRO DE OBRAS"},
    {LogTargetKind::Fiscal, "FISCAL DE OBRA", "CONFIRA O CÓDIGO DO FISCAL NO CADASTRO DE FISCAIS DE OBRA"},
};

const NamedRecord &namedRecord(LogTargetKind kind)
{
    for (const NamedRecord &record : kNamedRecords) {
        if (record.kind == kind)
            return record;
    }
    // Only kinds listed in kNamedRecords have a name, so a reference of any other kind reaching
    // missing throws.
    throw std::logic_error("a reference to a kind of record with no name");
}

QString amountText(qint64 cents)
{
    // Amounts are whole cents, divided by 100 before formatting: 123456 is shown as 1234.56.
    return report::formatDisplay(QVariant(double(cents) / 100.0), QStringLiteral("#,##0.00"));
}

QString stageName(CommitmentStage stage)
{
    switch (stage) {
    case CommitmentStage::Empenhado:
        return QStringLiteral("EMPENHADO");
    case CommitmentStage::Liquidado:
        return QStringLiteral("LIQUIDADO");
    case CommitmentStage::Pago:
        return QStringLiteral("PAGO");
    }
    return {};
}

} // namespace

QString comparableCode(const QString &code)
{
    // Keeps letters and digits only, upper-cased: "12/345-a" becomes "12345A".
    QString comparable;
    comparable.reserve(code.size());
    for (const QChar character : code) {
        if (character.isLetterOrNumber())
            comparable.append(character.toUpper());
    }
    return comparable;
}

ErrorLogRow ReferenceFinding::logRow() const
{
    // The first column is 0, and the file name and line go together in one text such as
    // "Empenho.txt LINHA 7".
    return {0, ErrorLogRow::kReferencia, QStringLiteral("REFERÊNCIA"),
            QStringLiteral("%1 LINHA %2").arg(fileName).arg(line), erro, solucao, target};
}

QString ReferenceResult::notCheckableNote() const
{
    // Empty when every record could be checked; the year named is the one before the exercise,
    // whose database was missing.
    if (notCheckable == 0)
        return {};
    return QStringLiteral("%1 registro(s) que citam empenhos, licitações ou contratos de exercícios anteriores não "
                          "puderam ser conferidos: o banco de dados do exercício %2 não está nesta instalação.")
        .arg(notCheckable)
        .arg(exercicio - 1);
}

QList<ErrorLogRow> ReferenceResult::logRows() const
{
    QList<ErrorLogRow> rows;
    for (const ReferenceFinding &finding : findings)
        rows.append(finding.logRow());
    return rows;
}

QString ReferenceResult::endMessage() const
{
    // Either part may be absent, the two are parted by a blank line, and with neither part the
    // message is empty.
    QStringList parts;
    if (!findings.isEmpty())
        parts.append(QStringLiteral("O Tribunal Recusaria %1 Registro(s) que Citam Outros Nunca Enviados ou Passam do "
                                    "Estágio Anterior do Empenho: Confira as Linhas \"R\" do Log de Erros.")
                         .arg(findings.size()));
    if (notCheckable > 0)
        parts.append(notCheckableNote());
    return parts.join(QStringLiteral("\n\n"));
}

// For one file of the run, its fields in three roles; each use holds an index into m_references,
// m_found or m_stages and the specs to read.
class ReferenceCheck::FileReader
{
public:
    struct Use
    {
        int index; // of the reference, the set of named keys or the stage amount
        QList<FieldSpec> fields;
        FieldSpec amount{}; // stage amounts only
    };

    QString fileName;
    QList<Use> names;   // references the file's records hold
    QList<Use> named;   // references to the file's records
    QList<Use> amounts; // stages the file's records add to
};

// A reference held by a record of this month that was not found when added; values follow
// reference.fields.
struct ReferenceCheck::Pending
{
    int reference;
    qint64 line;
    QStringList values;
};

// A commitment's signed totals per stage, keyed by keyOf of its commitment fields and gathered
// over every month fed.
struct ReferenceCheck::Commitment
{
    // A record of this month that moved a stage.
    struct Place
    {
        int amount; // of the stage amounts
        qint64 line;
    };

    QString code;
    // Indexed by int(CommitmentStage), with the stage before a stage at the index below it.
    std::array<qint64, 3> cents{};
    bool sent = false; // its own record is in Empenho.txt
    // Each record of this month overwrites the place, so the month's last one is kept.
    std::array<std::optional<Place>, 3> addedThisMonth;
    // A reversal of this month: it can take a stage below the next one.
    std::array<std::optional<Place>, 3> loweredThisMonth;
};

// m_keySet starts at -1 for every reference; only references that get a set of found keys receive
// its index.
ReferenceCheck::ReferenceCheck(const ReferenceTable &table, const std::vector<std::unique_ptr<FileStep>> &steps)
    : m_references(table.references), m_stages(table.stages), m_keySet(table.references.size(), -1)
{
    // Layouts are held by pointer into the steps, which must outlive the check.
    for (const auto &step : steps)
        m_layouts.insert(step->fileName(), &step->layout());
    QHash<QString, FileReader *> readers;
    QHash<QString, int> keySets;
    // A reader is made once per file and only for files the run writes; m_readers owns it and the
    // hash only points to it.
    const auto readerOf = [&](const QString &fileName) -> FileReader * {
        if (!m_layouts.contains(fileName))
            return nullptr;
        FileReader *&reader = readers[fileName];
        if (!reader) {
            m_readers.push_back(std::make_unique<FileReader>());
            reader = m_readers.back().get();
            reader->fileName = fileName;
        }
        return reader;
    };
    for (int index = 0; index < m_references.size(); ++index) {
        const FileReference &reference = m_references[index];
        FileReader *source = readerOf(reference.fileName);
        FileReader *target = readerOf(reference.targetFile);
        // A run without one of the two files cannot tell.
        if (!source || !target)
            continue;
        // Every reference whose two files are in the run gets a names use, whatever its scope.
        source->names.append({index, specsOf(*m_layouts[reference.fileName], reference.fields)});
        // Only references within the exercise collect the target's keys; a reference of scope
        // ExercicioAnterior goes straight to the previous books in finish.
        if (reference.scope != FileReference::Scope::Exercicio)
            continue;
        // References to the same key fields share one set of keys.
        QString keyName = reference.targetFile;
        // A target Empenho.txt with fields 2 and 5 gives the name "Empenho.txt/2/5", so its reader
        // collects those keys once for every reference to them.
        for (const int number : reference.targetFields)
            keyName += QLatin1Char('/') + QString::number(number);
        if (!keySets.contains(keyName)) {
            keySets.insert(keyName, int(m_found.size()));
            m_found.emplace_back();
            target->named.append({int(m_found.size()) - 1, specsOf(*m_layouts[reference.targetFile], reference.targetFields)});
        }
        m_keySet[index] = keySets.value(keyName);
    }
    for (int index = 0; index < m_stages.size(); ++index) {
        const StageAmount &stage = m_stages[index];
        if (FileReader *reader = readerOf(stage.fileName)) {
            const RecordLayout &layout = *m_layouts[stage.fileName];
            // value(0) gives a default spec when the layout lacks the amount field.
            reader->amounts.append(
                {index, specsOf(layout, stage.commitmentFields), specsOf(layout, {stage.amountField}).value(0)});
        }
    }
}

ReferenceCheck::~ReferenceCheck() = default;

// Lists files whose earlier months are needed: those holding keys others name, or stage amounts. A
// file that only names others needs just this month, since add reads references from this month
// alone.
QStringList ReferenceCheck::earlierMonthFiles() const
{
    QStringList files;
    for (const auto &reader : m_readers) {
        if (!reader->named.isEmpty() || !reader->amounts.isEmpty())
            files.append(reader->fileName);
    }
    return files;
}

const ReferenceCheck::FileReader *ReferenceCheck::reader(const QString &fileName) const
{
    for (const auto &reader : m_readers) {
        if (reader->fileName == fileName)
            return reader.get();
    }
    return nullptr;
}

void ReferenceCheck::add(const FileReader &reader, QByteArrayView record, qint64 line, Origin origin)
{
    // Keys and stage totals gather from every origin; places and references come from this month
    // only.
    for (const FileReader::Use &use : reader.named)
        m_found[size_t(use.index)].insert(keyOf(valuesOf(record, use.fields)));
    for (const FileReader::Use &use : reader.amounts) {
        const StageAmount &stage = m_stages[use.index];
        const QStringList values = valuesOf(record, use.fields);
        Commitment &commitment = m_commitments[keyOf(values)];
        // The third commitment field is kept as the code that findings show; with fewer fields it
        // is empty.
        commitment.code = values.value(2);
        const int stageIndex = int(stage.stage);
        // Adds sign times the amount field read as an integer: sign -1 and "1500" take 1500 cents
        // off the stage, and text that is not a whole number adds 0.
        commitment.cents[size_t(stageIndex)] += stage.sign * fieldText(record, use.amount).toLongLong();
        // Only a positive committed amount marks the commitment's own record as sent.
        if (stage.stage == CommitmentStage::Empenhado && stage.sign > 0)
            commitment.sent = true;
        if (origin == Origin::EsteMes) {
            auto &places = stage.sign > 0 ? commitment.addedThisMonth : commitment.loweredThisMonth;
            places[size_t(stageIndex)] = Commitment::Place{use.index, line};
        }
    }
    if (origin != Origin::EsteMes)
        return;
    for (const FileReader::Use &use : reader.names) {
        const FileReference &reference = m_references[use.index];
        QStringList values = valuesOf(record, use.fields);
        // With blankNamesNothing set, a blank key field means the record names nothing.
        if (reference.blankNamesNothing && values.value(reference.fields.indexOf(reference.keyField)).isEmpty())
            continue;
        // Found already: kept no longer, as found it stays.
        if (reference.scope == FileReference::Scope::Exercicio
            && m_found[size_t(m_keySet[use.index])].contains(keyOf(values)))
            continue;
        m_pending.push_back({use.index, line, std::move(values)});
    }
}

void ReferenceCheck::addFile(const QString &fileName, const QByteArray &contents, Origin origin)
{
    const FileReader *fileReader = reader(fileName);
    if (!fileReader)
        return;
    // Lines count from 1 in each file, as the findings show them.
    qint64 line = 0;
    for (const QByteArrayView record : recordsOf(contents))
        add(*fileReader, record, ++line, origin);
}

ReferenceResult ReferenceCheck::finish(int exercicio, int empresa, const ReferenceBooks &books) const
{
    ReferenceResult result{{}, 0, exercicio};
    for (const Pending &pending : m_pending) {
        const FileReference &reference = m_references[pending.reference];
        // The key field's value is the code looked up in the books.
        const QString code = pending.values.value(reference.fields.indexOf(reference.keyField));
        bool earlierExercise = reference.scope == FileReference::Scope::ExercicioAnterior;
        if (!earlierExercise) {
            // Found in any month fed means sent, compared loosely through keyOf.
            if (m_found[size_t(m_keySet[pending.reference])].contains(keyOf(pending.values)))
                continue;
            // A contract or tender of an earlier year is not this exercise's to send.
            const std::optional<int> year = books.yearOf(reference.kind, code);
            // A code the books place in a year below the exercise is looked for in the previous
            // exercise instead; with no year, or a later one, it is missing here.
            earlierExercise = year && *year < exercicio;
        }
        if (!earlierExercise) {
            result.findings.append(missing(pending, empresa, std::nullopt));
            continue;
        }
        // With no previous books the record is only counted as not checkable; books lacking the
        // code give a finding naming the previous year, and books holding it give nothing.
        const std::optional<bool> held = books.inPreviousExercise(reference.kind, code);
        if (!held)
            ++result.notCheckable;
        else if (!*held)
            result.findings.append(missing(pending, empresa, exercicio - 1));
    }
    checkStages(empresa, result.findings);
    return result;
}

ReferenceFinding ReferenceCheck::missing(const Pending &pending, int empresa, std::optional<int> previous) const
{
    const FileReference &reference = m_references[pending.reference];
    const QList<FieldSpec> fields = specsOf(*m_layouts[reference.fileName], reference.fields);
    const qsizetype keyIndex = reference.fields.indexOf(reference.keyField);
    const QString code = pending.values.value(keyIndex);
    QStringList fieldValues;
    // Each field's name is paired with its value by position, name then a blank then value.
    for (qsizetype i = 0; i < fields.size(); ++i)
        fieldValues.append(RecordLayout::fieldName(fields[i]) + QLatin1Char(' ') + pending.values[i]);
    const NamedRecord &named = namedRecord(reference.kind);
    const QString what = QString::fromUtf8(named.name) + QLatin1Char(' ')
        + (code.isEmpty() ? QStringLiteral("EM BRANCO") : code);
    // With previous set, the previous exercise's database lacks the code; unset, neither this
    // remittance nor earlier months of the exercise hold it in the target file.
    const QString where = previous ? QStringLiteral("NÃO ESTÁ NO BANCO DE DADOS DO EXERCÍCIO %1").arg(*previous)
                                   : QStringLiteral("NÃO ESTÁ EM %1 DESTA REMESSA NEM DOS MESES ANTERIORES DO EXERCÍCIO")
                                         .arg(reference.targetFile);
    ReferenceFinding finding;
    finding.fileName = reference.fileName;
    finding.line = pending.line;
    finding.field = RecordLayout::fieldName(fields.value(keyIndex));
    finding.value = code;
    finding.erro = QStringLiteral("%1 %2 (%3 LINHA %4: %5)")
                       .arg(what, where, reference.fileName)
                       .arg(pending.line)
                       .arg(fieldValues.join(QStringLiteral(", ")));
    finding.solucao = QString::fromUtf8(named.whereToFix);
    // The target lets the log row lead to the named record, together with the entity.
    finding.target = {reference.kind, code, empresa};
    return finding;
}

void ReferenceCheck::checkStages(int empresa, QList<ReferenceFinding> &result) const
{
    QList<ReferenceFinding> findings;
    // Each stage against the one before it: liquidated within committed,
    // paid within liquidated.
    for (const Commitment &commitment : m_commitments) {
        // A commitment never sent is told by the references that name it.
        if (!commitment.sent)
            continue;
        // Liquidated is checked against committed and paid against liquidated, each on its own, so
        // one commitment can give two findings.
        for (const int stage : {int(CommitmentStage::Liquidado), int(CommitmentStage::Pago)}) {
            const qint64 amount = commitment.cents[size_t(stage)];
            const qint64 limit = commitment.cents[size_t(stage - 1)];
            // With committed 1000 and liquidated 1200 in cents, 1200 > 1000, so liquidated is
            // told; equal totals pass.
            if (amount <= limit)
                continue;
            // Told on the month that went past it, on its record: one that
            // added to the stage or lowered the one before. A record that
            // only raised the one before went past nothing.
            const std::optional<Commitment::Place> &added = commitment.addedThisMonth[size_t(stage)];
            // The record that added to the stage this month is named first; otherwise this month's
            // reversal of the stage before is named.
            const auto &place = added ? added : commitment.loweredThisMonth[size_t(stage - 1)];
            // With no such record this month, no finding is made.
            if (!place)
                continue;
            const StageAmount &amountField = m_stages[place->amount];
            ReferenceFinding finding;
            finding.fileName = amountField.fileName;
            finding.line = place->line;
            finding.field =
                RecordLayout::fieldName(specsOf(*m_layouts[amountField.fileName], {amountField.amountField}).value(0));
            finding.value = amountText(amount);
            finding.erro = QStringLiteral("EMPENHO %1: %2 (%3) ACIMA DO %4 (%5) NO EXERCÍCIO")
                               .arg(commitment.code, stageName(CommitmentStage(stage)), amountText(amount),
                                    stageName(CommitmentStage(stage - 1)), amountText(limit));
            finding.solucao = QStringLiteral("CONFIRA OS VALORES DO EMPENHO, DAS LIQUIDAÇÕES, DOS PAGAMENTOS E DOS "
                                             "ESTORNOS NO MÓDULO CONTAS, MENU \"DESPESA\"");
            finding.target = {LogTargetKind::Empenho, commitment.code, empresa};
            findings.append(finding);
        }
    }
    // Sorted by file and line so the order does not follow the order the commitments are stored
    // in.
    std::sort(findings.begin(), findings.end(), [](const ReferenceFinding &a, const ReferenceFinding &b) {
        return std::tie(a.fileName, a.line) < std::tie(b.fileName, b.line);
    });
    result.append(findings);
}
