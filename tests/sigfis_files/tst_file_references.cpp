/*
 * Tests the check that refuses a record naming a record the court was never sent, and the check
 * that a commitment's stages stay within each other. Each test builds Sent records as maps from
 * field number to text. check() writes them as fixed-width Windows-1252 lines through the real
 * layouts of the steps made in initTestCase, groups them into one file per name and origin, feeds
 * the files to ReferenceCheck and inspects what finish returns. TestBooks answers the checker's
 * questions about a code's year and the previous exercise's books. The data-driven tests add one
 * row per table reference, so a new reference is tested too.
 */
#include "format/windows1252.h"
#include "generation/file_step.h"
#include "generation/record_layout.h"
#include "generation/reference_check.h"
#include "sigfis_files/file_references.h"
#include "sigfis_files/remittance_files.h"

#include <QHash>
#include <QMap>
#include <QTest>

#include <optional>

namespace {

// The exercise given to remittanceSteps and to finish; the previous exercise, kExercicio - 1, is
// 2023 throughout.
constexpr int kExercicio = 2024;
// The entity given to finish; every expected LogTarget carries it as its third member.
constexpr int kEmpresa = 3;

using Origin = ReferenceCheck::Origin;

// A record's values by field number; the fields not given are blank.
using FieldValues = QMap<int, QString>;

// A record of a file, sent this month or in an earlier month.
struct Sent
{
    QString fileName;
    FieldValues values;
    // EsteMes records form this run's files; MesAnterior records go into separate files of earlier
    // months, even when they share a file name.
    Origin origin = Origin::EsteMes;
};

// A stage finding as the test expects it: the file, the 1-based line within that file's records of
// its origin, the field number (compared through fieldOf by its layout name) and the value as the
// finding shows it, with comma decimals and dot thousands.
struct ExpectedFinding
{
    QString fileName;
    qint64 line;
    int field;
    QString value;
};

// The books of a run, holding records of one kind only. Asked about any
// other kind they place the record in an earlier exercise whose books hold
// it, so that a check asking about the wrong kind lets a missing record by.
struct TestBooks
{
    LogTargetKind kind = LogTargetKind::Nenhum;
    std::optional<int> year;    // of every record of `kind` in the current books
    QHash<QString, bool> held;  // by the previous exercise's books; missing = not held
    bool previousAtHand = true;

    // Both lambdas capture a copy of the TestBooks, so changing the struct after calling books()
    // does not reach the check.
    ReferenceBooks books() const
    {
        return {
            [*this](LogTargetKind asked, const QString &) -> std::optional<int> {
                // For the books' own kind this gives `year`, which may be empty; any other kind is
                // placed in 2023.
                return asked == kind ? year : kExercicio - 1;
            },
            [*this](LogTargetKind asked, const QString &code) -> std::optional<bool> {
                if (!previousAtHand)
                    return std::nullopt;
                // A code never inserted in `held` reads as false, so the books do not hold it.
                return asked != kind || held.value(code);
            },
        };
    }
};

// Joins the numbers with commas: {3, 1, 2} gives "3,1,2", and an empty list gives an empty string.
QString numbers(const QList<int> &fields)
{
    QStringList texts;
    for (const int field : fields)
        texts.append(QString::number(field));
    return texts.join(QLatin1Char(','));
}

// "LiqEmp.txt 3,1,2 -> Empenho.txt 1,2,3"
QString rowName(const FileReference &reference)
{
    // Used as the QTest row name, so a failing row shows which reference it came from.
    return QStringLiteral("%1 %2 -> %3 %4")
        .arg(reference.fileName, numbers(reference.fields), reference.targetFile, numbers(reference.targetFields));
}

qsizetype keyPosition(const FileReference &reference)
{
    // Gives -1 when keyField is not among `fields`; then no position receives the code.
    return reference.fields.indexOf(reference.keyField);
}

// The values a record gives to `fields` (one per position): `code` for the
// key, a value of its own for each other position.
FieldValues valuesNaming(const FileReference &reference, const QList<int> &fields, const QString &code)
{
    // Positions are counted in reference.fields but applied to whichever list is passed. A naming
    // record and its named record therefore agree position by position, and everyKeyFieldCounts
    // breaks them one position at a time.
    FieldValues values;
    for (qsizetype position = 0; position < fields.size(); ++position)
        values[fields[position]] =
            position == keyPosition(reference) ? code : QString::number(11 * (position + 1));
    return values;
}

// The record of the referencing file that names `code`.
Sent naming(const FileReference &reference, const QString &code, Origin origin = Origin::EsteMes)
{
    return {reference.fileName, valuesNaming(reference, reference.fields, code), origin};
}

Sent named(const FileReference &reference, const QString &code, Origin origin = Origin::EsteMes)
{
    // The record in the target file that a naming record with the same code points at.
    return {reference.targetFile, valuesNaming(reference, reference.targetFields, code), origin};
}

const FileReference &referenceOf(const QString &fileName, const QString &targetFile)
{
    for (const FileReference &reference : fileReferences().references) {
        if (reference.fileName == fileName && reference.targetFile == targetFile)
            return reference;
    }
    // qFatal aborts the whole run when the pair is not in the table.
    qFatal("no reference from %s to %s", qPrintable(fileName), qPrintable(targetFile));
}

const QString kEmpenho = QStringLiteral("Empenho.txt");
const QString kEstorEmp = QStringLiteral("EstorEmp.txt");
const QString kLiqEmp = QStringLiteral("LiqEmp.txt");
const QString kPagEmp = QStringLiteral("PagEmp.txt");

// One commitment's record in a file of its stages: UG 12, unit 34, number
// `nempg` and `amount`, in the fields the court's layouts give them.
Sent commitmentRecord(const QString &fileName, const QString &nempg, const QString &amount,
                      Origin origin = Origin::EsteMes)
{
    struct Fields
    {
        int ug, unit, number, amount;
    };
    // Field numbers for UG, unit, number and amount in each stage file. LiqEmp puts the number in
    // field 2 and the UG in field 3, which is why the "empenho nunca enviado" row expects LiqEmp
    // field 2 and PagEmp field 3.
    static const QHash<QString, Fields> layouts{
        {kEmpenho, {1, 2, 3, 11}}, {kEstorEmp, {1, 2, 3, 8}}, {kLiqEmp, {3, 1, 2, 5}}, {kPagEmp, {1, 2, 3, 6}}};
    const Fields fields = layouts.value(fileName);
    return {fileName,
            {{fields.ug, QStringLiteral("12")}, {fields.unit, QStringLiteral("34")}, {fields.number, nempg},
             {fields.amount, amount}},
            origin};
}

} // namespace

// Registers these types so they can be QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(QList<Sent>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(QList<ExpectedFinding>)

// Every reference of the table, with each file's real layout: a record that
// names a record the court was never sent is refused on import.
class TestFileReferences : public QObject
{
    Q_OBJECT

private slots:
    // Must run before any test: layoutOf, fieldOf and every ReferenceCheck read the layouts of
    // these steps.
    void initTestCase() { m_steps = remittanceSteps(kExercicio); }

    void namedRecord_data() { addReferenceRows(everyReference); }
    // For this-exercise references, 4501 is sent in the target file and 4502 is not. For
    // earlier-exercise references, the previous books hold 4501 and the target file carries 4502
    // instead, so a record sent this exercise must not satisfy an earlier-exercise reference.
    // Either way only the 4502 record is found.
    void namedRecord()
    {
        QFETCH(int, index);
        const FileReference &reference = fileReferences().references[index];
        const QString sent = QStringLiteral("4501");
        const QString other = QStringLiteral("4502");
        TestBooks books{reference.kind, kExercicio};
        QList<Sent> records{naming(reference, sent), naming(reference, other)};
        if (reference.scope == FileReference::Scope::Exercicio) {
            records.append(named(reference, sent));
        } else {
            // A record of an earlier exercise is not one this exercise sent
            // under the same number.
            books.held.insert(sent, true);
            records.append(named(reference, other));
        }

        const ReferenceResult result = checkOne(reference, records, books);

        QCOMPARE(result.notCheckable, 0);
        QCOMPARE(result.findings.size(), 1);
        const ReferenceFinding &finding = result.findings.first();
        QCOMPARE(finding.fileName, reference.fileName);
        QCOMPARE(finding.line, 2);
        QCOMPARE(finding.field, RecordLayout::fieldName(fieldOf(reference.fileName, reference.keyField)));
        QCOMPARE(finding.value, other);
        QCOMPARE(finding.target, (LogTarget{reference.kind, other, kEmpresa}));
        // The error names the target file for a this-exercise reference and exercise 2023
        // otherwise.
        QVERIFY2(finding.erro.contains(reference.scope == FileReference::Scope::Exercicio
                                           ? reference.targetFile
                                           : QStringLiteral("EXERCÍCIO %1").arg(kExercicio - 1)),
                 qPrintable(finding.erro));
    }

    // A record of the named file with the same code but another value in
    // one of the other key fields is another record.
    void everyKeyFieldCounts_data() { addReferenceRows(namesThisExercise); }
    // Both sides carry "11", "22", ... outside the key. A "99" in one target position leaves a
    // record with the right code that still must not match.
    void everyKeyFieldCounts()
    {
        QFETCH(int, index);
        const FileReference &reference = fileReferences().references[index];
        const QString code = QStringLiteral("4501");
        for (qsizetype position = 0; position < reference.targetFields.size(); ++position) {
            if (position == keyPosition(reference))
                continue;
            Sent target = named(reference, code);
            target.values[reference.targetFields[position]] = QStringLiteral("99");

            const ReferenceResult result =
                checkOne(reference, {naming(reference, code), target}, {reference.kind, kExercicio});

            const QString field = QStringLiteral("campo %1").arg(reference.targetFields[position]);
            // The message names the field, so a failure shows which position went uncompared.
            QVERIFY2(result.findings.size() == 1, qPrintable(field));
            QCOMPARE(result.findings.first().value, code);
        }
    }

    void earlierExerciseNotAtHand_data() { addReferenceRows(namesEarlierExercise); }
    // Both codes belong to 2023, but the previous books are not at hand. Neither record can be
    // found or confirmed, so both count as not checkable, and the note gives the count and the
    // missing exercise.
    void earlierExerciseNotAtHand()
    {
        QFETCH(int, index);
        const FileReference &reference = fileReferences().references[index];
        TestBooks books{reference.kind, kExercicio - 1};
        books.previousAtHand = false;

        const ReferenceResult result =
            checkOne(reference, {naming(reference, QStringLiteral("4501")), naming(reference, QStringLiteral("4502"))},
                     books);

        QVERIFY(result.findings.isEmpty());
        QCOMPARE(result.notCheckable, 2);
        QCOMPARE(result.notCheckableNote(),
                 QStringLiteral("2 registro(s) que citam empenhos, licitações ou contratos de exercícios anteriores "
                                "não puderam ser conferidos: o banco de dados do exercício 2023 não está nesta "
                                "instalação."));
    }

    // A blank code names a record like any other code, unless the row says
    // a blank names nothing.
    void blankCode_data() { addReferenceRows(everyReference); }
    // No target record is sent, so a blank code that names something yields one finding.
    void blankCode()
    {
        QFETCH(int, index);
        const FileReference &reference = fileReferences().references[index];

        const ReferenceResult result =
            checkOne(reference, {naming(reference, QString())}, {reference.kind, kExercicio});

        QCOMPARE(result.findings.size(), reference.blankNamesNothing ? 0 : 1);
        QCOMPARE(result.notCheckable, 0);
    }

    // A tender number is written as stored, in Windows-1252, and told as
    // stored.
    void codeInWindows1252()
    {
        // Runs the whole table through check. recordOf writes these codes, with Ã, º and an en
        // dash, through toWindows1252, and the finding's value and target key must come back equal
        // to the text as stored.
        const FileReference &reference = referenceOf(QStringLiteral("ItemLic.txt"), QStringLiteral("Licitaca.txt"));
        const QString sent = QStringLiteral("PREGÃO Nº 7–2024");
        const QString other = QStringLiteral("PREGÃO Nº 8–2024");

        const ReferenceResult result =
            check({naming(reference, sent), naming(reference, other), named(reference, sent)},
                  {reference.kind, kExercicio});

        QCOMPARE(result.findings.size(), 1);
        QCOMPARE(result.findings.first().value, other);
        QCOMPARE(result.findings.first().target.key, other);
    }

    // A code missing from the exercise's files, told apart by where the books
    // place it. The target file holds another record of the same kind.
    void books_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("targetFile");
        QTest::addColumn<std::optional<int>>("year");
        QTest::addColumn<std::optional<bool>>("held");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("notCheckable");

        const QString notSent = QStringLiteral("NÃO ESTÁ EM %1 DESTA REMESSA");
        const QString notHeld = QStringLiteral("NÃO ESTÁ NO BANCO DE DADOS DO EXERCÍCIO 2023");
        // Both references run through the same five cases. The target file always holds code 4502,
        // so the file is present but lacks 4501.
        const std::pair<QString, QString> references[]{
            {kPagEmp, kEmpenho}, {QStringLiteral("Contrato.txt"), QStringLiteral("Licitaca.txt")}};
        for (const auto &[fileName, targetFile] : references) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s %s", qPrintable(fileName), name) << fileName << targetFile;
            };
            // Placed in 2023 and held by the 2023 books: no finding and nothing uncheckable.
            row("de 2023 no banco de 2023") << std::optional(2023) << std::optional(true) << QString() << 0;
            row("de 2023 fora do banco de 2023") << std::optional(2023) << std::optional(false) << notHeld << 0;
            // An empty `held` turns previousAtHand off, so the code is counted as not checkable
            // instead of reported.
            row("de 2023 sem o banco de 2023") << std::optional(2023) << std::optional<bool>() << QString() << 1;
            // A year of 2024, or no year at all, reports the code as missing from this
            // remittance's target file.
            row("de 2024 não enviado") << std::optional(2024) << std::optional(true) << notSent.arg(targetFile) << 0;
            row("fora dos livros") << std::optional<int>() << std::optional(true) << notSent.arg(targetFile) << 0;
        }
    }
    void books()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, targetFile);
        QFETCH(std::optional<int>, year);
        QFETCH(std::optional<bool>, held);
        QFETCH(QString, where);
        QFETCH(int, notCheckable);
        const FileReference &reference = referenceOf(fileName, targetFile);
        const QString code = QStringLiteral("4501");
        TestBooks books{reference.kind, year};
        books.previousAtHand = held.has_value();
        // With `held` empty the code is inserted as false, but held lookups then return nullopt
        // before reading it.
        books.held.insert(code, held.value_or(false));

        const ReferenceResult result =
            check({naming(reference, code), named(reference, QStringLiteral("4502"))}, books);

        QCOMPARE(result.notCheckable, notCheckable);
        QCOMPARE(result.findings.size(), where.isEmpty() ? 0 : 1);
        if (!where.isEmpty()) {
            QCOMPARE(result.findings.first().value, code);
            QVERIFY2(result.findings.first().erro.contains(where), qPrintable(result.findings.first().erro));
        }
    }

    // Earlier months' files tell what the court already holds; their own
    // references were checked when they were sent.
    void months_data()
    {
        QTest::addColumn<QList<Sent>>("records");
        QTest::addColumn<int>("findings");

        const FileReference &reference = referenceOf(kPagEmp, kEmpenho);
        const QString code = QStringLiteral("4501");
        // A target written in a later file of the same month still counts.
        QTest::newRow("enviado neste mês") << QList<Sent>{naming(reference, code), named(reference, code)} << 0;
        QTest::newRow("enviado neste mês, num arquivo escrito depois")
            << QList<Sent>{named(reference, code), naming(reference, code)} << 0;
        // A target sent in an earlier month satisfies the reference.
        QTest::newRow("enviado num mês anterior")
            << QList<Sent>{naming(reference, code), named(reference, code, Origin::MesAnterior)} << 0;
        QTest::newRow("nunca enviado") << QList<Sent>{naming(reference, code)} << 1;
        // A referencing record of an earlier month is not checked again, so the missing target
        // yields nothing.
        QTest::newRow("citado num mês anterior") << QList<Sent>{naming(reference, code, Origin::MesAnterior)} << 0;
    }
    void months()
    {
        QFETCH(QList<Sent>, records);
        QFETCH(int, findings);

        // These books place every commitment in 2024, so a missing one is reported as not sent
        // rather than looked up in 2023.
        const ReferenceResult result = check(records, {LogTargetKind::Empenho, kExercicio});

        QCOMPARE(result.findings.size(), findings);
    }

    // What a run reads of its earlier months: every file named in the
    // exercise and every file of a stage, and nothing else.
    void earlierMonthFiles()
    {
        QStringList expected;
        // Expects the targets of this-exercise references plus every stage file, without
        // duplicates. Both sides are sorted because order is not compared.
        for (const FileReference &reference : fileReferences().references) {
            if (reference.scope == FileReference::Scope::Exercicio)
                expected.append(reference.targetFile);
        }
        for (const StageAmount &stage : fileReferences().stages)
            expected.append(stage.fileName);
        expected.removeDuplicates();
        expected.sort();

        QStringList files = ReferenceCheck(fileReferences(), m_steps).earlierMonthFiles();
        files.sort();

        QCOMPARE(files, expected);
    }

    // A commitment's stages over the exercise: liquidated within committed
    // net of its reversals, paid within liquidated.
    void stages_data()
    {
        QTest::addColumn<QList<Sent>>("records");
        QTest::addColumn<QList<ExpectedFinding>>("expected");
        QTest::addColumn<QStringList>("amounts");

        const auto record = [](const QString &fileName, const char *nempg, const char *amount,
                               Origin origin = Origin::EsteMes) {
            return commitmentRecord(fileName, QString::fromLatin1(nempg), QString::fromLatin1(amount), origin);
        };
        const Origin earlier = Origin::MesAnterior;

        QTest::newRow("pago acima do liquidado")
            << QList<Sent>{record(kEmpenho, "567", "200.00"), record(kEmpenho, "568", "50.00"),
                           record(kLiqEmp, "567", "100.00"), record(kLiqEmp, "568", "50.00"),
                           record(kPagEmp, "568", "50.00"), record(kPagEmp, "567", "150.00")}
            << QList<ExpectedFinding>{{kPagEmp, 2, 6, QStringLiteral("150,00")}}
            << QStringList{QStringLiteral("150,00"), QStringLiteral("100,00")};
        QTest::newRow("pago igual ao liquidado")
            << QList<Sent>{record(kEmpenho, "567", "200.00"), record(kLiqEmp, "567", "100.00"),
                           record(kPagEmp, "567", "100.00")}
            << QList<ExpectedFinding>{} << QStringList{};
        // 200 committed less 80 reversed leaves 120, below the 150 liquidated.
        QTest::newRow("liquidado acima do empenhado menos o estorno")
            << QList<Sent>{record(kEmpenho, "567", "200.00"), record(kEstorEmp, "567", "80.00"),
                           record(kLiqEmp, "567", "150.00")}
            << QList<ExpectedFinding>{{kLiqEmp, 1, 5, QStringLiteral("150,00")}}
            << QStringList{QStringLiteral("150,00"), QStringLiteral("120,00")};
        // Earlier months committed and liquidated 100. Reversing 30 now leaves 70, below the
        // liquidated 100, so the finding falls on the reversal with the liquidated total as its
        // value.
        QTest::newRow("estorno deste mês abaixo do já liquidado")
            << QList<Sent>{record(kEmpenho, "567", "100.00", earlier), record(kLiqEmp, "567", "100.00", earlier),
                           record(kEstorEmp, "567", "30.00")}
            << QList<ExpectedFinding>{{kEstorEmp, 1, 8, QStringLiteral("100,00")}}
            << QStringList{QStringLiteral("100,00"), QStringLiteral("70,00")};
        QTest::newRow("pagamentos de meses anteriores contam")
            << QList<Sent>{record(kEmpenho, "567", "200.00", earlier), record(kLiqEmp, "567", "200.00", earlier),
                           record(kPagEmp, "567", "120.00", earlier), record(kPagEmp, "567", "100.00")}
            << QList<ExpectedFinding>{{kPagEmp, 1, 6, QStringLiteral("220,00")}}
            << QStringList{QStringLiteral("220,00"), QStringLiteral("200,00")};
        // 600 + 500 liquidated = 1100 against 1000 committed, written with a dot for thousands.
        QTest::newRow("liquidações de meses anteriores contam")
            << QList<Sent>{record(kEmpenho, "567", "1000.00", earlier), record(kLiqEmp, "567", "600.00", earlier),
                           record(kLiqEmp, "567", "500.00")}
            << QList<ExpectedFinding>{{kLiqEmp, 1, 5, QStringLiteral("1.100,00")}}
            << QStringList{QStringLiteral("1.100,00"), QStringLiteral("1.000,00")};
        // The excess lies only in earlier months, and this month's 50 payment is within the 150
        // liquidated, so nothing is reported.
        QTest::newRow("excedido só num mês anterior")
            << QList<Sent>{record(kEmpenho, "567", "100.00", earlier), record(kLiqEmp, "567", "150.00", earlier),
                           record(kPagEmp, "567", "50.00")}
            << QList<ExpectedFinding>{} << QStringList{};
        // Liquidations reach 120, within 200 committed. The earlier 150 payment exceeds them, but
        // this month sent no payment, and the row expects nothing.
        QTest::newRow("excedido num mês anterior, liquidado aumentado neste mês")
            << QList<Sent>{record(kEmpenho, "567", "200.00", earlier), record(kLiqEmp, "567", "100.00", earlier),
                           record(kPagEmp, "567", "150.00", earlier), record(kLiqEmp, "567", "20.00")}
            << QList<ExpectedFinding>{} << QStringList{};
        // Its references say it: no stage is told of it.
        QTest::newRow("empenho nunca enviado")
            << QList<Sent>{record(kLiqEmp, "567", "100.00"), record(kPagEmp, "567", "150.00")}
            << QList<ExpectedFinding>{{kLiqEmp, 1, 2, QStringLiteral("567")}, {kPagEmp, 1, 3, QStringLiteral("567")}}
            << QStringList{};
    }
    void stages()
    {
        QFETCH(QList<Sent>, records);
        QFETCH(QList<ExpectedFinding>, expected);
        QFETCH(QStringList, amounts);

        const ReferenceResult result = check(records, {LogTargetKind::Empenho, kExercicio});

        // Findings are compared in order, and every one names commitment 567 of kEmpresa.
        QCOMPARE(result.findings.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const ReferenceFinding &finding = result.findings[i];
            QCOMPARE(finding.fileName, expected[i].fileName);
            QCOMPARE(finding.line, expected[i].line);
            QCOMPARE(finding.field, RecordLayout::fieldName(fieldOf(expected[i].fileName, expected[i].field)));
            QCOMPARE(finding.value, expected[i].value);
            QCOMPARE(finding.target, (LogTarget{LogTargetKind::Empenho, QStringLiteral("567"), kEmpresa}));
        }
        // Reads the first finding, so only rows that expect a finding may list amounts.
        for (const QString &amount : amounts)
            QVERIFY2(result.findings.first().erro.contains(amount), qPrintable(result.findings.first().erro));
    }

private:
    static bool everyReference(const FileReference &) { return true; }
    static bool namesThisExercise(const FileReference &reference)
    {
        return reference.scope == FileReference::Scope::Exercicio;
    }
    static bool namesEarlierExercise(const FileReference &reference)
    {
        return reference.scope == FileReference::Scope::ExercicioAnterior;
    }

    // One data row per row of the table, so that a new row is tested too.
    void addReferenceRows(bool (*selected)(const FileReference &))
    {
        QTest::addColumn<int>("index");
        const QList<FileReference> &references = fileReferences().references;
        // An empty table would add no rows, and the data-driven tests would pass without checking
        // anything.
        QVERIFY(!references.isEmpty());
        for (int index = 0; index < references.size(); ++index) {
            // The index, not the reference, is the row's data; each test looks the reference up
            // again.
            if (selected(references[index]))
                QTest::newRow(qPrintable(rowName(references[index]))) << index;
        }
    }

    const RecordLayout &layoutOf(const QString &fileName) const
    {
        for (const auto &step : m_steps) {
            if (step->fileName() == fileName)
                return step->layout();
        }
        // qFatal aborts the run for a file with no step.
        qFatal("no step %s", qPrintable(fileName));
    }

    FieldSpec fieldOf(const QString &fileName, int number) const
    {
        for (const FieldSpec &field : layoutOf(fileName).fields()) {
            if (field.number == number)
                return field;
        }
        // An unknown field number aborts the run rather than failing one test.
        qFatal("no field %d in %s", number, qPrintable(fileName));
    }

    // The record as the run writes it: each given field in its format, in
    // Windows-1252.
    QByteArray recordOf(const Sent &sent) const
    {
        const RecordLayout &layout = layoutOf(sent.fileName);
        // Starts as spaces of the full record length, so fields missing from `values` stay blank.
        QString record(layout.recordLength(), QLatin1Char(' '));
        for (auto value = sent.values.begin(); value != sent.values.end(); ++value) {
            const FieldSpec field = fieldOf(sent.fileName, value.key());
            QString text;
            appendField(text, field.format, field.width, value.value());
            // start is 1-based, hence the -1. Exactly `width` characters are replaced at that
            // position.
            record.replace(field.start - 1, field.width, text);
        }
        return toWindows1252(record);
    }

    // Each file's records as one file, in the order of their first record.
    ReferenceResult check(const ReferenceTable &table, const QList<Sent> &records, const TestBooks &books) const
    {
        // Records sharing name and origin become one file, so finding lines count within that
        // group.
        ReferenceCheck check(table, m_steps);
        QList<std::pair<QString, Origin>> files;
        QMap<std::pair<QString, Origin>, QByteArray> contents;
        for (const Sent &sent : records) {
            const std::pair file{sent.fileName, sent.origin};
            // Files are added in the order of their first record, which the months rows use to
            // write a target after the file naming it.
            if (!contents.contains(file))
                files.append(file);
            // Each record ends with CRLF.
            contents[file] += recordOf(sent) + "\r\n";
        }
        for (const auto &file : files)
            check.addFile(file.first, contents.value(file), file.second);
        return check.finish(kExercicio, kEmpresa, books.books());
    }
    ReferenceResult check(const QList<Sent> &records, const TestBooks &books) const
    {
        return check(fileReferences(), records, books);
    }
    // The row alone, so that the other references of its file stay silent.
    ReferenceResult checkOne(const FileReference &reference, const QList<Sent> &records, const TestBooks &books) const
    {
        // A table with only this reference and an empty second list. Other references of the same
        // file, whose fields the test leaves blank or arbitrary, then raise nothing.
        return check(ReferenceTable{{reference}, {}}, records, books);
    }

    // Owned here and built once in initTestCase.
    std::vector<std::unique_ptr<FileStep>> m_steps;
};

QTEST_GUILESS_MAIN(TestFileReferences)
#include "tst_file_references.moc"
