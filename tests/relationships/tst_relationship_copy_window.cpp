/*
 * GUI tests of RelationshipCopyWindow on the standard two-exercise case. init builds the databases
 * and a DatabaseSession, then installs a MessageBox hook. The hook records every box and answers
 * Question boxes with m_answer and all others with Ok, so no dialog blocks the test. cleanup
 * removes the hook before destroying the window. open() builds and shows the window. situations()
 * reads each grid row's key and status text, and fonte() reads a source's court code straight from
 * the current exercise's database.
 */
#include "relationships/ui/relation_difference_model.h"
#include "relationships/ui/relationship_copy_window.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "widgets/message_box.h"
#include "two_exercises.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <memory>

// "Copiar Relacionamentos do Exercício Anterior" on two exercise databases.
class TestRelationshipCopyWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TwoExercises> m_case;
    std::unique_ptr<DatabaseSession> m_session;
    std::unique_ptr<RelationshipCopyWindow> m_window;
    QList<MessageBox::Shown> m_messages;
    // Reset to Yes in init. A test sets it before opening the window so the confirmation gets the
    // wanted answer.
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;

    void open()
    {
        m_window = std::make_unique<RelationshipCopyWindow>(Installation(m_case->folder()), *m_session);
        m_window->show();
        // Waits for exposure so that clicks reach a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QStringList situations() const
    {
        QStringList all;
        const QAbstractItemModel *model = m_window->grid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            all << model->index(row, RelationDifferenceModel::Chave).data().toString() + QLatin1Char(' ')
                       + model->index(row, RelationDifferenceModel::Situacao).data().toString();
        return all;
    }

    QString fonte(const QString &code)
    {
        QSqlQuery query(m_case->current().database());
        query.prepare(QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = ?"));
        query.addBindValue(code);
        query.exec();
        // "<nada>" marks a missing source. An existing source with a null code reads back as an
        // empty string.
        return query.next() ? query.value(0).toString() : QStringLiteral("<nada>");
    }

private slots:
    void init()
    {
        m_case = std::make_unique<TwoExercises>();
        m_case->fillStandardCase();
        m_case->finish();
        m_session = std::make_unique<DatabaseSession>(Installation(m_case->folder()));
        m_messages.clear();
        m_answer = QMessageBox::Yes;
        MessageBox::setHook([this](const MessageBox::Shown &shown) {
            m_messages.append(shown);
            // Only questions take the configured answer; information and error boxes are simply
            // acknowledged.
            return shown.icon == MessageBox::Icon::Question ? m_answer : QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        // The hook is cleared first, so boxes raised while the window is destroyed are not
        // recorded into a list about to be dropped.
        MessageBox::setHook({});
        m_window.reset();
        m_session.reset();
        m_case.reset();
    }

    // The window opens on the exercise before and shows what a copy does.
    void showsThePreview()
    {
        open();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Copiar Relacionamentos do Exercício Anterior"));
        QCOMPARE(m_window->edExercicio->value(), 2023);
        // The ten rows are the ten differences of the standard case. Row index 4 is source 0003,
        // the fifth in compare order.
        QCOMPARE(situations().size(), 10);
        QCOMPARE(situations().at(4), QStringLiteral("0003 Ausente na tabela atual do TCE-RJ"));
        // The summary counts 6 copiar, 2 conflito, 1 ambiguo and 1 missing row. Without overwrite
        // only the 6 copiar rows will be written; ticking chSobrescrever adds the 2 conflicts,
        // making 8.
        QCOMPARE(m_window->lblResumo->text(), QStringLiteral("A copiar: 6     Conflitos: 2     Ambíguos: 1     "
                                                             "Ausentes na tabela do TCE-RJ: 1     Serão gravados: 6"));
        m_window->chSobrescrever->setChecked(true);
        QVERIFY(m_window->lblResumo->text().endsWith(QStringLiteral("Serão gravados: 8")));
        QVERIFY(m_window->btnAplicar->isEnabled());
        QVERIFY(m_messages.isEmpty());
    }

    void copiesOnConfirmation_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("fonte0001");
        QTest::addColumn<int>("rowsLeft");
        // With Yes, source 0001 takes 100 and 4 rows remain: 10 minus the 6 written, since the
        // conflicts stay when overwrite is off. With No, nothing is written, 0001 keeps its null
        // code, which reads as an empty string, and all 10 rows stay.
        QTest::newRow("yes") << int(QMessageBox::Yes) << "100" << 4;
        QTest::newRow("no") << int(QMessageBox::No) << "" << 10;
    }
    void copiesOnConfirmation()
    {
        QFETCH(int, answer);
        QFETCH(QString, fonte0001);
        QFETCH(int, rowsLeft);
        m_answer = QMessageBox::StandardButton(answer);
        open();
        QTest::mouseClick(m_window->btnAplicar, Qt::LeftButton);
        // The first box is always the confirmation. The success box only follows when the answer
        // was Yes.
        QCOMPARE(m_messages.first().text,
                 QStringLiteral("Copiar 6 relacionamento(s) do exercício 2023 para o exercício atual?"));
        QCOMPARE(fonte(QStringLiteral("0001")), fonte0001);
        QCOMPARE(situations().size(), rowsLeft);
        if (answer == QMessageBox::Yes)
            QCOMPARE(m_messages.last().text, QStringLiteral("6 relacionamento(s) copiado(s) com sucesso!"));
    }

    void refusedCopyIsTold()
    {
        // The same CHECK as in the relation copy tests refuses the copy of source 0001.
        m_case->current().exec(QStringLiteral(
            "ALTER TABLE FONCODIGO ADD CONSTRAINT FONTE_SEM_100 CHECK (FONCODIGOTCE IS DISTINCT FROM '100')"));
        open();
        QTest::mouseClick(m_window->btnAplicar, Qt::LeftButton);
        // Two boxes appear: the confirmation, then the error naming the refused row. All 10 rows
        // remain because nothing was written.
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages.last().icon, MessageBox::Icon::Error);
        QVERIFY2(m_messages.last().text.startsWith(QStringLiteral("Nenhum relacionamento foi copiado")),
                 qPrintable(m_messages.last().text));
        QVERIFY(m_messages.last().text.contains(QStringLiteral("FONTE 0001: ")));
        QCOMPARE(situations().size(), 10);
    }

    void missingExerciseIsTold()
    {
        open();
        // No database exists for 2020. Comparing reports it in a single box, leaves the grid empty
        // and disables the apply button.
        m_window->edExercicio->setValue(2020);
        QTest::mouseClick(m_window->btnComparar, Qt::LeftButton);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().text.startsWith(QStringLiteral("Banco de dados do exercício 2020 não encontrado")));
        QCOMPARE(situations().size(), 0);
        QVERIFY(!m_window->btnAplicar->isEnabled());
    }
};

// A full application object is needed because the window is shown.
QTEST_MAIN(TestRelationshipCopyWindow)
#include "tst_relationship_copy_window.moc"
