#include "shell/executa_programa.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestExecutaPrograma : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutWaiting()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("fim"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(EXECUTA_PROGRAMA(QStringLiteral("/bin/sh -c \"sleep 3; touch '%1'\"").arg(marker)));
        QVERIFY(timer.elapsed() < 2500);
        QVERIFY(!QFile::exists(marker));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    }

    // A program path with blanks goes between double quotes.
    void quotedProgramPath()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Editor de Texto")));
        const QString program = dir.filePath(QStringLiteral("Editor de Texto/abrir.sh"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$1\" > \"$2\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        const QString output = dir.filePath(QStringLiteral("saida.txt"));
        QVERIFY(EXECUTA_PROGRAMA(QStringLiteral("\"%1\" \"ARQ 01.TXT\" %2").arg(program, output)));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output) && QFileInfo(output).size() > 0, 10000);
        QFile result(output);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), QByteArray("ARQ 01.TXT\n"));
    }

    void missingProgramFails_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("no such program") << "/nao/existe/Unifica.exe";
        QTest::newRow("no such quoted program") << "\"/nao existe/notepad.exe\" ARQ.TXT";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void missingProgramFails()
    {
        QFETCH(QString, commandLine);
        QVERIFY(!EXECUTA_PROGRAMA(commandLine));
    }
};

QTEST_GUILESS_MAIN(TestExecutaPrograma)
#include "tst_executa_programa.moc"
