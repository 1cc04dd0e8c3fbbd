/*
 * Tests a database session that reaches its database through a Firebird server that other
 * connections share. initTestCase seeds one client row and one FONCODIGO row, closes the local
 * database and creates a server login. It then starts the server and writes the server's host,
 * system and folder into the installation's KEBO ini, so each session the tests open goes through
 * that server. In each test a second session named "outra" plays the other user: it either holds a
 * row in an open transaction or ends the tested session's attachment.
 */
#include "common/sigfis_error.h"
#include "demo/firebird_server.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"
#include "shell/installation.h"
#include "shell/write_transaction.h"
#include "test_installation.h"

#include <QSqlQuery>
#include <QTest>

// The session through a Firebird server shared with other users: one may
// hold a row the program saves, or end the program's attachment (as a
// server restart does).
class TestServerSession : public QObject
{
    Q_OBJECT

private:
    // Ends the session's attachment from another connection.
    void endAttachment(const QVariant &attachment)
    {
        // The name "outra" differs from the tested session's default, so this is a second
        // connection and not the one being ended.
        DatabaseSession other(Installation(m_installation.folder()), QStringLiteral("outra"));
        QSqlDatabase db = other.database();
        QVERIFY(db.transaction());
        QSqlQuery end(db);
        // Deleting an attachment's row from Firebird's monitoring table disconnects that
        // attachment. Exactly one row must go, so an id that matches nothing fails the test here.
        QVERIFY(end.prepare(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?")));
        end.addBindValue(attachment);
        QVERIFY(end.exec());
        QCOMPARE(end.numRowsAffected(), 1);
        end.finish();
        QVERIFY(db.commit());
    }

    // Holds the test installation's folder and database. initTestCase seeds it before the server
    // starts.
    TestInstallation m_installation;
    // Started once for the whole class and stopped in cleanupTestCase.
    FirebirdServer m_server;

private slots:
    void initTestCase()
    {
        m_installation.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município', '2024')"));
        m_installation.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO) VALUES ('100', 'Ordinários', '1')"));
        // The local handle is closed before the server starts serving the same folder.
        m_installation.closeDatabase();
        // Both createLogin and start return an empty string on success. This login name appears
        // later in the locked-row message.
        QVERIFY2(m_server.createLogin(QStringLiteral("ZRDKEBO8"), QStringLiteral("mxwq")).isEmpty(), "login");
        const QString started = m_server.start();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        IniFile kebo(m_installation.keboIniPath());
        // These three KEBO keys point the installation at the server: its host, "LINUX" as its
        // system and the installation folder.
        kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("Servidor"), m_server.host());
        kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
        kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("Diretorio_Servidor"), m_installation.folder());
    }

    void cleanupTestCase() { m_server.stop(); }

    // A row another user's transaction holds: the save gives up, undone,
    // and names who holds it and from where.
    void lockedRowNamesItsHolder()
    {
        DatabaseSession session{Installation(m_installation.folder())};
        DatabaseSession other(Installation(m_installation.folder()), QStringLiteral("outra"));
        QSqlDatabase holder = other.database();
        QVERIFY(holder.transaction());
        QSqlQuery hold(holder);
        // The UPDATE runs inside holder's open transaction, so row '100' stays locked until the
        // rollback further down.
        QVERIFY(hold.exec(QStringLiteral("UPDATE FONCODIGO SET FONCODIGODESC = 'Em edição' WHERE FONCODIGO = '100'")));

        WriteTransaction transaction(session.database());
        const PendingChange change{QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ?"),
                                   {QStringLiteral("2002"), QStringLiteral("100")}};
        // apply yields 1 while the row is held and 0 once it is free. The reason for the failure
        // is kept in lastErrors.
        QCOMPARE(transaction.apply({change}), 1);
        // The failed save leaves no active transaction behind, so nothing of it is kept.
        QVERIFY(!transaction.isActive());
        const QString error = transaction.lastErrors().first().error;
        // The message names the holder's login, address and program. The server runs locally,
        // hence 127.0.0.1. The program name is checked separately below because it follows the
        // test executable.
        QVERIFY2(error.startsWith(QStringLiteral("O registro está em uso por outro usuário (usuário ZRDKEBO8, "
                                                 "endereço 127.0.0.1, programa ")),
                 qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("tst_server_session")), qPrintable(error));
        hold.finish();
        // Rolling back frees the row, so the same change now applies and apply yields 0.
        QVERIFY(holder.rollback());
        QCOMPARE(transaction.apply({change}), 0);
    }

    // The next action fails saying the connection was lost; the one after
    // connects again and works.
    void lostConnectionIsMadeAgain_data()
    {
        // Decides whether the lost connection is first met by a write (apply) or by a read
        // (cliente).
        QTest::addColumn<bool>("writing");
        QTest::newRow("consulta") << false;
        QTest::newRow("gravação") << true;
    }
    void lostConnectionIsMadeAgain()
    {
        QFETCH(bool, writing);
        DatabaseSession session{Installation(m_installation.folder())};
        const QString attachmentSql = QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
        // CURRENT_CONNECTION is this session's attachment id. endAttachment deletes it, and the
        // end of the test checks that the new id differs from it.
        const QVariant attachment = scalar(session.database(), attachmentSql);
        QVERIFY(attachment.isValid());
        // The transaction is made before the attachment ends, so it belongs to the connection that
        // dies.
        WriteTransaction transaction(session.database());
        const PendingChange change{QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ?"),
                                   {QStringLiteral("1001"), QStringLiteral("100")}};
        endAttachment(attachment);

        // Either call must throw SigfisError. Returning normally reaches QFAIL.
        try {
            if (writing)
                transaction.apply({change});
            else
                session.cliente();
            QFAIL("the lost connection went unnoticed");
        } catch (const SigfisError &error) {
            QVERIFY2(error.message().contains(
                         QStringLiteral("a conexão com o banco de dados foi perdida e será refeita na próxima ação")),
                     qPrintable(error.message()));
        }
        // The failing call only marks the session disconnected and the transaction inactive.
        // Reconnecting waits for the next action.
        QVERIFY(!session.isConnected());
        QVERIFY(!transaction.isActive());

        // This call reconnects and reads the seeded MEXER. The attachment id it then has must
        // differ from the ended one.
        QCOMPARE(session.cliente().mexer, QStringLiteral("2024"));
        QVERIFY(scalar(session.database(), attachmentSql) != attachment);
        // The same transaction object applies the change on the new connection.
        QCOMPARE(transaction.apply({change}), 0);
    }
};

QTEST_GUILESS_MAIN(TestServerSession)
#include "tst_server_session.moc"
