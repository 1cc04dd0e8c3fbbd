/*
 * Tests the annex command line in two ways. One calls runAnnexCommandLine in process with three
 * test models: echo, outro and pendente. The other starts the SIGFIS_ANEXO program with the real
 * models against a test installation. The echo model prints every option it received as a report
 * line, so the tests read the parsed choices back out of the PDF text. The refusal table is
 * shared: "MODELO" becomes "echo" in process and "6" for the real program. initTestCase seeds the
 * shared installation m_db before any run uses it.
 */
#include "app/annex_command_line.h"
#include "annexes/annex_entry.h"
#include "annexes/annex_statements.h"
#include "annexes/statement_frame.h"
#include "annexes/statement_input_error.h"
#include "annexes/write_off_justification.h"
#include "pdf_text.h"
#include "shell/installation.h"
#include "statement_fixtures.h"
#include "test_installation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Result of one run of the separate program: its exit code and its standard output and error
// decoded as UTF-8.
struct Outcome
{
    int exitCode;
    QString out;
    QString err;
};

// Runs the annex program with exactly the given arguments and collects its result. Callers add
// --instalacao themselves when the run needs a database.
Outcome anexo(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(SIGFIS_ANEXO), arguments);
    // Waits at most 120000 ms, which is two minutes, for a run of a whole statement.
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A statement that prints the choices it was given, so that the options'
// way into the builders shows in the PDF.
StatementModel echoModel(const QString &modelo)
{
    StatementModel model;
    model.modelo = modelo;
    model.descricao = QStringLiteral("Eco");
    // The one option of this model, "consolidado". The command line accepts it as --consolidado,
    // as printsTheChoicesGiven shows, and it reaches the builder in options.proprias.
    model.options = {{QStringLiteral("consolidado"), QStringLiteral("Imprime consolidado."), {}}};
    model.build = [modelo](const StatementOptions &options, QSqlDatabase database, const Installation &) {
        // The account "recusada" makes the builder throw StatementInputError.
        // statementRefusesItsInput expects that to end as EntradaInvalida with no PDF written.
        if (options.conta == QLatin1String("recusada"))
            throw StatementInputError(QStringLiteral("Empresa Não Localizada!"));
        using namespace report;
        // The title carries the model name, for example "ECO outro". everyStatementIntoTheFolder
        // uses this to tell which model wrote which file.
        ReportDefinition definition = framedStatement(StatementHeading::read(database),
                                                      {QStringLiteral("ECO ") + modelo, QStringLiteral("Modelo eco"),
                                                       QPageLayout::Portrait});
        // One detail band 6 high with a single 150-wide field LINHA. Each row below fills it once,
        // so each printed line is one choice.
        definition.detail.height = 6;
        definition.detail.elements = {field({0, 0, 150, 6}, QStringLiteral("LINHA"))};
        // Any value other than Ambas or Extra prints "orcamentaria", so an absent --natureza shows
        // as "orcamentaria".
        const QString natureza = options.natureza == Natureza::Ambas   ? QStringLiteral("ambas")
                                 : options.natureza == Natureza::Extra ? QStringLiteral("extra")
                                                                       : QStringLiteral("orcamentaria");
        // REF shows the month and its first and last days. In this installation, --mes 02 gives
        // "REF 02 01/02/2024 a 29/02/2024".
        const QStringList lines{
            QStringLiteral("REF %1 %2 a %3")
                .arg(options.period.twoDigits(), options.period.first().toString(QStringLiteral("dd/MM/yyyy")),
                     options.period.last().toString(QStringLiteral("dd/MM/yyyy"))),
            QStringLiteral("DATAS %1 a %2").arg(options.inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                                options.fim.toString(QStringLiteral("dd/MM/yyyy"))),
            QStringLiteral("ENTIDADE %1").arg(options.entidade ? QString::number(*options.entidade) : QStringLiteral("todas")),
            QStringLiteral("CONTA [%1] VINCULO [%2/%3]").arg(options.conta, options.vinculoGrupo, options.vinculoCodigo),
            QStringLiteral("NATUREZA %1 FUNDEB %2 CONSOLIDADO %3")
                .arg(natureza, options.fundeb ? QStringLiteral("sim") : QStringLiteral("nao"),
                     options.proprias.contains(QStringLiteral("consolidado")) ? QStringLiteral("sim")
                                                                               : QStringLiteral("nao")),
        };
        // Each line becomes a row keyed by LINHA, the field name of the detail band.
        Rows rows;
        for (const QString &line : lines)
            rows.append(Row{{QStringLiteral("LINHA"), line}});
        return Report(definition, rows);
    };
    return model;
}

} // namespace

// Most tests share the installation m_db. assetStatementOptions builds its own 2012 installation
// for each row.
class TestAnnexCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Adds the CADCLI row whose name printsWithTheWindowsDefaults expects in the PDF. The
    // connection is closed before any run opens the installation itself.
    void initTestCase()
    {
        m_db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município de Teste', '2024')"));
        m_db.closeDatabase();
    }

    // The help must exit 0, list the options and a model name in Portuguese, and contain no
    // English "Usage" text.
    void helpInPortuguese()
    {
        const Outcome outcome = anexo({QStringLiteral("--help")});
        QCOMPARE(outcome.exitCode, 0);
        for (const QString &expected : {QStringLiteral("--instalacao DIR"), QStringLiteral("--modelo MODELO"),
                                        QStringLiteral("--vinculo GGG/CCC"), QStringLiteral("--todos"),
                                        QStringLiteral("quadro-a"), QStringLiteral("Código de saída")})
            QVERIFY2(outcome.out.contains(expected), qPrintable(outcome.out));
        QVERIFY(!outcome.out.contains(QStringLiteral("Usage")));
    }

    // The models are described as the annex browser lists them.
    void helpDescribesTheStatementsAsTheBrowser()
    {
        const QStringList lines = anexo({QStringLiteral("--help")}).out.split(u'\n');
        // Each AnnexEntry that is not a template must appear in the help, with the same
        // description the entry carries.
        for (const AnnexEntry &entry : AnnexEntry::all()) {
            if (entry.isTemplate())
                continue;
            const QString modelo = annexStatement(*entry.statement).modelo;
            const auto line = std::find_if(lines.begin(), lines.end(), [&modelo](const QString &candidate) {
                // The prefix is two spaces, the model and one space, so model "1" cannot match a
                // line for model "10".
                return candidate.startsWith(QStringLiteral("  ") + modelo + u' ');
            });
            QVERIFY2(line != lines.end(), qPrintable(modelo));
            // Takes the text after the two spaces and the model, then trims it. For modelo "6" and
            // the line "  6   Descrição", mid(3).trimmed() gives "Descrição".
            QCOMPARE(line->mid(2 + modelo.size()).trimmed(), entry.descricao);
        }
    }

    // MODELO stands for a model: one the test gives in process, model 6 of
    // the real program (whose options are checked before its availability).
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // A path that no refused run may create. Both refusal tests check it stays absent.
        const QString pdf = QStringLiteral("/tmp/nunca.pdf");
        // The month is required before anything else is done.
        QTest::newRow("no month") << QStringList{"--modelo", "MODELO", "--pdf", pdf} << "Escolha o Mês de Referência !";
        QTest::newRow("month 13") << QStringList{"--modelo", "MODELO", "--mes", "13", "--pdf", pdf}
                                  << "Mês de referência inválido: 13";
        QTest::newRow("unknown model") << QStringList{"--modelo", "99", "--mes", "01", "--pdf", pdf}
                                       << "Modelo desconhecido: 99";
        QTest::newRow("no model") << QStringList{"--mes", "01", "--pdf", pdf} << "Informe o modelo";
        QTest::newRow("no pdf") << QStringList{"--modelo", "MODELO", "--mes", "01"} << "--pdf";
        // --inicio and --fim must be given together.
        QTest::newRow("one date only") << QStringList{"--modelo", "MODELO", "--mes", "01", "--inicio", "01/01/2024",
                                                      "--pdf", pdf}
                                       << "A Data Inicial e Final, devem ser devidamente preenchidas...";
        // A date that does not exist in the calendar is refused even though it is well formed.
        QTest::newRow("bad date") << QStringList{"--modelo", "MODELO", "--mes", "01", "--inicio", "31/02/2024",
                                                 "--fim", "01/03/2024", "--pdf", pdf}
                                  << "Data inválida: 31/02/2024";
        // A start after the end is refused; only the word "posterior" of the message is checked.
        QTest::newRow("dates reversed") << QStringList{"--modelo", "MODELO", "--mes", "01", "--inicio", "02/03/2024",
                                                       "--fim", "01/03/2024", "--pdf", pdf}
                                        << "posterior";
        // The help announces --vinculo as GGG/CCC, and "1234" has four digits.
        QTest::newRow("bad link") << QStringList{"--modelo", "MODELO", "--mes", "01", "--vinculo", "1234/1", "--pdf", pdf}
                                  << "Vínculo inválido";
        // A quote inside the vínculo is refused. A quote inside --conta passes through, as
        // printsTheChoicesGiven shows.
        QTest::newRow("link with quote") << QStringList{"--modelo", "MODELO", "--mes", "01", "--vinculo", "1'/2",
                                                        "--pdf", pdf}
                                         << "Vínculo inválido";
        // The entity must be a number, so text such as "1 or 1=1" is refused.
        QTest::newRow("bad entity") << QStringList{"--modelo", "MODELO", "--mes", "01", "--entidade", "1 or 1=1",
                                                   "--pdf", pdf}
                                    << "Entidade inválida";
        QTest::newRow("bad nature") << QStringList{"--modelo", "MODELO", "--mes", "01", "--natureza", "todas",
                                                   "--pdf", pdf}
                                    << "Natureza inválida";
        // An unknown option is named without its dashes in the message.
        QTest::newRow("unknown option") << QStringList{"--modelo", "MODELO", "--mes", "01", "--cor", "--pdf", pdf}
                                        << "Opção não reconhecida: cor";
        QTest::newRow("all with a model") << QStringList{"--todos", "--modelo", "MODELO", "--mes", "01", "--saida", "/tmp"}
                                          << "--todos";
        QTest::newRow("all without folder") << QStringList{"--todos", "--mes", "01"} << "--saida";
    }
    // In process, only the exit code and the absence of the PDF are checked; the message column is
    // not read.
    void refusals()
    {
        QFETCH(QStringList, arguments);
        arguments.replaceInStrings(QStringLiteral("MODELO"), QStringLiteral("echo"));
        QCOMPARE(run(arguments), int(AnnexExitCode::EntradaInvalida));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/nunca.pdf")));
    }

    // Reuses the same table so the real program refuses the same input as the in-process path.
    void refusalsOfTheRealProgram_data() { refusals_data(); }
    void refusalsOfTheRealProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        arguments.replaceInStrings(QStringLiteral("MODELO"), QStringLiteral("6"));
        const Outcome outcome = anexo(QStringList{QStringLiteral("--instalacao"), m_db.folder()} + arguments);
        // Refused input ends the process with code 2, and the message goes to standard error.
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    }

    // A refusal thrown by the statement itself ends the same way as a refusal by the option
    // parser.
    void statementRefusesItsInput()
    {
        QCOMPARE(run({QStringLiteral("--modelo"), QStringLiteral("echo"), QStringLiteral("--mes"), QStringLiteral("01"),
                      QStringLiteral("--conta"), QStringLiteral("recusada"), QStringLiteral("--pdf"),
                      QStringLiteral("/tmp/nunca.pdf")}),
                 int(AnnexExitCode::EntradaInvalida));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/nunca.pdf")));
    }

    void modelNotAvailableYet()
    {
        const Outcome outcome = anexo({QStringLiteral("--instalacao"), m_db.folder(), QStringLiteral("--modelo"),
                                       QStringLiteral("6"), QStringLiteral("--mes"), QStringLiteral("01"),
                                       QStringLiteral("--pdf"), QStringLiteral("/tmp/nunca.pdf")});
        // Model 6 may already be implemented. The test is skipped unless the program reports it as
        // not yet available.
        if (!outcome.err.contains(QStringLiteral("ainda não está disponível")))
            QSKIP("model 6 is available");
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.err.contains(QStringLiteral("ainda não está disponível")), qPrintable(outcome.err));
    }

    // An empty temporary folder has no database, so the run fails with code 3 and some message on
    // standard error.
    void databaseFailureExits3()
    {
        QTemporaryDir empty;
        const Outcome outcome = anexo({QStringLiteral("--instalacao"), empty.path(), QStringLiteral("--todos"),
                                       QStringLiteral("--mes"), QStringLiteral("01"), QStringLiteral("--saida"),
                                       empty.filePath(QStringLiteral("saida"))});
        QCOMPARE(outcome.exitCode, 3);
        QVERIFY(!outcome.err.isEmpty());
    }

    // Gives only the model, the month and the outputs, so every other choice takes its default.
    // The xlsx must also be written and not be empty.
    void printsWithTheWindowsDefaults()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("eco.pdf"));
        const QString xlsx = dir.filePath(QStringLiteral("eco.xlsx"));
        QCOMPARE(run({QStringLiteral("--modelo"), QStringLiteral("echo"), QStringLiteral("--mes"), QStringLiteral("02"),
                      QStringLiteral("--pdf"), pdf, QStringLiteral("--xlsx"), xlsx}),
                 0);
        const QString text = pdfTextPages(pdf).join(u'\f');
        QVERIFY2(text.contains(QStringLiteral("REF 02 01/02/2024 a 29/02/2024")), qPrintable(text));
        // With no --inicio and --fim, the date range is the month's own range.
        QVERIFY(text.contains(QStringLiteral("DATAS 01/02/2024 a 29/02/2024")));
        QVERIFY(text.contains(QStringLiteral("ENTIDADE todas")));
        QVERIFY(text.contains(QStringLiteral("CONTA [] VINCULO [/]")));
        QVERIFY(text.contains(QStringLiteral("NATUREZA orcamentaria FUNDEB nao CONSOLIDADO nao")));
        QVERIFY(text.contains(QStringLiteral("Município de Teste")));
        QVERIFY(QFileInfo(xlsx).size() > 0);
    }

    // The model is written "ECHO" and still matches "echo". The quote in --conta reaches the
    // builder unchanged.
    void printsTheChoicesGiven()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("eco.pdf"));
        QCOMPARE(run({QStringLiteral("--modelo"), QStringLiteral("ECHO"), QStringLiteral("--mes"), QStringLiteral("12"),
                      QStringLiteral("--entidade"), QStringLiteral("3"), QStringLiteral("--conta"),
                      QStringLiteral("0001'x"), QStringLiteral("--inicio"), QStringLiteral("05/01/2024"),
                      QStringLiteral("--fim"), QStringLiteral("10/01/2024"), QStringLiteral("--vinculo"),
                      QStringLiteral("001/02"), QStringLiteral("--natureza"), QStringLiteral("ambas"),
                      QStringLiteral("--fundeb"), QStringLiteral("--consolidado"), QStringLiteral("--pdf"), pdf}),
                 0);
        const QString text = pdfTextPages(pdf).join(u'\f');
        // REF still follows --mes 12, while DATAS shows the given dates 05/01 to 10/01.
        QVERIFY2(text.contains(QStringLiteral("REF 12 01/12/2024 a 31/12/2024")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("DATAS 05/01/2024 a 10/01/2024")));
        QVERIFY(text.contains(QStringLiteral("ENTIDADE 3")));
        QVERIFY(text.contains(QStringLiteral("CONTA [0001'x] VINCULO [001/02]")));
        QVERIFY(text.contains(QStringLiteral("NATUREZA ambas FUNDEB sim CONSOLIDADO sim")));
    }

    void everyStatementIntoTheFolder()
    {
        QTemporaryDir dir;
        const QString saida = dir.filePath(QStringLiteral("anexos/2024"));
        QCOMPARE(run({QStringLiteral("--todos"), QStringLiteral("--mes"), QStringLiteral("03"), QStringLiteral("--saida"),
                      saida}),
                 0);
        QVERIFY(QFile::exists(saida + QStringLiteral("/modelo-echo.pdf")));
        QVERIFY(QFile::exists(saida + QStringLiteral("/modelo-outro.pdf")));
        // pendente is given no build, so it writes no file, and the run still exits 0.
        QVERIFY(!QFile::exists(saida + QStringLiteral("/modelo-pendente.pdf")));
        QVERIFY(pdfTextPages(saida + QStringLiteral("/modelo-outro.pdf")).join(u' ').contains(QStringLiteral("ECO outro")));
    }

    // Model 12 runs in the real program with its own --impressao choice.
    void assetMovementPrintChoice()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("modelo12.pdf"));
        const QStringList common = {QStringLiteral("--instalacao"), m_db.folder(), QStringLiteral("--modelo"),
                                    QStringLiteral("12"), QStringLiteral("--mes"), QStringLiteral("03"),
                                    QStringLiteral("--pdf"), pdf};
        // "resumo" is refused with code 2, and nothing is written.
        const Outcome refused = anexo(common + QStringList{QStringLiteral("--impressao"), QStringLiteral("resumo")});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains(QStringLiteral("Tipo de impressão inválido: resumo")), qPrintable(refused.err));
        QVERIFY(!QFile::exists(pdf));
        // "sintetico" prints the "(RESUMO)" heading. With --mes 03 its range runs from 01/01/2024
        // to 31/03/2024.
        const Outcome printed = anexo(common + QStringList{QStringLiteral("--impressao"), QStringLiteral("sintetico")});
        QCOMPARE(printed.exitCode, 0);
        const QString text = pdfTextPages(pdf).join(u'\f');
        QVERIFY2(text.contains(QStringLiteral("DEMONSTRATIVO DA MOVIMENTAÇÃO (RESUMO) DE 01/01/2024 A 31/03/2024")),
                 qPrintable(text));
        QVERIFY(anexo({QStringLiteral("--help")}).out.contains(QStringLiteral("--impressao")));
    }

    // Models 11, 17 and 18 of March 2012 with their own options.
    void assetStatementOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QStringList>("expected");
        // With no options, model 11 lists the stock at the end of the year before the
        // installation's 2012, on 2 pages.
        QTest::newRow("11 padrão") << QStringList{"--modelo", "11"} << 2
                                   << QStringList{"ARROLAMENTO DAS EXISTÊNCIAS EM 31/12/2011", "TOTAL GERAL 51.900,00"};
        // "atual" moves the date to 31/12/2012. --sem-nova-pagina brings the output down to a
        // single page.
        QTest::newRow("11 atual seguido") << QStringList{"--modelo", "11", "--existencias-em", "atual", "--sem-nova-pagina"}
                                          << 1
                                          << QStringList{"ARROLAMENTO DAS EXISTÊNCIAS EM 31/12/2012", "TOTAL GERAL 4.900,00"};
        // With no --justificativa, model 17 prints the justification saved in the Dados folder;
        // its two saved pieces print as one text.
        QTest::newRow("17 gravado") << QStringList{"--modelo", "17"} << 2
                                    << QStringList{"Tendo em vista: conforme o texto gravado"};
        // A given justification replaces the saved one. Its line break is dropped, not turned into
        // a space, since simplified() would have kept a space.
        QTest::newRow("17 dado") << QStringList{"--modelo", "17", "--justificativa", "o laudo\nda comissão"} << 2
                                 << QStringList{"Tendo em vista: o laudoda comissão"};
        // Model 18 with all items takes 5 pages; "baixados" keeps only the write-offs, on 3 pages.
        QTest::newRow("18 todos") << QStringList{"--modelo", "18"} << 5 << QStringList{"Incorporação", "Transferência"};
        QTest::newRow("18 baixados") << QStringList{"--modelo", "18", "--itens", "baixados"} << 3 << QStringList{"Baixa"};
    }

    void assetStatementOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, pageCount);
        QFETCH(QStringList, expected);
        // A 2012 installation filled with the asset fixture. The years expected in the table
        // depend on it.
        TestInstallation db(QStringLiteral("2012"));
        fillAssetListFixture(db);
        db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município de Teste', '2012')"));
        db.closeDatabase();
        // The Dados folder may not exist yet, so it is created before the justification is saved
        // there.
        const QString dados = Installation(db.folder()).DIRETORIO(Folder(FolderKind::Dados));
        QVERIFY(QDir().mkpath(dados));
        WriteOffJustification(dados).save({QStringLiteral("conforme o texto"), QStringLiteral(" gravado")});
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("modelo.pdf"));
        // The common arguments come first and the row's own model options are appended after them.
        const Outcome outcome = anexo(QStringList{QStringLiteral("--instalacao"), db.folder(), QStringLiteral("--mes"),
                                                  QStringLiteral("03"), QStringLiteral("--pdf"), pdf}
                                      + arguments);
        QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
        const QStringList pages = pdfTextPages(pdf);
        QCOMPARE(pages.size(), pageCount);
        // simplified() collapses line breaks in the extracted text, so an expected phrase is found
        // even when the PDF breaks it.
        const QString text = pages.join(u'\f').simplified();
        for (const QString &piece : expected)
            QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n---\n") + text));
    }

    void assetStatementChoicesRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Each message names the wrong value and the values that are accepted.
        QTest::newRow("11") << QStringList{"--modelo", "11", "--existencias-em", "2011"}
                            << "Arrolamento das existências inválido: 2011 (informe anterior ou atual).";
        QTest::newRow("18") << QStringList{"--modelo", "18", "--itens", "alguns"}
                            << "Itens inválido: alguns (informe todos ou baixados).";
    }

    void assetStatementChoicesRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Outcome outcome = anexo(QStringList{QStringLiteral("--instalacao"), m_db.folder(), QStringLiteral("--mes"),
                                                  QStringLiteral("03"), QStringLiteral("--pdf"),
                                                  QStringLiteral("/tmp/nunca.pdf")}
                                      + arguments);
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
        // The help must also document these model options.
        const QString help = anexo({QStringLiteral("--help")}).out;
        for (const char *option : {"--existencias-em", "--justificativa", "--itens", "Modelos 11 e 12"})
            QVERIFY2(help.contains(QString::fromUtf8(option)), option);
    }

    // An output path that cannot be written gives Falha, not EntradaInvalida.
    void unwritablePdfExits3()
    {
        QCOMPARE(run({QStringLiteral("--modelo"), QStringLiteral("echo"), QStringLiteral("--mes"), QStringLiteral("01"),
                      QStringLiteral("--pdf"), QStringLiteral("/nonexistent/folder/eco.pdf")}),
                 int(AnnexExitCode::Falha));
    }

private:
    // Runs the command line in process with a fixed list: echo, pendente with only a name and
    // description, and outro.
    int run(const QStringList &arguments)
    {
        StatementModel pendente;
        pendente.modelo = QStringLiteral("pendente");
        pendente.descricao = QStringLiteral("Ainda não feito");
        const QList<StatementModel> models{echoModel(QStringLiteral("echo")), pendente, echoModel(QStringLiteral("outro"))};
        // The first element stands for the program name, as in a real argument list. The shared
        // installation comes next, then the test's own arguments.
        return runAnnexCommandLine(QStringList{QStringLiteral("sigfis-anexo"), QStringLiteral("--instalacao"), m_db.folder()}
                                       + arguments,
                                   models);
    }

    // The installation shared by the in-process runs and the real-program refusals.
    TestInstallation m_db;
};

QTEST_MAIN(TestAnnexCommandLine)
#include "tst_annex_command_line.moc"
