#include "widgets/optional_date_edit.h"
#include "window_test_helpers.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>

// A date field that may stay empty, as the user types into it.
class TestOptionalDateEdit : public QObject
{
    Q_OBJECT

private:
    QList<MessageBox::Shown> m_shown;

    // Puts the cursor where the user would start typing over 15/03/2024.
    static void placeCursor(OptionalDateEdit &edit, const QString &where)
    {
        QLineEdit *text = edit.findChild<QLineEdit *>();
        if (where == QLatin1String("tudo"))
            text->selectAll();
        else
            text->setCursorPosition(where == QStringLiteral("início") ? 0 : where == QStringLiteral("mês") ? 4 : 8);
    }

private slots:
    void init()
    {
        m_shown.clear();
        recordMessageBoxes(m_shown);
    }
    void cleanup() { MessageBox::setHook({}); }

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

    // Digits typed over a date replace it, from the day when the cursor is
    // at the start or all is selected, otherwise from the section under the
    // cursor; the sections not typed keep the date's own.
    void typingReplacesTheDate_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("cursor no início") << "início" << "31012023" << QDate(2023, 1, 31);
        QTest::newRow("tudo selecionado") << "tudo" << "31012023" << QDate(2023, 1, 31);
        QTest::newRow("só o dia") << "início" << "5" << QDate(2024, 3, 5);
        QTest::newRow("dia e mês com barra") << "início" << "7/4" << QDate(2024, 4, 7);
        QTest::newRow("ano de dois dígitos") << "tudo" << "010124/" << QDate(2024, 1, 1);
        QTest::newRow("no mês") << "mês" << "12" << QDate(2024, 12, 15);
        QTest::newRow("no ano") << "ano" << "2025" << QDate(2025, 3, 15);
        QTest::newRow("29 de fevereiro de ano bissexto") << "início" << "29022024" << QDate(2024, 2, 29);
    }
    void typingReplacesTheDate()
    {
        QFETCH(QString, where);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        OptionalDateEdit edit;
        edit.setChosenDate(QDate(2024, 3, 15));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        placeCursor(edit, where);
        QTest::keyClicks(&edit, typed);
        QTest::keyClick(&edit, Qt::Key_Tab);
        QCOMPARE(edit.chosenDate(), date);
        QCOMPARE(edit.text(), date.toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(m_shown.isEmpty());
    }

    // A date that does not exist is refused naming it, never turned into
    // another; the field keeps the date it had.
    void impossibleDateIsRefused_data()
    {
        QTest::addColumn<QDate>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::newRow("31 de fevereiro") << QDate(2024, 3, 15) << "31022024" << "31/02/2024";
        QTest::newRow("29 de fevereiro fora do bissexto") << QDate(2023, 3, 15) << "29022023" << "29/02/2023";
        QTest::newRow("31 de abril no campo vazio") << QDate() << "31042024" << "31/04/2024";
        QTest::newRow("mês 13") << QDate(2024, 3, 15) << "1513" << "15/13/2024";
        QTest::newRow("dia zero") << QDate(2024, 3, 15) << "00" << "00/03/2024";
        QTest::newRow("ano pela metade") << QDate(2024, 3, 15) << "1503202" << "15/03/202_";
    }
    void impossibleDateIsRefused()
    {
        QFETCH(QDate, before);
        QFETCH(QString, typed);
        QFETCH(QString, named);
        OptionalDateEdit edit;
        edit.setChosenDate(before);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        placeCursor(edit, QStringLiteral("início"));
        QTest::keyClicks(&edit, typed);
        QTest::keyClick(&edit, Qt::Key_Tab);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].caption, QStringLiteral("Atenção"));
        QCOMPARE(m_shown[0].text, "A data " + named
                                      + " não é válida.\r\rDigite o dia, o mês e o ano de uma data existente "
                                        "(dd/mm/aaaa).");
        QCOMPARE(edit.chosenDate(), before);
        QCOMPARE(edit.dateText(), before.isValid() ? before.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }

    // Enter takes the typed date; Escape leaves the date as it was.
    void enterTakesEscapeLeaves()
    {
        OptionalDateEdit edit;
        edit.setChosenDate(QDate(2024, 3, 15));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        placeCursor(edit, QStringLiteral("tudo"));
        QTest::keyClicks(&edit, QStringLiteral("20"));
        QTest::keyClick(&edit, Qt::Key_Escape);
        QCOMPARE(edit.text(), QStringLiteral("15/03/2024"));
        placeCursor(edit, QStringLiteral("tudo"));
        QTest::keyClicks(&edit, QStringLiteral("20"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.chosenDate(), QDate(2024, 3, 20));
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
