#include "widgets/optional_date_edit.h"

#include <QCalendarWidget>
#include <QTest>

// A date field that may stay empty, as the user types into it.
class TestOptionalDateEdit : public QObject
{
    Q_OBJECT

private slots:
    // Digits typed into an empty field make a date; what is not typed of it
    // is today's.
    void typingIntoAnEmptyField_data()
    {
        const QDate today = QDate::currentDate();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("data inteira") << "05032024" << QDate(2024, 3, 5);
        QTest::newRow("fim de ano") << "31122023" << QDate(2023, 12, 31);
        QTest::newRow("só o dia") << "7" << QDate(today.year(), today.month(), 7);
        QTest::newRow("dia e mês") << "1502" << QDate(today.year(), 2, 15);
    }
    void typingIntoAnEmptyField()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        OptionalDateEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QCOMPARE(edit.dateText(), QString());
        QTest::keyClicks(&edit, typed);
        QTest::keyClick(&edit, Qt::Key_Tab);
        QCOMPARE(edit.chosenDate(), date);
        QCOMPARE(edit.dateText(), date.toString(QStringLiteral("dd/MM/yyyy")));
    }

    void deleteEmpties()
    {
        OptionalDateEdit edit;
        edit.setDateText(QStringLiteral("02/01/2024"));
        QCOMPARE(edit.chosenDate(), QDate(2024, 1, 2));
        QTest::keyClick(&edit, Qt::Key_Delete);
        QVERIFY(edit.chosenDate().isNull());
        QCOMPARE(edit.text().trimmed(), QString());
    }

    // The calendar of an empty field shows this month, and opening it
    // chooses nothing; a field with a date shows the date's month.
    void calendarOpensAtTodaysMonth_data()
    {
        const QDate today = QDate::currentDate();
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("vazia") << QDate() << today.year() << today.month();
        QTest::newRow("com data") << QDate(2021, 6, 10) << 2021 << 6;
    }
    void calendarOpensAtTodaysMonth()
    {
        QFETCH(QDate, date);
        QFETCH(int, year);
        QFETCH(int, month);
        OptionalDateEdit edit;
        edit.setChosenDate(date);
        edit.resize(160, edit.sizeHint().height());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // The arrow at the right end opens the calendar.
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 6, edit.height() / 2));
        QTRY_VERIFY(edit.calendarWidget()->isVisible());
        QCOMPARE(edit.calendarWidget()->yearShown(), year);
        QCOMPARE(edit.calendarWidget()->monthShown(), month);
        QCOMPARE(edit.chosenDate(), date);
    }
};

QTEST_MAIN(TestOptionalDateEdit)
#include "tst_optional_date_edit.moc"
