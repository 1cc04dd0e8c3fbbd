/*
 * Tests DatabaseSession and WriteTransaction against databases built by TestInstallation. A
 * session is made from an Installation over the test's folder, optionally with a count of years
 * back. It resolves the year's database file from that and reads the client record and entities; a
 * missing file raises DatabaseNotFound. WriteTransaction::apply() takes a list of PendingChange
 * and returns how many failed. When none fail it commits and closes; otherwise it stays open with
 * the failures in lastErrors() until rollback(). Character sets and read-committed visibility are
 * checked along the same path.
 */
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/write_transaction.h"
#include "test_installation.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

// Lets DeclaredCharacterSet be carried in QTest data columns.
Q_DECLARE_METATYPE(DeclaredCharacterSet)

class TestDatabaseSession : public QObject
{
    Q_OBJECT

private slots:
    void connectsToTheYearsDatabase()
    {
        TestInstallation installation(QStringLiteral("2023"));
        installation.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES (?, ?, ?)"),
                          {QStringLiteral("29.138.310/0001-09"), QStringLiteral("Município de Itaperuna"),
                           QStringLiteral("2023")});
        installation.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (?, ?, ?)"),
                          {2, QStringLiteral("Fundo Municipal de Saúde"), 1234});
        installation.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'Câmara Municipal')"));

        // The session is built from this separate Installation over the same folder.
        const Installation kebo(installation.folder());
        DatabaseSession session(kebo);
        QCOMPARE(session.databasePath(), installation.databasePath());
        const ClientRecord cliente = session.cliente();
        QCOMPARE(cliente.mexer, QStringLiteral("2023"));
        // exercicio() is mexer read as an integer: "2023" gives 2023.
        QCOMPARE(cliente.exercicio(), 2023);
        QCOMPARE(cliente.clnt1, QStringLiteral("Município de Itaperuna"));
        // Connected although connect() was never called.
        QVERIFY(session.isConnected());

        const auto entidade = session.entidade(2);
        QVERIFY(entidade);
        QCOMPARE(entidade->nome, QStringLiteral("Fundo Municipal de Saúde"));
        // Inserted as the integer 1234 and read back as text.
        QCOMPARE(entidade->codaudesp, QStringLiteral("1234"));
        // An entity not related to a court unit has no code, not "0".
        QCOMPARE(session.entidade(3)->codaudesp, QString());
        // An unknown entity number gives an empty result rather than an exception.
        QVERIFY(!session.entidade(99));
    }

    void missingDatabaseEndsTheProgram_data()
    {
        QTest::addColumn<QString>("ano");
        QTest::newRow("another year") << QStringLiteral("2022");
        QTest::newRow("no year") << QString();
    }
    void missingDatabaseEndsTheProgram()
    {
        QFETCH(QString, ano);
        TestInstallation installation;
        Installation kebo(installation.folder());
        // The year written to the settings decides the file name, so the session looks for a
        // database that TESTA_CONEXAO then reports missing.
        kebo.keboIni().writeString(QStringLiteral("KEBO"), QStringLiteral("Ano"), ano);
        DatabaseSession session(kebo);
        // For the empty year the name checked is KEBO.FDB.
        QVERIFY(!session.TESTA_CONEXAO(QStringLiteral("KEBO%1.FDB").arg(ano), QStringLiteral("D")));
        try {
            session.connect();
            QFAIL("connected to a database that does not exist");
        } catch (const DatabaseNotFound &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."));
            // Only the start is compared: for 2022 the detail begins with the folder, then
            // ARQ2022/KEBO2022.FDB and a newline.
            QVERIFY(error.detail().startsWith(QStringLiteral("Banco de dados: %1ARQ%2/KEBO%2.FDB\n").arg(installation.folder(), ano)));
        }
        // A failed connect() leaves the session unconnected.
        QVERIFY(!session.isConnected());
    }

    void writesCommitOnlyWithoutErrors()
    {
        TestInstallation installation;
        installation.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('100', 'Ordinários', '1')"));
        installation.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('200', 'Saúde', '1')"));
        DatabaseSession session{Installation(installation.folder())};
        // The reads below go through installation.database() rather than through this transaction.
        WriteTransaction transaction(session.database());

        const PendingChange good{QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ?"),
                                 {QStringLiteral("1001"), QStringLiteral("100")}};
        const PendingChange bad{QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE NO_SUCH_COLUMN = ?"),
                                {QStringLiteral("2002"), QStringLiteral("200")}};
        // One of the two changes fails, on a column that does not exist, so apply() returns 1.
        QCOMPARE(transaction.apply({good, bad}), 1);
        QVERIFY(transaction.isActive()); // left open for the user to fix or cancel
        // The good change ran first, yet that read finds the column unset: a failure in the list
        // leaves nothing committed.
        QVERIFY(scalar(installation.database(), QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '100'"))
                    .isNull());
        transaction.rollback();
        QVERIFY(!transaction.isActive());

        // After rollback() the same list without the bad change commits and closes the
        // transaction, so the value is visible outside it.
        QCOMPARE(transaction.apply({good}), 0);
        QVERIFY(!transaction.isActive());
        QCOMPARE(scalar(installation.database(), QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '100'"))
                     .toString(),
                 QStringLiteral("1001"));
    }

    // Text is written in the column's own set: a later read gives it back,
    // and a condition on accented text finds its row.
    void writesTextInEverySet_data()
    {
        QTest::addColumn<DeclaredCharacterSet>("set");
        // One row for each of None, Win1252 and Utf8, named after its set.
        for (const auto set : {DeclaredCharacterSet::None, DeclaredCharacterSet::Win1252, DeclaredCharacterSet::Utf8})
            QTest::newRow(qPrintable(characterSetName(set))) << set;
    }
    void writesTextInEverySet()
    {
        QFETCH(DeclaredCharacterSet, set);
        TestInstallation installation(QStringLiteral("2024"), set);
        installation.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('100', ?, '1')"),
                          {QStringLiteral("Saúde")});
        DatabaseSession session{Installation(installation.folder())};
        WriteTransaction transaction(session.database());
        // The third field is the error used when the update finds no row. The condition on
        // accented text stays unmet if the conversion is wrong. The new text also adds characters
        // outside Latin-1.
        const PendingChange change{QStringLiteral("UPDATE FONCODIGO SET FONCODIGODESC = ? WHERE FONCODIGODESC = ?"),
                                   {QStringLiteral("Ações de saúde – “média”"), QStringLiteral("Saúde")},
                                   QStringLiteral("não achou")};
        // No failure, so the condition matched the stored accented text.
        QCOMPARE(transaction.apply({change}), 0);
        QCOMPARE(scalar(session.database(), QStringLiteral("SELECT FONCODIGODESC FROM FONCODIGO")).toString(),
                 QStringLiteral("Ações de saúde – “média”"));
    }

    // The server's message of a failed change, raised by a trigger in the
    // database's own set, reads as written.
    void writeErrorsReadInEverySet_data() { writesTextInEverySet_data(); }
    void writeErrorsReadInEverySet()
    {
        QFETCH(DeclaredCharacterSet, set);
        TestInstallation installation(QStringLiteral("2024"), set);
        installation.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('100', 'Ordinários', '1')"));
        // The trigger raises this accented message on every update of FONCODIGO, so the change
        // below must fail.
        installation.exec(QStringLiteral("CREATE EXCEPTION E_FECHADO 'Lançamento não pode ser alterado'"));
        installation.exec(QStringLiteral("CREATE TRIGGER T_FECHADO FOR FONCODIGO BEFORE UPDATE AS BEGIN "
                                         "EXCEPTION E_FECHADO; END"));
        DatabaseSession session{Installation(installation.folder())};
        WriteTransaction transaction(session.database());
        QCOMPARE(transaction.apply({{QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ?"),
                                     {QStringLiteral("1001"), QStringLiteral("100")}}}),
                 1);
        // Checked with contains(), leaving room for other text around the message; the whole text
        // is printed if the check fails.
        const QString error = transaction.lastErrors().first().error;
        QVERIFY2(error.contains(QStringLiteral("Lançamento não pode ser alterado")), qPrintable(error));
    }

    // An update whose condition no longer holds changes no row: a failure
    // when the change says so, named by its position.
    void updatesThatFindNoRowFailWhenAsked()
    {
        TestInstallation installation;
        installation.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('100', 'Ordinários', '1')"));
        DatabaseSession session{Installation(installation.folder())};
        WriteTransaction transaction(session.database());
        const QString sql = QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ?");
        // found and missing carry a message for when no row is updated; allowed carries none.
        const PendingChange found{sql, {QStringLiteral("1"), QStringLiteral("100")}, QStringLiteral("sumiu")};
        const PendingChange missing{sql, {QStringLiteral("2"), QStringLiteral("999")}, QStringLiteral("sumiu")};
        const PendingChange allowed{sql, {QStringLiteral("3"), QStringLiteral("999")}};
        // Only missing fails: allowed matches no row either, but without a message that is not a
        // failure.
        QCOMPARE(transaction.apply({found, allowed, missing}), 1);
        // index is the zero-based position in the list given to apply().
        QCOMPARE(transaction.lastErrors().first().index, 2);
        QCOMPARE(transaction.lastErrors().first().error, QStringLiteral("sumiu"));
        transaction.rollback();
        // Without missing, nothing fails and the list commits.
        QCOMPARE(transaction.apply({found, allowed}), 0);
    }

    // An earlier exercise's database lies in that year's folder.
    void connectsToAnEarlierExercise()
    {
        TestInstallation installation(QStringLiteral("2024"));
        TestInstallation earlier(QStringLiteral("2022"));
        earlier.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município', '2022')"));
        // Closed before its file is copied into the 2024 installation's ARQ2022 folder.
        earlier.closeDatabase();
        QDir(installation.folder()).mkpath(QStringLiteral("ARQ2022"));
        QVERIFY(QFile::copy(earlier.databasePath(), installation.folder() + QStringLiteral("ARQ2022/KEBO2022.FDB")));

        // The last argument counts years back from the installation's year: 2024 − 2 = 2022.
        DatabaseSession session(Installation(installation.folder()), QStringLiteral("anterior"), 2);
        QCOMPARE(session.year(), QStringLiteral("2022"));
        QCOMPARE(session.databasePath(), installation.folder() + QStringLiteral("ARQ2022/KEBO2022.FDB"));
        QCOMPARE(session.cliente().mexer, QStringLiteral("2022"));

        // Three years back is 2021, whose folder does not exist.
        DatabaseSession missing(Installation(installation.folder()), QStringLiteral("ausente"), 3);
        QVERIFY_THROWS_EXCEPTION(DatabaseNotFound, missing.connect());
    }

    // Rows committed by others while the transaction is open are seen by
    // its next statement.
    void transactionIsReadCommitted()
    {
        TestInstallation installation;
        DatabaseSession session{Installation(installation.folder())};
        WriteTransaction transaction(session.database());
        // Begun explicitly so the insert below happens while the transaction is already open.
        transaction.begin();
        installation.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('300', 'Educação', '1')"));
        // An update that matches no row does not fail here, so the read below is what proves the
        // row was seen: 3003 can only be there if the update found row 300.
        QCOMPARE(transaction.apply({{QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ?"),
                                     {QStringLiteral("3003"), QStringLiteral("300")}}}),
                 0);
        QCOMPARE(scalar(installation.database(), QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = '300'"))
                     .toString(),
                 QStringLiteral("3003"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseSession)
#include "tst_database_session.moc"
