/*
 * Starts each command-line binary whose path is given by a build macro with --help and checks that
 * it prints Portuguese headings and none of the English phrases Qt's parser would otherwise print.
 * A second check reads the --entidade paragraph of sigfis-anexo's help and requires that it states
 * which models need an entity.
 */
#include <QProcess>
#include <QTest>

// Every command-line program's --help is in Portuguese, Qt's own words
// included.
class TestProgramHelp : public QObject
{
    Q_OBJECT

private slots:
    void helpInPortuguese_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("sigfis-gerar") << QStringLiteral(SIGFIS_GERAR);
        QTest::newRow("sigfis-bench") << QStringLiteral(SIGFIS_BENCH);
        QTest::newRow("sigfis-bench-anexo") << QStringLiteral(SIGFIS_BENCH_ANEXO);
        QTest::newRow("sigfis-anexo") << QStringLiteral(SIGFIS_ANEXO);
    }
    void helpInPortuguese()
    {
        QFETCH(QString, program);
        QProcess process;
        process.start(program, {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(help.contains(QStringLiteral("Uso:")) && help.contains(QStringLiteral("Opções:")), qPrintable(help));
        // Any of these English fragments in the output fails the row and names the fragment that
        // was found.
        for (const char *english : {"Usage", "Options:", "Displays", "help on"})
            QVERIFY2(!help.contains(QLatin1String(english)), english);
    }

    // The entity of sigfis-anexo is not "every entity" for the models that
    // refuse to run without one.
    void annexEntityHelpIsTrue()
    {
        QProcess process;
        process.start(QStringLiteral(SIGFIS_ANEXO), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(60000));
        // simplified joins wrapped lines with single spaces, so the phrases below match however
        // the help text is wrapped.
        const QString help = QString::fromUtf8(process.readAllStandardOutput()).simplified();
        // This keeps only the text between the --entidade option and the --conta option, which is
        // the entity's description.
        const QString entidade = help.section(QStringLiteral("--entidade N"), 1).section(QStringLiteral("--conta CONTA"), 0, 0);
        QVERIFY2(entidade.contains(QStringLiteral("Modelo 5: a entidade atual, obrigatória sem --consolidado")),
                 qPrintable(entidade));
        QVERIFY(entidade.contains(QStringLiteral("Modelo 6 sem --conta")));
    }
};

QTEST_MAIN(TestProgramHelp)
#include "tst_program_help.moc"
