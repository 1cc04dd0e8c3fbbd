/*
 * Runs the sigfis-gerar program as a child process against a TestInstallation that holds one
 * entity, one unit and one budget row, and checks its exit code, its stdout and stderr, and the
 * files it leaves behind. The fixture is filled once in initTestCase. The tests then run in
 * declaration order, and several of them rely on the remembered inputs and output folder left by
 * earlier runs. Any test that edits the database undoes its change before it ends. writtenFiles
 * takes a byte-for-byte snapshot of the log, the parameter file and the output folder, so that
 * checks and killed runs can be shown to write nothing.
 */
#include "app/command_line.h"
#include "shell/ini_file.h"
#include "step_harness.h"
#include "test_installation.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTest>

// sigfis-gerar as scripts call it: options, output lines and exit codes.
class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    // The exit code and the UTF-8 decoded stdout and stderr of one program run.
    struct Outcome
    {
        int exitCode;
        QString out;
        QString err;
    };

    // Starts the binary whose path comes from the SIGFIS_GERAR macro. It waits at most 120000 ms,
    // which is two minutes, and then reads the exit code and both output streams.
    static Outcome gerar(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(SIGFIS_GERAR), arguments);
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Gives entity 1 the court code 4321, which the generation test later finds in Orgao.txt. Each
    // database edit in this class ends with closeDatabase before the program is run again.
    void fillDatabase()
    {
        m_db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município', '2024')"));
        m_db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 4321)"));
        m_db.exec(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('2', '01', 'Gabinete')"));
        m_db.exec(QStringLiteral("INSERT INTO DESORC (EMPRESA, PODER, CODLO) VALUES (1, '2', '0201')"));
        m_db.closeDatabase();
    }

    // Gives every option a valid value: month 03, entity 1 and a mandate start in dd/mm/aaaa form.
    // Tests change one input by appending the same option again, because the last value of an
    // option wins.
    QStringList fullArguments() const
    {
        return {QStringLiteral("--instalacao"), m_db.folder(), QStringLiteral("--mes"), QStringLiteral("03"),
                QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--responsavel"),
                QStringLiteral("José da Silva"), QStringLiteral("--cpf"), QStringLiteral("11144477735"),
                QStringLiteral("--inicio-mandato"), QStringLiteral("01/01/2021"), QStringLiteral("--tipo-ato"),
                QStringLiteral("1 - Lei"), QStringLiteral("--saida"), m_saida};
    }

    // m_db must stay declared before m_saida, because m_saida's initializer calls m_db.folder()
    // and members are built in declaration order.
    TestInstallation m_db;
    StepHarness m_harness{m_db};
    // The folder path is joined without a separator, so m_db.folder() is expected to end with one.
    QString m_saida = m_db.folder() + QStringLiteral("remessa");

private slots:
    void initTestCase() { fillDatabase(); }

    // The help text must list the mandate option and the exit code section, and it must be printed
    // with exit code 0.
    void help()
    {
        const Outcome outcome = gerar({QStringLiteral("--help")});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.out.contains(QStringLiteral("--inicio-mandato")));
        QVERIFY(outcome.out.contains(QStringLiteral("Código de saída")));
    }

    // Each file gets one tab-separated stdout line: an ordinal, the file name, a count and a size
    // with a comma decimal. A file with nothing in it still gets its line, as "0 Kb".
    void generatesAndPrintsOneLinePerFile()
    {
        const Outcome outcome = gerar(fullArguments());
        QCOMPARE(outcome.exitCode, 0);
        const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.contains(QStringLiteral("1\tOrgao.txt\t1\t0,09 Kb")));
        QVERIFY(lines.contains(QStringLiteral("3\tProgramappa.txt\t0\t0 Kb")));
        // The unit came from the entity's court code.
        QFile orgao(m_saida + QStringLiteral("/Orgao.txt"));
        QVERIFY(orgao.open(QIODevice::ReadOnly));
        // Bytes 4 to 7 of the first line hold the 4321 stored as CODAUDESP for entity 1.
        QCOMPARE(orgao.readAll().mid(4, 4), QByteArray("4321"));
        QVERIFY(QFile::exists(m_db.folder() + QStringLiteral("LOG_ERROS.XML")));
    }

    // What is not given comes from the last run's inputs.
    void remembersTheLastInputs()
    {
        // The full run stores the inputs, including the output folder. After that folder is
        // deleted, a run given only the installation must recreate Orgao.txt in the same place.
        QVERIFY(gerar(fullArguments()).exitCode == 0);
        QDir(m_saida).removeRecursively();
        const Outcome outcome = gerar({QStringLiteral("--instalacao"), m_db.folder()});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(QFile::exists(m_saida + QStringLiteral("/Orgao.txt")));
    }

    // Each row appends one bad option to the valid set, together with the exact stderr text
    // expected. Row "injection" shows that SQL text given as the entity is refused as a
    // non-integer. Row "cpf of one digit" shows that a CPF of eleven equal digits is refused. Row
    // "cpf, in a check" shows that --verificar validates as strictly as generation does.
    void rejectsInputs_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("injection") << QStringList{QStringLiteral("--entidade"), QStringLiteral("1) OR (1=1")}
                                   << QStringLiteral("O Código da Entidade Contábil deve ser um Número Inteiro!");
        QTest::newRow("month") << QStringList{QStringLiteral("--mes"), QStringLiteral("13")}
                               << QStringLiteral("Mês de referência inválido: 13 (use de 01 a 12).");
        QTest::newRow("name") << QStringList{QStringLiteral("--responsavel"), QString()}
                              << QStringLiteral("O Campo Nome do Responsável não pode Ficar em Branco!");
        const QString invalidCpf =
            QStringLiteral("CPF Inválido!\nInforme os 11 Dígitos do CPF do Secretário Municipal Responsável.");
        QTest::newRow("cpf of letters") << QStringList{QStringLiteral("--cpf"), QStringLiteral("abc12")} << invalidCpf;
        QTest::newRow("cpf of one digit") << QStringList{QStringLiteral("--cpf"), QStringLiteral("11111111111")}
                                          << invalidCpf;
        QTest::newRow("cpf, in a check") << QStringList{QStringLiteral("--verificar"), QStringLiteral("--cpf"),
                                                        QStringLiteral("111.111.111-11")}
                                         << invalidCpf;
        QTest::newRow("no mandate date")
            << QStringList{QStringLiteral("--inicio-mandato"), QString()}
            << QStringLiteral("Informe a Data de Início do Mandato do Secretário Municipal Responsável!");
        QTest::newRow("impossible mandate date")
            << QStringList{QStringLiteral("--inicio-mandato"), QStringLiteral("30/02/2021")}
            << QStringLiteral("Data de Início do Mandato Inválida!\nInforme uma Data no Formato dd/mm/aaaa.");
        QTest::newRow("act outside the list")
            << QStringList{QStringLiteral("--tipo-ato"), QStringLiteral("Resolução")}
            << QStringLiteral("Escolha o Tipo de Ato Jurídico na Lista: \"1 - Lei\", \"2 - Decreto\", "
                              "\"3 - Portaria\" ou \"4 - Outros\"!");
    }
    void rejectsInputs()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, message);
        // Removing the output first means an empty folder afterwards shows that this run wrote
        // nothing, rather than that an earlier run's files were left.
        QDir(m_saida).removeRecursively();
        QStringList arguments = fullArguments();
        arguments += change; // the last value of an option wins
        const Outcome outcome = gerar(arguments);
        // Exit code 2 marks refused input. The message goes only to stderr, and stdout stays
        // empty.
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.err.trimmed(), message);
        QVERIFY(outcome.out.isEmpty());
        QVERIFY(QDir(m_saida).isEmpty());
    }

    // A remembered month that is not one of the list is no month: the input
    // is refused (code 2), not taken for a failure of the database (code 3).
    void rejectsARememberedMonthOutOfTheList()
    {
        // The successful run creates TCERJPARAM.INI, and the test then overwrites its remembered
        // PERIODO with a month outside 01 to 12.
        QCOMPARE(gerar(fullArguments()).exitCode, 0);
        IniFile(m_db.folder() + QStringLiteral("ARQ2024/TCERJPARAM.INI"))
            .writeString(QStringLiteral("PCERJ"), QStringLiteral("PERIODO"), QStringLiteral("13 - Março"));
        QDir(m_saida).removeRecursively();

        const Outcome outcome = gerar({QStringLiteral("--instalacao"), m_db.folder()});
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.err.trimmed(), QStringLiteral("Escolha o Mês de Referência!"));
        QVERIFY(!QDir(m_saida).exists());
        // An explicit --mes overrides the bad remembered value. The single digit "3" is accepted
        // without a leading zero.
        QCOMPARE(gerar({QStringLiteral("--instalacao"), m_db.folder(), QStringLiteral("--mes"), QStringLiteral("3")})
                     .exitCode,
                 0);
    }

    // An entity that TABEMPRESA does not hold is refused before anything is
    // written: the remembered inputs stay those of the last run.
    void rejectsAnUnknownEntity()
    {
        // The parameter file is read as raw bytes after a good run, so that any rewrite by the
        // refused run would show up in the comparison below.
        QCOMPARE(gerar(fullArguments()).exitCode, 0);
        QFile parametros(m_db.folder() + QStringLiteral("ARQ2024/TCERJPARAM.INI"));
        QVERIFY(parametros.open(QIODevice::ReadOnly));
        const QByteArray remembered = parametros.readAll();
        parametros.close();
        QDir(m_saida).removeRecursively();

        // Entity 7 is a valid integer, so this refusal can only come from the TABEMPRESA lookup
        // and not from the format check.
        const Outcome outcome = gerar(fullArguments() << QStringLiteral("--entidade") << QStringLiteral("7"));
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.err.trimmed(), QStringLiteral("A Entidade Contábil 7 não está cadastrada!"));
        QVERIFY(outcome.out.isEmpty());
        QVERIFY(!QDir(m_saida).exists());
        QVERIFY(parametros.open(QIODevice::ReadOnly));
        QCOMPARE(parametros.readAll(), remembered);
    }

    // Everything a check could touch, byte for byte.
    QMap<QString, QByteArray> writtenFiles() const
    {
        // The log file and the parameter file are always keys, together with every plain file
        // directly in the output folder.
        QMap<QString, QByteArray> files;
        const QStringList paths = {m_db.folder() + QStringLiteral("LOG_ERROS.XML"),
                                   m_db.folder() + QStringLiteral("ARQ2024/TCERJPARAM.INI")};
        QStringList all = paths;
        for (const QString &name : QDir(m_saida).entryList(QDir::Files))
            all << m_saida + QLatin1Char('/') + name;
        for (const QString &path : all) {
            QFile file(path);
            // A file that cannot be opened is stored as the "(sem arquivo)" marker. This way a
            // file that vanishes or appears also changes the map.
            files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(sem arquivo)"));
        }
        return files;
    }

    // A funding source without relation: one log row of a relation.
    void withAnUnrelatedSource(bool present)
    {
        // Inserting source 0010 makes a generation report it and exit with 1. Passing false
        // deletes every FONCODIGO row, which restores the fixture's empty table.
        m_db.exec(present ? QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('0010', 'Ordinários', 'T')")
                          : QStringLiteral("DELETE FROM FONCODIGO"));
        m_db.closeDatabase();
    }

    // The same output as a generation of the month, and nothing written.
    void verificarWritesNothing()
    {
        // The generation writes the log and the remembered inputs that the check's snapshot must
        // then leave unchanged.
        withAnUnrelatedSource(true);
        const Outcome generated = gerar(fullArguments());
        QCOMPARE(generated.exitCode, 1);
        QVERIFY(generated.out.contains(QStringLiteral("\t0010\t")));
        QVERIFY(generated.out.contains(QStringLiteral("\tfonte:0010\n")));
        const QMap<QString, QByteArray> before = writtenFiles();

        QStringList arguments = fullArguments();
        // The different responsible name shows that a check stores no inputs: otherwise
        // TCERJPARAM.INI would differ from the snapshot.
        arguments << QStringLiteral("--verificar") << QStringLiteral("--responsavel") << QStringLiteral("Outro Nome");
        const Outcome checked = gerar(arguments);
        // The source is removed before the assertions, because a failing QCOMPARE returns at once
        // and would leave the row in place for later tests.
        withAnUnrelatedSource(false);
        QCOMPARE(checked.exitCode, 1);
        QCOMPARE(checked.out, generated.out);
        QCOMPARE(writtenFiles(), before);
    }

    void verificarTodas()
    {
        // Entity 2 has a NULL court code, which gives the "sem unidade gestora" line instead of
        // counts.
        m_db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Câmara', NULL)"));
        withAnUnrelatedSource(true);
        const QMap<QString, QByteArray> before = writtenFiles();
        QStringList arguments = fullArguments();
        arguments << QStringLiteral("--verificar") << QStringLiteral("--entidade") << QStringLiteral("todas");
        const Outcome outcome = gerar(arguments);
        withAnUnrelatedSource(false);
        // The fixture is restored before any assertion can return early.
        m_db.exec(QStringLiteral("DELETE FROM TABEMPRESA WHERE EMPRESA = 2"));
        m_db.closeDatabase();

        QCOMPARE(outcome.exitCode, 1);
        const QStringList lines = outcome.out.split(QLatin1Char('\n'));
        // The first lines give one summary per entity, in entity order, followed by a blank line.
        // After that come the log rows, each starting with its entity number; here entity 1's
        // source 0010 is the first.
        QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("1\tPrefeitura\t1\t1\t0"),
                                               QStringLiteral("2\tCâmara\tsem unidade gestora"), QString()}));
        QVERIFY(lines[3].startsWith(QStringLiteral("1\t32\tFONTE DE RECURSO\t0010\t")));
        QVERIFY(lines[3].endsWith(QStringLiteral("\tfonte:0010")));
        QCOMPARE(writtenFiles(), before);

        // The same arguments without --verificar must be refused with code 2, and the message must
        // point at --verificar. Generation therefore does not take "todas" as an entity.
        arguments.removeAll(QStringLiteral("--verificar"));
        const Outcome refused = gerar(arguments);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(refused.err.contains(QStringLiteral("--verificar")));
    }

    // A run killed halfway, even after its last file, leaves the folder, the
    // log and the remembered inputs of the earlier remittance byte for byte;
    // the next run completes and leaves exactly its own set.
    void killedRunReplacesNothing()
    {
        // February is generated and taken as the earlier remittance. The unit is then renamed, so
        // a finished March run can be told apart by Orgao.txt.
        QStringList february = fullArguments();
        february << QStringLiteral("--mes") << QStringLiteral("02");
        QCOMPARE(gerar(february).exitCode, 0);
        const QMap<QString, QByteArray> before = writtenFiles();
        m_db.exec(QStringLiteral("UPDATE TABORGAO SET NOME = 'Gabinete do Prefeito'"));
        m_db.closeDatabase();

        // The environment variable asks the program to die after the given file. Exit code 137 is
        // expected at each of the three points, and the snapshot must still match after each one.
        for (const int killedAfter : {1, 29, 44}) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("SIGFIS_TESTE_MORTO_APOS_ARQUIVO"), QString::number(killedAfter));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(SIGFIS_GERAR), fullArguments());
            QVERIFY(process.waitForFinished(120000));
            QCOMPARE(process.exitCode(), 137);
            QCOMPARE(writtenFiles(), before);
        }

        // The complete run yields the same set of paths as before and the new unit name, in either
        // letter case, in Orgao.txt.
        QCOMPARE(gerar(fullArguments()).exitCode, 0);
        const QMap<QString, QByteArray> after = writtenFiles();
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after.value(m_saida + QStringLiteral("/Orgao.txt")).contains("GABINETE DO PREFEITO")
                || after.value(m_saida + QStringLiteral("/Orgao.txt")).contains("Gabinete do Prefeito"));
        // Only the prefix "03 - Mar" is matched, so the check does not depend on how the accented
        // month name is encoded in the file.
        QVERIFY(after.value(m_db.folder() + QStringLiteral("ARQ2024/TCERJPARAM.INI")).contains("PERIODO=03 - Mar"));
        QDir parent(m_saida);
        parent.cdUp();
        // No hidden or visible "*.gerando-*" directory may be left beside the output folder after
        // the killed runs and the finished one.
        QCOMPARE(parent.entryList({QStringLiteral("*.gerando-*")}, QDir::Dirs | QDir::Hidden), QStringList());
        // The unit's original name is restored for the tests that follow.
        m_db.exec(QStringLiteral("UPDATE TABORGAO SET NOME = 'Gabinete'"));
        m_db.closeDatabase();
    }

    void missingDatabaseFails()
    {
        TestInstallation other;
        // A fresh installation whose Kebo.ini names the year 2019 has no database for that year,
        // so the run must fail with code 3.
        IniFile(other.keboIniPath()).writeString(QStringLiteral("KEBO"), QStringLiteral("Ano"), QStringLiteral("2019"));
        const Outcome outcome = gerar({QStringLiteral("--instalacao"), other.folder()});
        QCOMPARE(outcome.exitCode, 3);
        const QStringList err = outcome.err.split(QLatin1Char('\n'));
        QCOMPARE(err.constFirst(), QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."));
        // The second stderr line names the expected database path, built from the folder and the
        // year as ARQ2019/KEBO2019.FDB.
        QCOMPARE(err.at(1), QStringLiteral("Banco de dados: %1ARQ2019/KEBO2019.FDB").arg(other.folder()));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
