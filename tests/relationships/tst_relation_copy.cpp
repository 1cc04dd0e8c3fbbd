/*
 * Tests copying relations from the 2023 exercise database into the current one. Each test starts
 * from a fresh standard pair of databases that init builds through TwoExercises. init then opens
 * an Installation on that folder, a DatabaseSession, and a PreviousExercise for year 2023; cleanup
 * frees them in the reverse order. compare() yields RelationDifference rows, which are flattened
 * to tab-separated text and checked against kExpected. RelationCopy::rowsToCopy chooses the rows
 * that apply() writes, and apply() returns one failure message per refused row. snapshot() reads
 * every relation column of the current exercise, so a test can see exactly what an operation
 * changed or confirm it changed nothing.
 */
#include "relationships/previous_exercise.h"
#include "shell/installation.h"
#include "two_exercises.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

// The copy of relations between two exercise databases of one installation.
class TestRelationCopy : public QObject
{
    Q_OBJECT

private:
    // Puts the fields in the same layout as kExpected. For example, a FONTE row with key 0001, an
    // empty current value, previous value 100 and status copiar gives
    // "FONTE\t0001\t\t100\tcopiar".
    static QString line(const RelationDifference &row)
    {
        return QStringList{relationName(row.relation), row.key, row.current, row.previous, copyStatusName(row.status)}
            .join(QLatin1Char('\t'));
    }

    // Keeps the order compare() returned, so comparing against kExpected also checks the order of
    // the differences.
    static QStringList lines(const QList<RelationDifference> &rows)
    {
        QStringList all;
        for (const RelationDifference &row : rows)
            all << line(row);
        return all;
    }

    // Every relation of the current exercise, one text per row.
    QStringList snapshot()
    {
        QStringList all;
        QSqlQuery query(m_case->current().database());
        // Every query is ordered by its key, so two snapshots taken around an operation line up
        // row by row, and the apply test can compare them index by index.
        const QStringList queries = {
            "SELECT EMPRESA, CODAUDESP FROM TABEMPRESA ORDER BY 1",
            "SELECT FONCODIGO, FONCODIGOTCE FROM FONCODIGO ORDER BY 1",
            "SELECT FICHA, BALCO_TCE FROM RECDIS ORDER BY 1",
            "SELECT EMPRESA, BALCO, CODIGO_TCE, SEQ_TCE FROM CONPLA_KEBO ORDER BY 1, 2",
            "SELECT BALCO, CODIGO_TCE, SEQ_TCE FROM CONPLA ORDER BY 1",
        };
        for (const QString &sql : queries) {
            // A failed read aborts the whole run instead of failing one check.
            if (!query.exec(sql))
                qFatal("snapshot failed");
            while (query.next()) {
                QStringList values;
                for (int i = 0; i < query.record().count(); ++i)
                    values << (query.value(i).isNull() ? QStringLiteral("null") : query.value(i).toString());
                all << values.join(QLatin1Char('/'));
            }
        }
        return all;
    }

    // init recreates all four objects for every test, so no test sees another's writes.
    std::unique_ptr<TwoExercises> m_case;
    std::unique_ptr<Installation> m_installation;
    std::unique_ptr<DatabaseSession> m_session;
    std::unique_ptr<PreviousExercise> m_previous;

    // Lists each difference compare() reports for the standard case, in its order. A copiar row
    // has an empty current value. A conflito row already holds a different value. An ambiguo row
    // has several previous candidates joined by " | ". There are six copiar and two conflito rows,
    // the counts the copy window's summary shows.
    const QStringList kExpected = {
        "ENTIDADE\t1\t\t4217\tcopiar",
        "ENTIDADE\t2\t5000\t4218\tconflito",
        "FONTE\t0001\t\t100\tcopiar",
        "FONTE\t0002\t101\t102\tconflito",
        "FONTE\t0003\t\t999\tausente-tce",
        "RECEITA\t1/1112010000000/1\t\t11120100\tcopiar",
        "RECEITA\t1/1113000000000/2\t\t11130000 | 11130001\tambiguo",
        "RECEITA\t2/1112010000000/3\t\t11120100\tcopiar",
        "PLANO\t1/111102\t\t1.1.1.2/8\tcopiar",
        "PLANO\t0/111100\t\t1.1.1.0/3\tcopiar",
    };

private slots:
    void init()
    {
        m_case = std::make_unique<TwoExercises>();
        // finish() runs before the Installation is opened on the case's folder. PreviousExercise
        // comes last because it takes both the installation and the session's database.
        m_case->fillStandardCase();
        m_case->finish();
        m_installation = std::make_unique<Installation>(m_case->folder());
        m_session = std::make_unique<DatabaseSession>(*m_installation);
        m_previous = std::make_unique<PreviousExercise>(*m_installation, m_session->database(), QStringLiteral("2023"));
    }

    void cleanup()
    {
        // Releases in the reverse order of init, so each object goes before the ones it was built
        // from.
        m_previous.reset();
        m_session.reset();
        m_installation.reset();
        m_case.reset();
    }

    // Chart accounts take the court's sequence of the current chart.
    void previewListsEveryDifferenceAndChangesNothing()
    {
        // Snapshots taken before and after compare() prove that the preview writes nothing.
        const QStringList before = snapshot();
        QCOMPARE(lines(m_previous->copy().compare()), kExpected);
        QCOMPARE(snapshot(), before);
    }

    // Without overwrite only the six copiar rows change. With overwrite the two conflicts,
    // ENTIDADE 2 and FONTE 0002, change too. Each changed entry is the snapshot text after the
    // copy. For example, "1/4217" is company 1 taking court code 4217, and "3/11120100" is revenue
    // record FICHA 3.
    void applyCopiesExactlyTheRowsMarked_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("copiar only") << false
                                     << QStringList{"1/4217", "0001/100", "1/11120100", "3/11120100",
                                                    "1/111102/1.1.1.2/8", "111100/1.1.1.0/3"};
        QTest::newRow("overwriting conflicts") << true
                                               << QStringList{"1/4217", "2/4218", "0001/100", "0002/102", "1/11120100",
                                                              "3/11120100", "1/111102/1.1.1.2/8", "111100/1.1.1.0/3"};
    }
    void applyCopiesExactlyTheRowsMarked()
    {
        QFETCH(bool, overwrite);
        QFETCH(QStringList, changed);
        const QStringList before = snapshot();
        // The rows are chosen from a fresh comparison; overwrite decides whether conflito rows are
        // included.
        const QList<RelationDifference> rows = RelationCopy::rowsToCopy(m_previous->copy().compare(), overwrite);
        // An empty list from apply means no row was refused.
        QCOMPARE(m_previous->copy().apply(rows), QStringList());

        const QStringList after = snapshot();
        // The copy only rewrites relation columns, so the row count stays the same and rows can be
        // compared by position.
        QCOMPARE(after.size(), before.size());
        QStringList differences;
        for (int i = 0; i < after.size(); ++i)
            if (after[i] != before[i])
                differences << after[i];
        QCOMPARE(differences, changed);

        // Nothing left to copy; what cannot be copied stays listed.
        const QList<RelationDifference> left = m_previous->copy().compare();
        // Once applied, nothing is left to copy. The source missing from the court table and the
        // ambiguous revenue row remain counted, because no copy resolves them.
        QVERIFY(RelationCopy::rowsToCopy(left, overwrite).isEmpty());
        QCOMPARE(RelationCopy::count(left, CopiedRelation::Fonte).ausenteTce, 1);
        QCOMPARE(RelationCopy::count(left, CopiedRelation::Receita).ambiguo, 1);
    }

    // A constraint refuses one row midway: the rows before it are undone.
    void failureMidwayLeavesTheExerciseUnchanged()
    {
        // The CHECK refuses the value 100, which is exactly what copying source 0001 writes.
        m_case->current().exec(QStringLiteral(
            "ALTER TABLE FONCODIGO ADD CONSTRAINT FONTE_SEM_100 CHECK (FONCODIGOTCE IS DISTINCT FROM '100')"));
        const QStringList before = snapshot();
        // Overwrite is on, so the conflicts are attempted too. Only source 0001 is refused, and
        // its message starts with the relation and key.
        const QStringList failures = m_previous->copy().apply(RelationCopy::rowsToCopy(m_previous->copy().compare(), true));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().startsWith(QStringLiteral("FONTE 0001: ")), qPrintable(failures.first()));
        // Snapshots match, so the entity rows written before the refused source were rolled back
        // with it.
        QCOMPARE(snapshot(), before);
    }

    // A relation set by someone else after the comparison is not overwritten.
    void rowChangedSinceTheComparisonFailsTheCopy()
    {
        // The rows are taken before the UPDATE, so FICHA 3 carries the empty value it had when
        // compared. Now that it holds 11130000, apply reports it instead of overwriting it.
        // Because the snapshot is taken after the UPDATE and still matches, none of the other five
        // rows were written either.
        const QList<RelationDifference> rows = RelationCopy::rowsToCopy(m_previous->copy().compare(), false);
        m_case->current().exec(QStringLiteral("UPDATE RECDIS SET BALCO_TCE = '11130000' WHERE FICHA = 3"));
        const QStringList before = snapshot();
        const QStringList failures = m_previous->copy().apply(rows);
        QCOMPARE(failures,
                 QStringList{QStringLiteral("RECEITA 2/1112010000000/3: alterado por outro usuário desde a leitura")});
        QCOMPARE(snapshot(), before);
    }

    void earlierExerciseMustExist_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        // Rejected cases: the same year, a later year, and text that is not a year all give the
        // same prefix. 2021 is a valid earlier year but has no database.
        QTest::newRow("same year") << QStringLiteral("2024") << QStringLiteral("Exercício inválido");
        QTest::newRow("later year") << QStringLiteral("2025") << QStringLiteral("Exercício inválido");
        QTest::newRow("not a year") << QStringLiteral("dois mil") << QStringLiteral("Exercício inválido");
        QTest::newRow("no database") << QStringLiteral("2021")
                                     << QStringLiteral("Banco de dados do exercício 2021 não encontrado");
    }
    void earlierExerciseMustExist()
    {
        QFETCH(QString, year);
        QFETCH(QString, message);
        // m_previous is released first, so only the exercise under test is opened.
        m_previous.reset();
        try {
            // Construction itself must throw SigfisError; reaching QFAIL means the exercise
            // opened.
            PreviousExercise previous(*m_installation, m_session->database(), year);
            QFAIL("opened an exercise that cannot be copied from");
        } catch (const SigfisError &error) {
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
        }
    }
};

// No widgets are shown, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestRelationCopy)
#include "tst_relation_copy.moc"
