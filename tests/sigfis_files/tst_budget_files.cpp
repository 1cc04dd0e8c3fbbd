/*
 * Tests of the budget file steps (sources, revenue and expenditure items, allocations,
 * alterations, revenue forecasts and their changes). Each test fills a fresh TestInstallation with
 * SQL, then builds a StepHarness on it, gives it court lookup tables and inputs where needed, and
 * runs one or more steps. It then checks the fixed-width records written, the error-log rows and
 * each file's status. Records and log rows are mostly compared after sorting, so a step's write
 * order does not matter. The "1234" unit, year and March competence in expected records are the
 * harness's defaults where a test does not set them.
 */
#include "sigfis_files/budget_files.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QTest>

namespace {

// Column names for the court's source list. Each row given with them to setCourtTable lists its
// values in this order: code, then description.
const QStringList kSourceFields = {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")};
// Columns of the court's revenue and expenditure item lists. The TIPO value ("1" or "0") decides
// the kind written and whether a code is logged, as espRec and prevRec show.
const QStringList kItemFields = {QStringLiteral("ANO"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("TIPO")};

// Error-log rows as "SEQ|TIPO|ID|ERRO|SOLUCAO", in log order.
QStringList logRows(const QList<ErrorLogRow> &errors)
{
    QStringList rows;
    // arg(error.seq) fills %1 first, so the four-string arg then fills %2 to %5 in that order. A
    // row with seq 32 and tipo "FONTE DE RECURSO" therefore starts "32|FONTE DE RECURSO|".
    for (const ErrorLogRow &error : errors)
        rows << QStringLiteral("%1|%2|%3|%4|%5").arg(error.seq).arg(error.tipo, error.id, error.erro, error.solucao);
    return rows;
}

// Takes the list by value and sorts that copy, so produced and expected lists compare equal
// whatever order the step wrote them in.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Adds one altOrcType row. The arguments follow the columns declared there: sheet budget,
// alteration kind, value, expected type field, expected amount field.
void addTypeRow(const char *name, const char *dotac, const char *ie, const char *valor, const char *type,
                const char *amount)
{
    QTest::newRow(name) << QString::fromLatin1(dotac) << QString::fromLatin1(ie) << QString::fromLatin1(valor)
                        << QString::fromLatin1(type) << QString::fromLatin1(amount);
}

// Expected solution text of every expenditure-item error row, in espDesp and itemsShareErrorGroup
// alike.
const QString kSolucaoEspDesp = QStringLiteral(
    "INFORME NO MODULO CONTAS MENU \"DESPESA\" - \"FICHA DA DESPESA\" - \"MANUTENCAO DAS FICHAS\", ORCAMENTARIO");
// Expected solution text of the revenue-item error rows in espRec.
const QString kSolucaoEspRec = QStringLiteral(
    "INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\", \"RELACIONAMENTO DA RECEITA ORÇAMENTÁRIA");

} // namespace

// Each slot builds its own TestInstallation, so no table rows carry from one test to the next. The
// data-driven slots get their rows from the matching _data slot.
class TestBudgetFiles : public QObject
{
    Q_OBJECT

private slots:
    // A source without a court code is written with blanks and logged once;
    // the description is cleaned and cut to 80.
    void fonte()
    {
        TestInstallation db;
        // Source 0001 relates to court code 100, which is in the list, so it is written as " 100"
        // and not logged.
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('0001', 'Recursos Ordinários - Tesouro', 'O', '100')"));
        // No FONCODIGOTCE column is given, so the court code is NULL: four blanks are written and
        // one row is logged.
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) "
                               "VALUES ('0002', 'Convênio / Saúde', 'V')"));
        // An empty court code is treated as a missing one. The 85-character description comes out
        // as 80 upper-case X.
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('0003', ?, 'O', '')"),
                {QString(85, QLatin1Char('x'))});
        StepHarness harness(db);
        // The court list holds only code 100.
        harness.setCourtTable(QStringLiteral("FONTE_RECURSO_RJ.XML"), kSourceFields,
                              {{QStringLiteral("100"), QStringLiteral("RECURSOS ORDINARIOS")}});
        // Only the digits of "UG-12" are kept, right-aligned in four places: "  12".
        harness.inputs.unidade = QStringLiteral("UG-12");
        const auto result = harness.run<FonteStep>(QStringLiteral("Fonte.txt"));

        // Trace of the first description: 'Recursos Ordinários - Tesouro' is upper-cased, the
        // accent dropped and the dash removed with its extra space, giving "RECURSOS ORDINARIOS
        // TESOURO" padded to 80. 'Convênio / Saúde' loses its slash the same way.
        const QStringList expected = {
            QStringLiteral("  12")                                          // unit
                + QStringLiteral(" 100")                                    // court source
                + QStringLiteral("0001")                                    // source
                + QStringLiteral("RECURSOS ORDINARIOS TESOURO").leftJustified(80)
                + QStringLiteral("2024"),                                   // reference year
            QStringLiteral("  12") + QStringLiteral("    ") + QStringLiteral("0002")
                + QStringLiteral("CONVENIO SAUDE").leftJustified(80) + QStringLiteral("2024"),
            QStringLiteral("  12") + QStringLiteral("    ") + QStringLiteral("0003") + QString(80, QLatin1Char('X'))
                + QStringLiteral("2024"),
        };
        QCOMPARE(sorted(harness.records(QStringLiteral("Fonte.txt"))), sorted(expected));
        // 4 unit + 4 court source + 4 source + 80 description + 4 year = 96 characters.
        QCOMPARE(expected[0].size(), 96);

        const QString solucao = QStringLiteral(
            "INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\", \"RELACIONAMENTO DAS FONTES DE RECURSO\"");
        const QString erro = QStringLiteral(
            "NÃO EXISTE RELACIONAMENTO ENTRE OS COGIDOS DO \"KEBO\" COM O \"SIGFIS\" ( COD. \"%1\"");
        // One row per unrelated source. The ID and the quoted code in the message are both the
        // accounting source code, so 0001 adds nothing.
        QCOMPARE(sorted(logRows(result.errors)),
                 sorted(QStringList{QStringLiteral("32|FONTE DE RECURSO|0002|") + erro.arg(QStringLiteral("0002")) + u'|'
                                  + solucao,
                              QStringLiteral("32|FONTE DE RECURSO|0003|") + erro.arg(QStringLiteral("0003")) + u'|'
                                  + solucao}));
        // A logged error marks the file ComErros even though every record is still written.
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
    }

    // A related code is the court's when its digits are a code of the
    // court's list; any other is written as it is and logged, as an
    // unrelated source is.
    void fonteCourtCode_data()
    {
        QTest::addColumn<QString>("fonteTce");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("erro");
        const QString invalido = QStringLiteral("CODIGO INVALIDO (%1) ( COD. \"0011\"");
        // An exact list code is written right-aligned and nothing is logged.
        QTest::newRow("in the list") << "100" << " 100" << "";
        // Only the digits are read: "1.00" becomes "100", which the list holds.
        QTest::newRow("punctuated, in the list") << "1.00" << " 100" << "";
        // No digits at all gives four blanks, while the log still quotes the code as stored.
        QTest::newRow("letters") << "ZZZZ" << "    " << invalido.arg(QStringLiteral("ZZZZ"));
        // 124 is written as its digits, but since the list lacks it, it is logged.
        QTest::newRow("digits the list lacks") << "124" << " 124" << invalido.arg(QStringLiteral("124"));
        // "1000" fills all four places; the list has 100, not 1000, so it is logged.
        QTest::newRow("list code with a digit more") << "1000" << "1000" << invalido.arg(QStringLiteral("1000"));
    }
    void fonteCourtCode()
    {
        QFETCH(QString, fonteTce);
        QFETCH(QString, written);
        QFETCH(QString, erro);
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('0011', 'Royalties', 'V', ?)"),
                {fonteTce});
        StepHarness harness(db);
        harness.setCourtTable(QStringLiteral("FONTE_RECURSO_RJ.XML"), kSourceFields,
                              {{QStringLiteral("100"), QStringLiteral("RECURSOS ORDINARIOS")},
                               {QStringLiteral("123"), QStringLiteral("CONVENIOS COM A UNIAO")}});
        const auto result = harness.run<FonteStep>(QStringLiteral("Fonte.txt"));

        // mid(4, 4) is the court-source field right after the unit. value(0) gives an empty string
        // when nothing was written, so a missing record fails the comparison instead of crashing.
        QCOMPARE(harness.records(QStringLiteral("Fonte.txt")).value(0).mid(4, 4), written);
        // An empty expected message marks the success rows: no log row and status Gerado.
        if (erro.isEmpty()) {
            QVERIFY(result.errors.isEmpty());
            QCOMPARE(result.status[0].status, FileStatus::Gerado);
            return;
        }
        QCOMPARE(logRows(result.errors),
                 QStringList{QStringLiteral("32|FONTE DE RECURSO|0011|") + erro
                             + QStringLiteral("|INFORME NO MODULO ATUAL MENU \"RELACIONAMENTO DAS TABELAS\", "
                                              "\"RELACIONAMENTO DAS FONTES DE RECURSO\"")});
        // Besides its text, the error carries a target naming the kind and the source code as key.
        QCOMPARE(result.errors[0].target.kind, LogTargetKind::FonteRecurso);
        QCOMPARE(result.errors[0].target.key, QStringLiteral("0011"));
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
    }

    // The item kind reads the digits of the related code's first eight
    // characters; the check wants the court's code exactly as stored.
    void espRec()
    {
        TestInstallation db;
        // Each row holds CODRE, NOMRE and BALCO_TCE; a null QString marks an item without a court
        // code.
        const QList<QStringList> rows = {
            {QStringLiteral("1112020000000"), QStringLiteral("Imposto Predial e Territorial Urbano"), QStringLiteral("11120200")},
            {QStringLiteral("1112000000000"), QStringLiteral("Impostos"), QStringLiteral("11120000")},
            {QStringLiteral("1112020100000"), QStringLiteral("IPTU Dívida"), QStringLiteral("1112020099")},
            {QStringLiteral("1113050000000"), QStringLiteral("Taxas"), QStringLiteral("1.1.1.2.02.00")},
            {QStringLiteral("1113060000000"), QStringLiteral("Taxa A"), QString()},
            {QStringLiteral("1113070000000"), QStringLiteral("Taxa B"), QString()},
        };
        // Numbers the sheets 1 to 6, one per item, all of entity 1 and budgetary.
        int ficha = 0;
        for (const QStringList &row : rows) {
            db.exec(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, ?)"), {row[0], row[1]});
            // A null court code is bound as QVariant(), so SQL NULL is stored and not an empty
            // string.
            db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (?, 1, ?, 'N', ?)"),
                    {++ficha, row[0], row[2].isNull() ? QVariant() : QVariant(row[2])});
        }
        // The same item on a second sheet, another entity's and an extra-budgetary one.
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) "
                               "VALUES (20, 1, '1112020000000', 'N', '11120200')"));
        // The court codes 99999999 (entity 2) and 88888888 (extra-budgetary) appear in no expected
        // record or log row, so both sheets are skipped. Sheet 20 repeats an item yet adds no
        // second record.
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) "
                               "VALUES (21, 2, '1112000000000', 'N', '99999999')"));
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) "
                               "VALUES (22, 1, '1112000000000', 'S', '88888888')"));
        StepHarness harness(db);
        // 11120200 is listed with TIPO "1", 11120000 with TIPO "0".
        harness.setCourtTable(QStringLiteral("ESP_RECEITA_RJ.XML"), kItemFields,
                              {{QStringLiteral("2024"), QStringLiteral("11120200"), QStringLiteral("IPTU"), QStringLiteral("1")},
                               {QStringLiteral("2024"), QStringLiteral("11120000"), QStringLiteral("Impostos"), QStringLiteral("0")}});
        const auto result = harness.run<EspRecStep>(QStringLiteral("EspRec.txt"));

        // 4 unit + 8 item code + 50 name + 8 court code + 4 year + 1 kind = 75 characters.
        auto record = [](const QString &codre, const QString &nome, const QString &balcoTce, const QString &kind) {
            return QStringLiteral("1234") + codre + nome.leftJustified(50) + balcoTce.leftJustified(8)
                + QStringLiteral("2024") + kind;
        };
        // The item code is CODRE's first eight characters: 1112020100000 gives 11120201. Kind "1"
        // needs a TIPO "1" match, so 1112020099 gives 11120200 and kind 1. The TIPO "0" code
        // 11120000 and the unmatched "1.1.1.2." (digits 1112) both give "2". Court codes are cut
        // to eight characters.
        const QStringList expected = {
            record(QStringLiteral("11120000"), QStringLiteral("IMPOSTOS"), QStringLiteral("11120000"), QStringLiteral("2")),
            record(QStringLiteral("11120200"), QStringLiteral("IMPOSTO PREDIAL E TERRITORIAL URBANO"),
                   QStringLiteral("11120200"), QStringLiteral("1")),
            record(QStringLiteral("11120201"), QStringLiteral("IPTU DIVIDA"), QStringLiteral("11120200"), QStringLiteral("1")),
            record(QStringLiteral("11130500"), QStringLiteral("TAXAS"), QStringLiteral("1.1.1.2."), QStringLiteral("2")),
            record(QStringLiteral("11130600"), QStringLiteral("TAXA A"), QString(), QStringLiteral("2")),
            record(QStringLiteral("11130700"), QStringLiteral("TAXA B"), QString(), QStringLiteral("2")),
        };
        QCOMPARE(sorted(harness.records(QStringLiteral("EspRec.txt"))), sorted(expected));
        QCOMPARE(expected[0].size(), 75);

        // 11120000 passes the exact check although its kind is 2. The two NULL court codes give a
        // single row with an empty ID, so a repeated code is logged once. 1112020099 is logged
        // even though its kind came out 1.
        const QString tipo = QStringLiteral("28|ESPECIFICACAO DA RECEITA|");
        QCOMPARE(sorted(logRows(result.errors)),
                 sorted(QStringList{tipo + QStringLiteral("|CODIGO INVALIDO ()|") + kSolucaoEspRec,
                              tipo + QStringLiteral("1.1.1.2.02.00|CODIGO INVALIDO (1.1.1.2.02.00)|") + kSolucaoEspRec,
                              tipo + QStringLiteral("1112020099|CODIGO INVALIDO (1112020099)|") + kSolucaoEspRec}));
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
    }

    // Digits right-aligned in field 2, the court code left-aligned in field 3.
    void espDesp()
    {
        TestInstallation db;
        // The same kind of element stored four ways: punctuated, twelve digits, eight digits and
        // six digits.
        const QStringList catecs = {QStringLiteral("3.3.90.39.99"), QStringLiteral("339030990000"),
                                    QStringLiteral("44905200"), QStringLiteral("319011")};
        int ficha = 0;
        for (const QString &catec : catecs) {
            db.exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES (?, ?)"),
                    {catec, QStringLiteral("Elemento - ") + catec});
            db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CATEC) VALUES (?, 1, ?)"), {++ficha, catec});
        }
        // Sheet 10 is extra-budgetary and repeats 44905200. Element 31901100 exists only on entity
        // 2's sheet 11, so neither sheet adds a record.
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CATEC, EXTRA) VALUES (10, 1, '44905200', 'S')"));
        db.exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('31901100', 'Outra entidade')"));
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CATEC) VALUES (11, 2, '31901100')"));
        StepHarness harness(db);
        // Only 33903900 and 44905200 are TIPO "1"; 33903000 is TIPO "0".
        harness.setCourtTable(QStringLiteral("ESP_DESPESA_RJ.XML"), kItemFields,
                              {{QStringLiteral("2024"), QStringLiteral("33903900"), QStringLiteral("Serviços"), QStringLiteral("1")},
                               {QStringLiteral("2024"), QStringLiteral("33903000"), QStringLiteral("Material"), QStringLiteral("0")},
                               {QStringLiteral("2024"), QStringLiteral("44905200"), QStringLiteral("Equipamentos"), QStringLiteral("1")}});
        const auto result = harness.run<EspDespStep>(QStringLiteral("EspDesp.txt"));

        // 4 unit + 8 right-aligned digits + 8 court code + 100 name + 4 year + the fixed kind "1"
        // = 125 characters.
        auto record = [](const QString &catec, const QString &tce, const QString &nome) {
            return QStringLiteral("1234") + catec + tce.leftJustified(8) + nome.leftJustified(100)
                + QStringLiteral("2024") + QStringLiteral("1");
        };
        // Traces: 319011 is padded on the left to "  319011". 339030990000 keeps its first eight
        // digits, 33903099. 3.3.90.39.99 gives 33903999 but is written with court code 33903900.
        // Names drop the dash of "Elemento - " but keep the dots of the code.
        const QStringList expected = {
            record(QStringLiteral("  319011"), QStringLiteral("319011"), QStringLiteral("ELEMENTO 319011")),
            record(QStringLiteral("33903099"), QStringLiteral("33903099"), QStringLiteral("ELEMENTO 339030990000")),
            record(QStringLiteral("33903999"), QStringLiteral("33903900"), QStringLiteral("ELEMENTO 3.3.90.39.99")),
            record(QStringLiteral("44905200"), QStringLiteral("44905200"), QStringLiteral("ELEMENTO 44905200")),
        };
        QCOMPARE(sorted(harness.records(QStringLiteral("EspDesp.txt"))), sorted(expected));
        QCOMPARE(expected[0].size(), 125);

        const QString tipo = QStringLiteral("27|ESPECIFICACAO DA RECEITA|");
        // Rows quote CATEC as stored. 3.3.90.39.99 and 44905200 are not logged, so only the two
        // court codes the list lacks become errors.
        QCOMPARE(sorted(logRows(result.errors)),
                 sorted(QStringList{tipo + QStringLiteral("319011|CODIGO INVALIDO (319011)|") + kSolucaoEspDesp,
                              tipo + QStringLiteral("339030990000|CODIGO INVALIDO (339030990000)|") + kSolucaoEspDesp}));
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
    }

    // Expenditure and revenue items share one error group: a code already
    // logged for one is not logged again, but both files are marked.
    void itemsShareErrorGroup()
    {
        TestInstallation db;
        // 31901100 serves both as the element of expenditure sheet 1 and as the court code of
        // revenue sheet 1, so both steps meet the same code.
        db.exec(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('31901100', 'Vencimentos')"));
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CATEC) VALUES (1, 1, '31901100')"));
        db.exec(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112020000000', 'IPTU')"));
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) "
                               "VALUES (1, 1, '1112020000000', 'N', '31901100')"));
        // No court table is set here, so the code is unknown to both steps.
        StepHarness harness(db);
        // Steps run in one harness call that shares one error log. status[i] follows the order the
        // steps are pushed in.
        std::vector<std::unique_ptr<FileStep>> steps;
        steps.push_back(std::make_unique<EspDespStep>(QStringLiteral("EspDesp.txt"), QString()));
        steps.push_back(std::make_unique<EspRecStep>(QStringLiteral("EspRec.txt"), QString()));
        const auto result = harness.run(std::move(steps));

        // Only the expenditure row appears. A revenue row would end with kSolucaoEspRec instead.
        QCOMPARE(logRows(result.errors),
                 QStringList{QStringLiteral("27|ESPECIFICACAO DA RECEITA|31901100|CODIGO INVALIDO (31901100)|")
                             + kSolucaoEspDesp});
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
        QCOMPARE(result.status[1].status, FileStatus::ComErros);
    }

    // January sends the initial budget with what was inserted up to its end;
    // other months only what they inserted.
    void dotacao_data()
    {
        // Trace: sheet 1 (no insertion date) has 1000.00 and sheet 2, inserted on January's last
        // day, has 234.56. Their sum, 1234.56, is written without a point in sixteen places.
        // "3.3.90.39.00" gives its digits, CODLO '02010001' its first four, and PROJATIV '2001'
        // its first digit. Power '2' and organ '01' are joined and right-aligned.
        const QString janeiro = QStringLiteral("1234")  // unit
            + QStringLiteral("33903900")                  // classification digits
            + QStringLiteral("0201")                      // budget unit
            + QStringLiteral("2024")                      // reference year
            + QStringLiteral("2")                         // action kind
            + QStringLiteral("2001")                      // project/activity
            + QStringLiteral(" 100")                      // court source
            + QStringLiteral("04")                        // function
            + QStringLiteral(" 122")                      // subfunction
            + QStringLiteral("0012")                      // programme
            + QStringLiteral("0000000000123456")          // initial budget plus January's insertion
            + QStringLiteral("1") + QStringLiteral("000000") + QStringLiteral("000000")
            + QStringLiteral(" 201");                     // power and organ
        // Only sheet 3 was inserted in March. Source 0009 has no FONCODIGO row, and -50.25 becomes
        // "-000000000005025" with the sign taking the first place.
        const QString marco = QStringLiteral("1234") + QStringLiteral("33903000") + QStringLiteral("0301")
            + QStringLiteral("2024")
            + QStringLiteral("3")                         // special operation "0" becomes "3"
            + QStringLiteral("0005")
            + QStringLiteral("   0")                      // source unknown to the accounting system
            + QStringLiteral("10") + QStringLiteral(" 301") + QStringLiteral("0020")
            + QStringLiteral("-000000000005025")          // a negative allocation keeps its sign
            + QStringLiteral("1") + QStringLiteral("000000") + QStringLiteral("000000") + QStringLiteral(" 203");
        // Sum of the field widths: 4+8+4+4+1+4+4+2+4+4+16+1+6+6+4 = 72.
        QCOMPARE(janeiro.size(), 72);

        QTest::addColumn<int>("mes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("january") << 1 << QStringList{janeiro};
        QTest::newRow("march") << 3 << QStringList{marco};
    }
    void dotacao()
    {
        QFETCH(int, mes);
        QFETCH(QStringList, expected);
        TestInstallation db;
        // Only source 0001 is related. Sheets 3 to 6 use 0009, which no row defines.
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('0001', 'Ordinários', 'O', '100')"));
        const QString insert = QStringLiteral(
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DT_INSERIR, CATEC, CODLO, PROJATIV, FONCODIGO, FUNCAO, "
            "SUBFUNCAO, PROGRAMA, PODER, ORGAO, DOTAC) VALUES ");
        // A sheet with no insertion date counts as initial budget and is sent only in January.
        db.exec(insert + QStringLiteral("(1, 1, 'N', NULL, '3.3.90.39.00', '02010001', '2001', '0001', '04', '122', "
                                        "'0012', '2', '01', 1000.00)"));
        db.exec(insert + QStringLiteral("(2, 1, 'N', '2024-01-31', '3.3.90.39.00', '02010001', '2001', '0001', '04', "
                                        "'122', '0012', '2', '01', 234.56)"));
        // Inserted in March, so it is March's only record and is left out of January.
        db.exec(insert + QStringLiteral("(3, 1, 'N', '2024-03-10', '33903000', '0301', '0005', '0009', '10', '301', "
                                        "'0020', '2', '03', -50.25)"));
        // Extra-budgetary, another entity's, and one inserted after the month.
        db.exec(insert + QStringLiteral("(4, 1, 'S', '2024-03-11', '33903000', '0301', '0005', '0009', '10', '301', "
                                        "'0020', '2', '03', 7)"));
        // Entity 2's sheet is excluded although it was inserted in March.
        db.exec(insert + QStringLiteral("(5, 2, 'N', '2024-03-11', '33903000', '0301', '0005', '0009', '10', '301', "
                                        "'0020', '2', '03', 8)"));
        // Inserted in April, after the month asked for.
        db.exec(insert + QStringLiteral("(6, 1, 'N', '2024-04-01', '33903000', '0301', '0005', '0009', '10', '301', "
                                        "'0020', '2', '03', 9)"));
        StepHarness harness(db);
        // Sets the month in the harness's inputs; the other inputs keep their defaults.
        harness.inputs.mes = mes;
        const auto result = harness.run<DotacaoStep>(QStringLiteral("Dotacao.txt"));

        QCOMPARE(harness.records(QStringLiteral("Dotacao.txt")), expected);
        // No error is logged for the unknown source 0009, so the file is Gerado.
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    void altOrc()
    {
        TestInstallation db;
        db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                               "VALUES ('0001', 'Ordinários', 'O', '100')"));
        // DOTAC 0 makes this a sheet without a budget of its own, which selects the "new" column
        // of altOrcType's table.
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC, CODLO, PROJATIV, FONCODIGO, FUNCAO, "
                               "SUBFUNCAO, PROGRAMA, PODER, ORGAO, DOTAC) VALUES (1, 1, 'N', '3.3.90.39.00', "
                               "'02010001', '1005', '0001', '04', '122', '0012', '2', '01', 0)"));
        // The act's history holds a CR LF line break, an accent, a dash and "º"; the expected
        // record shows how each is cleaned.
        db.exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN, HISTORICO) VALUES ('123/2024', '2024-03-04', ?)"),
                {QStringLiteral("Abre crédito\r\nsuplementar - Lei nº 45")});
        // Two alterations of one kind, act and day are summed; April is left out.
        db.exec(QStringLiteral("INSERT INTO DESALD (FICHA, IE, DECRETO, DTLAN, VALOR) "
                               "VALUES (1, '1', '123/2024', '2024-03-05', 100.00)"));
        // Same sheet, kind, act and day as the row above, so they add up: 100.00 - 150.00 =
        // -50.00. The negative sum gives type "19" and the amount 5000 without its sign.
        db.exec(QStringLiteral("INSERT INTO DESALD (FICHA, IE, DECRETO, DTLAN, VALOR) "
                               "VALUES (1, '1', '123/2024', '2024-03-05', -150.00)"));
        // Outside the harness's default month, so left out.
        db.exec(QStringLiteral("INSERT INTO DESALD (FICHA, IE, DECRETO, DTLAN, VALOR) "
                               "VALUES (1, '1', '123/2024', '2024-04-01', 70.00)"));
        StepHarness harness(db);
        const auto result = harness.run<AltOrcStep>(QStringLiteral("AltOrc.txt"));

        // Offsets used by altOrcType: action kind at 8, type at 10-11, amount at 66-81, act date
        // at 88-95. "123/2024" keeps its digits "1232024", right-aligned in 16 and later
        // left-aligned in 10. The history drops the line break without a space, the accent and the
        // dash, but keeps "º".
        const QString expected = QStringLiteral("1234")  // unit
            + QStringLiteral("1005")                       // project/activity
            + QStringLiteral("1")                          // action kind
            + QStringLiteral("1")
            + QStringLiteral("19")                         // annulment without budget of its own, negative sum
            + QStringLiteral("         1232024")           // act number, digits right-aligned
            + QStringLiteral("0201")                       // budget unit
            + QStringLiteral("33903900")                   // classification
            + QStringLiteral(" 100")                       // court source
            + QStringLiteral("04")                         // function
            + QStringLiteral("2024")                       // year of the alteration
            + QStringLiteral(" 122")                       // subfunction
            + QStringLiteral("0012")                       // programme
            + QStringLiteral("05032024")                   // alteration date
            + QStringLiteral("0000000000005000")           // sum without its sign
            + QStringLiteral("202403")                     // competence
            + QStringLiteral("04032024")                   // act date
            + QStringLiteral("ABRE CREDITOSUPLEMENTAR LEI Nº 45").leftJustified(100) // history, line break removed
            + QStringLiteral("1232024   ")                 // act number, cleaned
            + QStringLiteral("05032024")                   // alteration date
            + QStringLiteral("0201")                       // budget unit
            + QStringLiteral("04032024");                  // publication: the act's date
        QCOMPARE(harness.records(QStringLiteral("AltOrc.txt")), QStringList{expected});
        // The expected record is 226 characters long.
        QCOMPARE(expected.size(), 226);
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    void altOrcType_data()
    {
        QTest::addColumn<QString>("dotac");
        QTest::addColumn<QString>("ie");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("amount");
        // 10.00 or -10.00 both give 1000 in sixteen places, since the amount drops its sign.
        const char *mais = "0000000000001000";
        // DOTAC "0" is a sheet without budget. Any other DOTAC, even -5.00, counts as budgeted.
        addTypeRow("new, annulment, positive", "0", "1", "10.00", " 4", mais);
        // A zero annulment takes the negative type "19" with an all-zero amount, so only a
        // positive annulment gets " 4".
        addTypeRow("new, annulment, zero", "0", "1", "0", "19", "0000000000000000");
        addTypeRow("new, annulment, negative", "0", "1", "-10.00", "19", mais);
        // For kind 2 the sign does not matter: -10.00 still gives " 7".
        addTypeRow("new, excess", "0", "2", "-10.00", " 7", mais);
        addTypeRow("new, surplus", "0", "3", "10.00", "10", mais);
        addTypeRow("new, credit operation", "0", "4", "10.00", "13", mais);
        addTypeRow("new, kind 5", "0", "5", "10.00", "12", mais);
        // The budgeted column changes the positive annulment to " 6", excess to " 9", surplus to
        // "12" and credit operation to "15".
        addTypeRow("budgeted, annulment, positive", "5.00", "1", "10.00", " 6", mais);
        addTypeRow("budgeted, annulment, negative", "5.00", "1", "-10.00", "19", mais);
        addTypeRow("budgeted, excess", "5.00", "2", "10.00", " 9", mais);
        addTypeRow("budgeted, surplus", "-5.00", "3", "10.00", "12", mais);
        addTypeRow("budgeted, credit operation", "5.00", "4", "10.00", "15", mais);
        // Kind 5 gives "12" whatever the budget.
        addTypeRow("budgeted, kind 5", "5.00", "5", "10.00", "12", mais);
        // An unknown kind leaves two blanks as its type, while the amount is still written.
        addTypeRow("unknown kind", "5.00", "7", "10.00", "  ", mais);
    }
    void altOrcType()
    {
        QFETCH(QString, dotac);
        QFETCH(QString, ie);
        QFETCH(QString, valor);
        QFETCH(QString, type);
        QFETCH(QString, amount);
        TestInstallation db;
        // Only DOTAC and PROJATIV are set; PROJATIV '0002' starts with 0, so the action kind is
        // "3".
        db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, PROJATIV) VALUES (1, 1, ?, '0002')"), {dotac});
        // The act has no DTLAN, so its date field is blank.
        db.exec(QStringLiteral("INSERT INTO CADDECRETO (DECRETO) VALUES ('10')"));
        // The row is dated the last day of the harness's default month, so it is included.
        db.exec(QStringLiteral("INSERT INTO DESALD (FICHA, IE, DECRETO, DTLAN, VALOR) "
                               "VALUES (1, ?, '10', '2024-03-31', ?)"),
                {ie, valor});
        StepHarness harness(db);
        harness.run<AltOrcStep>(QStringLiteral("AltOrc.txt"));

        const QStringList records = harness.records(QStringLiteral("AltOrc.txt"));
        // A single DESALD row must give exactly one record.
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].mid(8, 1), QStringLiteral("3")); // special operation "0" becomes "3"
        QCOMPARE(records[0].mid(10, 2), type);
        QCOMPARE(records[0].mid(66, 16), amount);
        QCOMPARE(records[0].mid(88, 8), QStringLiteral("        ")); // act without date
    }

    // Totals per classification; deductions turned positive, zero totals left out.
    void prevRec()
    {
        TestInstallation db;
        const QString insert =
            QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (?, ?, ?, ?, ?)");
        // Sheets 1 and 2 share classification 11120200: 1000.50 + 200.00 = 1200.50, written as
        // 120050.
        db.exec(insert, {1, 1, QStringLiteral("1112020000000"), QStringLiteral("N"), QStringLiteral("1000.50")});
        db.exec(insert, {2, 1, QStringLiteral("1112020000000"), QStringLiteral("N"), QStringLiteral("200.00")});
        // The deduction starting with 9 gives 91112020, and -300.00 is written as a positive
        // 30000.
        db.exec(insert, {3, 1, QStringLiteral("9111202000000"), QStringLiteral("N"), QStringLiteral("-300.00")});
        // Sheets 4 and 5 sum to zero, so 11130000 gets no record.
        db.exec(insert, {4, 1, QStringLiteral("1113000000000"), QStringLiteral("N"), QStringLiteral("100.00")});
        db.exec(insert, {5, 1, QStringLiteral("1113000000000"), QStringLiteral("N"), QStringLiteral("-100.00")});
        db.exec(insert, {6, 1, QStringLiteral("1721010100000"), QStringLiteral("N"), QStringLiteral("50.00")});
        // 1112029900000 keeps its own total under 11120299, apart from 11120200.
        db.exec(insert, {7, 1, QStringLiteral("1112029900000"), QStringLiteral("N"), QStringLiteral("1.00")});
        // The extra-budgetary sheet 8 and entity 2's sheet 9 are not added to 11120200's total.
        db.exec(insert, {8, 1, QStringLiteral("1112020000000"), QStringLiteral("S"), QStringLiteral("5.00")});
        db.exec(insert, {9, 2, QStringLiteral("1112020000000"), QStringLiteral("N"), QStringLiteral("6.00")});
        StepHarness harness(db);
        // The deduction 91112020 is a TIPO "0" code, which is what makes it an error.
        harness.setCourtTable(QStringLiteral("ESP_RECEITA_RJ.XML"), kItemFields,
                              {{QStringLiteral("2024"), QStringLiteral("11120200"), QStringLiteral("IPTU"), QStringLiteral("1")},
                               {QStringLiteral("2024"), QStringLiteral("91112020"), QStringLiteral("Dedução"), QStringLiteral("0")}});
        const auto result = harness.run<PrevRecStep>(QStringLiteral("PrevRec.txt"));

        // 4 year + 4 unit + 8 code + 16 amount = 32 characters.
        auto record = [](const QString &codre, const QString &amount) {
            return QStringLiteral("2024") + QStringLiteral("1234") + codre + amount;
        };
        const QStringList expected = {
            record(QStringLiteral("11120200"), QStringLiteral("0000000000120050")),
            record(QStringLiteral("11120299"), QStringLiteral("0000000000000100")),
            record(QStringLiteral("17210101"), QStringLiteral("0000000000005000")),
            record(QStringLiteral("91112020"), QStringLiteral("0000000000030000")),
        };
        QCOMPARE(sorted(harness.records(QStringLiteral("PrevRec.txt"))), sorted(expected));
        QCOMPARE(expected[0].size(), 32);

        // Only a code the court holds as a grouping item is an error; one it
        // lacks (17210101) is not, one whose ancestor it accepts (11120299) neither.
        QCOMPARE(logRows(result.errors),
                 QStringList{QStringLiteral("47|PREVEISAO DA RECEITA|9111202000000|"
                                            "PREVEISAO DA RECEITA == CODIGO INVALIDO (9111202000000)|"
                                            "INFORME NO MODULO CONTAS MENU \"RECEITA\" - \"FICHA DA RECEITA\" - "
                                            "\"MANUTENCAO DAS FICHAS\", ORCAMENTARIO")});
        // The log row quotes the full thirteen-character CODRE, not the eight written.
        QCOMPARE(result.status[0].status, FileStatus::ComErros);
    }

    void aPrevRec()
    {
        TestInstallation db;
        // Sheet 2 has a NULL entity yet is counted, while entity 2's sheet 3 is not; its 9.00 is
        // in no record.
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (1, 1, '1112020000000')"));
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (2, NULL, '1.7.2.1.01.01')"));
        db.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (3, 2, '1113000000000')"));
        const QString insert = QStringLiteral("INSERT INTO RECALP (FICHA, DTLAN, VALOR) VALUES (?, ?, ?)");
        // March rows of sheet 1: 500.00 and 0. The rows dated February and April fall outside the
        // month.
        db.exec(insert, {1, QDate(2024, 3, 1), QStringLiteral("500.00")});
        db.exec(insert, {2, QDate(2024, 3, 31), QStringLiteral("-120.35")});
        db.exec(insert, {1, QDate(2024, 3, 15), QStringLiteral("0")});
        db.exec(insert, {3, QDate(2024, 3, 15), QStringLiteral("9.00")});
        // The February and April rows are left out, so sheet 1 still has only 500.00 and 0.
        db.exec(insert, {1, QDate(2024, 2, 29), QStringLiteral("9.00")});
        db.exec(insert, {1, QDate(2024, 4, 1), QStringLiteral("9.00")});
        StepHarness harness(db);
        const auto result = harness.run<APrevRecStep>(QStringLiteral("APrevRec.txt"));

        // 4 year + 4 unit + 8 code + 1 kind + 16 amount + 6 competence = 39 characters.
        auto record = [](const QString &codre, const QString &kind, const QString &amount) {
            return QStringLiteral("2024") + QStringLiteral("1234") + codre + kind + amount + QStringLiteral("202403");
        };
        // Kind "1" holds positive values and "2" zero or negative ones, so 11120200 gets two
        // records. '1.7.2.1.01.01' keeps only its digits, and -120.35 keeps its sign.
        const QStringList expected = {
            record(QStringLiteral("11120200"), QStringLiteral("1"), QStringLiteral("0000000000050000")),
            record(QStringLiteral("11120200"), QStringLiteral("2"), QStringLiteral("0000000000000000")),
            record(QStringLiteral("17210101"), QStringLiteral("2"), QStringLiteral("-000000000012035")),
        };
        QCOMPARE(sorted(harness.records(QStringLiteral("APrevRec.txt"))), sorted(expected));
        QCOMPARE(expected[0].size(), 39);
        QCOMPARE(result.status[0].status, FileStatus::Gerado);
    }

    void withoutRowsNoFile()
    {
        // An empty installation, so no step finds any row.
        TestInstallation db;
        StepHarness harness(db);
        const QStringList names = {QStringLiteral("AltOrc.txt"),  QStringLiteral("APrevRec.txt"),
                                   QStringLiteral("Dotacao.txt"), QStringLiteral("EspDesp.txt"),
                                   QStringLiteral("EspRec.txt"),  QStringLiteral("Fonte.txt"),
                                   QStringLiteral("PrevRec.txt")};
        std::vector<std::unique_ptr<FileStep>> steps;
        steps.push_back(std::make_unique<AltOrcStep>(names[0], QString()));
        steps.push_back(std::make_unique<APrevRecStep>(names[1], QString()));
        steps.push_back(std::make_unique<DotacaoStep>(names[2], QString()));
        steps.push_back(std::make_unique<EspDespStep>(names[3], QString()));
        steps.push_back(std::make_unique<EspRecStep>(names[4], QString()));
        steps.push_back(std::make_unique<FonteStep>(names[5], QString()));
        steps.push_back(std::make_unique<PrevRecStep>(names[6], QString()));
        const auto result = harness.run(std::move(steps));

        // One status per step, in the order the steps were pushed.
        QCOMPARE(result.status.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(result.status[i].status, FileStatus::SemDados);
            // QVERIFY2 names the file in the failure message, so it is clear which step left a
            // file behind.
            QVERIFY2(!harness.exists(names[i]), qPrintable(names[i]));
        }
        QVERIFY(result.errors.isEmpty());
    }
};

// Runs the tests without a GUI application. The .moc include below is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestBudgetFiles)
#include "tst_budget_files.moc"
