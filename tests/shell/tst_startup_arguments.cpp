/*
 * Tests StartupArguments::parse, which turns the program's argument list and a default folder into
 * an installation folder and a design flag. The table shows that "--instalacao" and its folder are
 * removed before positions are counted. After that, "design" sets the flag only when it is exactly
 * the second argument and in lowercase. A missing or empty folder for the option throws
 * SigfisError.
 */
#include "common/sigfis_error.h"
#include "shell/startup_arguments.h"

#include <QTest>

class TestStartupArguments : public QObject
{
    Q_OBJECT

private slots:
    void designOnlyAsTheSecondParameter_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("design");
        const QString program = QStringLiteral("/opt/kebo/sigfis-tce");
        const QString other = QStringLiteral("/srv/KEBO_8");
        // With no option the folder equals the default passed to parse.
        QTest::newRow("no parameters") << QStringList{program} << QStringLiteral("/opt/kebo") << false;
        QTest::newRow("second") << QStringList{program, QStringLiteral("x"), QStringLiteral("design")}
                                << QStringLiteral("/opt/kebo") << true;
        QTest::newRow("first only") << QStringList{program, QStringLiteral("design")} << QStringLiteral("/opt/kebo")
                                    << false;
        QTest::newRow("third") << QStringList{program, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("design")}
                               << QStringLiteral("/opt/kebo") << false;
        QTest::newRow("other case") << QStringList{program, QStringLiteral("x"), QStringLiteral("Design")}
                                    << QStringLiteral("/opt/kebo") << false;
        // Once the option pair is removed, the list reads program, x, design, so "design" is
        // second even though it is fifth here.
        QTest::newRow("folder first") << QStringList{program, QStringLiteral("--instalacao"), other, QStringLiteral("x"),
                                                     QStringLiteral("design")}
                                      << other << true;
        QTest::newRow("folder between") << QStringList{program, QStringLiteral("x"), QStringLiteral("--instalacao"), other,
                                                       QStringLiteral("design")}
                                        << other << true;
        // The "=" form is a single argument. Removing it leaves "design" first, which does not set
        // the flag.
        QTest::newRow("folder with =") << QStringList{program, QStringLiteral("--instalacao=") + other,
                                                      QStringLiteral("design")}
                                       << other << false;
        // The word after "--instalacao" is always taken as the folder, even "design", so nothing
        // is left to set the flag.
        QTest::newRow("folder named design") << QStringList{program, QStringLiteral("--instalacao"), QStringLiteral("design")}
                                             << QStringLiteral("design") << false;
    }
    void designOnlyAsTheSecondParameter()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QFETCH(bool, design);
        const StartupArguments parsed = StartupArguments::parse(arguments, QStringLiteral("/opt/kebo"));
        QCOMPARE(parsed.installationFolder, folder);
        QCOMPARE(parsed.design, design);
    }

    void installationOptionNeedsAFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Covers the option as the last argument, where no folder follows it.
        QTest::newRow("last") << QStringList{QStringLiteral("sigfis-tce"), QStringLiteral("--instalacao")};
        // Covers "=" with nothing after it, an empty folder.
        QTest::newRow("empty") << QStringList{QStringLiteral("sigfis-tce"), QStringLiteral("--instalacao=")};
    }
    void installationOptionNeedsAFolder()
    {
        QFETCH(QStringList, arguments);
        QVERIFY_THROWS_EXCEPTION(SigfisError, StartupArguments::parse(arguments, QStringLiteral("/opt/kebo")));
    }
};

QTEST_GUILESS_MAIN(TestStartupArguments)
#include "tst_startup_arguments.moc"
