/*
 * Runs the sigfis-relacionamentos program on a fresh TwoExercises case for each test, always
 * copying from 2023 into the current exercise. Each test checks the exit code and the
 * tab-separated row and summary lines, and it reads the resulting database values back with
 * stored. Without --aplicar nothing is written. With --aplicar, codes 0, 1, 2 and 3 mean done,
 * work left, bad input and a failure that was rolled back.
 */
#include "two_exercises.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// sigfis-relacionamentos as scripts call it: output lines and exit codes.
class TestRelationshipCopyCommand : public QObject
{
    Q_OBJECT

private:
    // stdout is already split into lines, with the empty ones dropped.
    struct Outcome
    {
        int exitCode;
        QStringList lines;
        QString err;
    };

    static Outcome run(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(SIGFIS_RELACIONAMENTOS), arguments);
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The installation folder and the source year 2023 are always given first, with any extra
    // options after them.
    QStringList arguments(const QStringList &extra = {}) const
    {
        return QStringList{QStringLiteral("--instalacao"), m_case->folder(), QStringLiteral("--copiar-de"),
                           QStringLiteral("2023")}
            + extra;
    }

    // Returns the first column of the first row from the current exercise. If the query fails or
    // finds no row, it returns the string "<nada>". That string is not null, so a missing row also
    // fails the isNull checks.
    QVariant stored(const QString &sql)
    {
        QSqlQuery query(m_case->current().database());
        if (!query.exec(sql) || !query.next())
            return QStringLiteral("<nada>");
        const QVariant value = query.value(0);
        m_case->current().closeDatabase();
        return value;
    }

    std::unique_ptr<TwoExercises> m_case;

private slots:
    // Every test gets its own freshly filled and finished case, so the changes made by an
    // --aplicar run never reach the next test.
    void init()
    {
        m_case = std::make_unique<TwoExercises>();
        m_case->fillStandardCase();
        m_case->finish();
    }
    void cleanup() { m_case.reset(); }

    void helpInPortuguese()
    {
        const Outcome outcome = run({QStringLiteral("--help")});
        QCOMPARE(outcome.exitCode, 0);
        const QString help = outcome.lines.join(QLatin1Char('\n'));
        // The usage line must be the first line and must show both required options.
        QVERIFY(help.startsWith(QStringLiteral("Uso: sigfis-relacionamentos --instalacao DIR --copiar-de AAAA")));
        QVERIFY(help.contains(QStringLiteral("Código de saída")));
        QVERIFY(help.contains(QStringLiteral("ausente-tce")));
    }

    void previewPrintsTheRowsAndChangesNothing()
    {
        const Outcome outcome = run(arguments());
        QCOMPARE(outcome.exitCode, 1); // conflicts and an ambiguity are left
        // Ten row lines are followed by four summaries. Their counts add up to the ten rows:
        // ENTIDADE 1+1, FONTE 1+1+1, RECEITA 2+1 and PLANO 2.
        QCOMPARE(outcome.lines.size(), 10 + 4);
        // A row line holds the kind, the code, an empty field, the value and the status.
        QCOMPARE(outcome.lines.first(), QStringLiteral("ENTIDADE\t1\t\t4217\tcopiar"));
        QVERIFY(outcome.lines.contains(QStringLiteral("FONTE\t0003\t\t999\tausente-tce")));
        QCOMPARE(outcome.lines.mid(10), (QStringList{
            "resumo\tENTIDADE\tcopiar=1\tconflito=1\tambiguo=0\tausente-tce=0\tcopiados=0",
            "resumo\tFONTE\tcopiar=1\tconflito=1\tambiguo=0\tausente-tce=1\tcopiados=0",
            "resumo\tRECEITA\tcopiar=2\tconflito=0\tambiguo=1\tausente-tce=0\tcopiados=0",
            "resumo\tPLANO\tcopiar=2\tconflito=0\tambiguo=0\tausente-tce=0\tcopiados=0"}));
        // A preview copies nothing, so entity 1's court code is still NULL.
        QVERIFY(stored(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1")).isNull());
    }

    void applyCopies_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("fonte0002");
        QTest::addColumn<QString>("fonteSummary");
        // --aplicar alone copies the one free FONTE row. Adding --sobrescrever also copies the
        // conflicting row, which raises copiados from 1 to 2 and turns source 0002's value from
        // 101 into 102. The exit code stays 1 in both rows.
        QTest::newRow("aplicar") << QStringList{"--aplicar"} << 1 << "101"
                                 << "resumo\tFONTE\tcopiar=1\tconflito=1\tambiguo=0\tausente-tce=1\tcopiados=1";
        QTest::newRow("sobrescrever") << QStringList{"--aplicar", "--sobrescrever"} << 1 << "102"
                                      << "resumo\tFONTE\tcopiar=1\tconflito=1\tambiguo=0\tausente-tce=1\tcopiados=2";
    }
    void applyCopies()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, fonte0002);
        QFETCH(QString, fonteSummary);
        const Outcome outcome = run(arguments(options));
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.lines.contains(fonteSummary), qPrintable(outcome.lines.join(QLatin1Char('\n'))));
        // Source 0001 and account 111100 get the same copied values with or without overwriting.
        QCOMPARE(stored(QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '0001'")).toString(),
                 QStringLiteral("100"));
        QCOMPARE(stored(QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '0002'")).toString(), fonte0002);
        QCOMPARE(stored(QStringLiteral("SELECT SEQ_TCE FROM CONPLA WHERE BALCO = '111100'")).toString(), QStringLiteral("3"));
    }

    // Only conflicts and ambiguities leave work: without them the copy is done.
    void nothingLeftEndsWithZero()
    {
        // These edits make the current values match the source for entity 2, source 0002 and
        // revenue record 2. This resolves every conflict and the ambiguity before the copy runs.
        m_case->current().exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 4218 WHERE EMPRESA = 2"));
        m_case->current().exec(QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = '102' WHERE FONCODIGO = '0002'"));
        m_case->current().exec(QStringLiteral("UPDATE RECDIS SET BALCO_TCE = '11130000' WHERE FICHA = 2"));
        m_case->current().closeDatabase();
        QCOMPARE(run(arguments({QStringLiteral("--aplicar")})).exitCode, 0);
        const Outcome again = run(arguments({QStringLiteral("--aplicar")}));
        QCOMPARE(again.exitCode, 0);
        // On the repeated run, the FONTE 0003 row still reports ausente-tce. That status alone
        // does not raise the exit code above 0.
        QCOMPARE(again.lines.first(), QStringLiteral("FONTE\t0003\t\t999\tausente-tce"));
    }

    void failureRollsBackAndEndsWithThree()
    {
        // The constraint forbids the "3" that the PLANO copy writes, so the apply run fails
        // partway through.
        m_case->current().exec(QStringLiteral(
            "ALTER TABLE CONPLA ADD CONSTRAINT CONPLA_SEM_SEQ_3 CHECK (SEQ_TCE IS DISTINCT FROM '3')"));
        m_case->current().closeDatabase();
        const Outcome outcome = run(arguments({QStringLiteral("--aplicar")}));
        QCOMPARE(outcome.exitCode, 3);
        QVERIFY2(outcome.err.contains(QStringLiteral("PLANO 0/111100: ")), qPrintable(outcome.err));
        // The entity code and source 0001 were copied before PLANO, and both stay NULL. The whole
        // apply is therefore rolled back together.
        QVERIFY(stored(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1")).isNull());
        QVERIFY(stored(QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '0001'")).isNull());
    }

    void badInputEndsWithTwo_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        // Each row gives its options and a fragment of the stderr message. Rows that bring their
        // own --instalacao are run as given; the others get the case folder put in front.
        QTest::newRow("no exercise") << QStringList{"--instalacao", "."} << "--copiar-de";
        QTest::newRow("same year") << QStringList{"--copiar-de", "2024"} << "Exercício inválido";
        QTest::newRow("missing database") << QStringList{"--copiar-de", "2020"}
                                          << "Banco de dados do exercício 2020 não encontrado";
        QTest::newRow("unknown option") << QStringList{"--copiar-de", "2023", "--apagar"} << "Opção inválida: apagar";
        QTest::newRow("no installation") << QStringList{"--instalacao", "/nao/existe", "--copiar-de", "2023"}
                                         << "Kebo.ini não encontrado em /nao/existe";
    }
    void badInputEndsWithTwo()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        QStringList all = options;
        if (!options.contains(QStringLiteral("--instalacao")))
            all = QStringList{QStringLiteral("--instalacao"), m_case->folder()} + options;
        const Outcome outcome = run(all);
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    }

    void missingCourtTableEndsWithTwo()
    {
        // Deleting this file from TABDEF must stop the apply with code 2 before anything is
        // copied, including the entity's code.
        QFile::remove(m_case->folder() + QStringLiteral("TABDEF/PLANO_CONTAS_RJ.XML"));
        const Outcome outcome = run(arguments({QStringLiteral("--aplicar")}));
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.err.contains(QStringLiteral("PLANO_CONTAS_RJ.XML")), qPrintable(outcome.err));
        QVERIFY(stored(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1")).isNull());
    }
};

QTEST_GUILESS_MAIN(TestRelationshipCopyCommand)
#include "tst_relationship_copy_command.moc"
