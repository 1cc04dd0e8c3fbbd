#include "generation/file_step.h"
#include "generation/record_layout.h"
#include "sigfis_files/remittance_files.h"

#include <QTest>

// Every record layout of the remittance: the court reads the files by column,
// so a field out of place moves every field after it.
class TestRecordLayouts : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowOneAnother_data()
    {
        QTest::addColumn<QString>("fileName");
        const auto steps = remittanceSteps(2024);
        QCOMPARE(int(steps.size()), 44);
        for (const auto &step : steps)
            QTest::newRow(qPrintable(step->fileName())) << step->fileName();
    }
    void fieldsFollowOneAnother()
    {
        QFETCH(QString, fileName);
        const RecordLayout &layout = stepNamed(fileName).layout();
        QVERIFY(!layout.fields().isEmpty());
        int number = 1;
        int start = 1;
        for (const FieldSpec &field : layout.fields()) {
            QCOMPARE(field.number, number);
            QCOMPARE(field.start, start);
            QVERIFY2(field.width > 0, qPrintable(QStringLiteral("campo %1").arg(field.number)));
            ++number;
            start += field.width;
        }
        QCOMPARE(layout.recordLength(), start - 1);
    }

    // ContaCont.txt has two layouts: up to 2008 it ends before the funding
    // source, its last field.
    void contaContHasBothLayouts()
    {
        const RecordLayout &layout = stepNamed(QStringLiteral("ContaCont.txt")).layout();
        QCOMPARE(layout.recordLength(), 177);
        QCOMPARE(layout.fields().last().start - 1, 173);
    }

private:
    const FileStep &stepNamed(const QString &fileName)
    {
        m_steps = remittanceSteps(2024);
        for (const auto &step : m_steps) {
            if (step->fileName() == fileName)
                return *step;
        }
        qFatal("no step %s", qPrintable(fileName));
    }

    std::vector<std::unique_ptr<FileStep>> m_steps;
};

QTEST_GUILESS_MAIN(TestRecordLayouts)
#include "tst_record_layouts.moc"
