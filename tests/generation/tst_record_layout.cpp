/*
 * Tests appendField, which writes a value into a fixed-width field according to its FieldFormat,
 * after what the record already holds. formatted() seeds the record with "|" and aborts if that is
 * lost, so a field that rewrites the record, not just extends it, fails at once. The second test
 * checks that a double amount is rounded once, from its binary value, to the same text as the
 * exact decimal gives.
 */
#include "generation/record_layout.h"
#include "generation/step_row.h"

#include <QDate>
#include <QTest>

// How a field's value becomes its fixed-width text.
class TestRecordLayout : public QObject
{
    Q_OBJECT

    // The field as appended after what the record already holds.
    static QString formatted(FieldFormat format, int width, const QVariant &value)
    {
        QString record = QStringLiteral("|");
        appendField(record, format, width, value);
        // qFatal stops the whole test run, since a record that lost its start would make every
        // later comparison meaningless.
        if (!record.startsWith(QLatin1Char('|')))
            qFatal("the record lost what it held");
        return record.mid(1);
    }

private slots:
    void formats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("field");
        const auto row = [](const char *name, FieldFormat format, int width, const QVariant &value, const char *field) {
            QTest::newRow(name) << int(format) << width << value << QString::fromUtf8(field);
        };
        row("digits padded in front", FieldFormat::NumeroDireita, 6, QStringLiteral("12"), "    12");
        // NumeroDireita keeps only the digits and right-aligns them with spaces.
        row("digits taken out of a text", FieldFormat::NumeroDireita, 14, QStringLiteral("11.222.333/0001-81"),
            "11222333000181");
        // When the digits are too many, the first ones are kept: 123456 in 3 columns gives "123".
        row("first digits kept", FieldFormat::NumeroDireita, 3, 123456, "123");
        // 12.5 keeps its digits, 1, 2 and 5, which right-align as "  125".
        row("decimal comma dropped", FieldFormat::NumeroDireita, 5, 12.5, "  125");
        row("no digits", FieldFormat::NumeroDireita, 4, QStringLiteral("abc"), "    ");
        row("null number", FieldFormat::NumeroDireita, 2, QVariant(), "  ");
        row("zero width", FieldFormat::NumeroDireita, 0, 42, "");
        row("text padded", FieldFormat::Texto, 6, QStringLiteral("Ação"), "Ação  ");
        row("text cut", FieldFormat::Texto, 3, QStringLiteral("abcdef"), "abc");
        // A date in a text field is written as dd/MM/yyyy and padded like any text.
        row("text of a date", FieldFormat::Texto, 12, QDate(2024, 3, 5), "05/03/2024  ");
        // TextoLimpo drops blanks, the apostrophe, the hyphen and accents, upper-cases the rest
        // and pads: " d'água-x " gives "DAGUAX" and four spaces.
        row("clean text", FieldFormat::TextoLimpo, 10, QStringLiteral(" d'água-x "), "DAGUAX    ");
        row("date", FieldFormat::Data, 8, QDate(2024, 3, 5), "05032024");
        // 30/12/1899 is written as an empty date, all blanks.
        row("zero date", FieldFormat::Data, 8, QDate(1899, 12, 30), "        ");
        // Valor writes cents with zero padding and the sign in front: -1234.5 is 123450 cents, so
        // "-" and 15 digits fill 16 columns.
        row("amount", FieldFormat::Valor, 16, QVariant::fromValue(NumericText{QStringLiteral("-1234.5")}),
            "-000000000123450");
        row("null amount", FieldFormat::Valor, 6, QVariant(), "000000");
        // Brancos ignores the value and writes only spaces.
        row("blanks", FieldFormat::Brancos, 5, QStringLiteral("x"), "     ");
    }
    void formats()
    {
        QFETCH(int, format);
        QFETCH(int, width);
        QFETCH(QVariant, value);
        QFETCH(QString, field);
        QCOMPARE(formatted(FieldFormat(format), width, value), field);
    }

    // An amount read from a floating-point column is rounded once, from the
    // binary value: 1.005 is stored as 1.00499999..., so it gives 1,00.
    void floatingPointAmountsRoundOnce_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("exact");
        QTest::newRow("1.005 below the half") << 1.005 << "1.00";
        QTest::newRow("2.675 below the half") << 2.675 << "2.67";
        QTest::newRow("0.615 below the half") << 0.615 << "0.61";
        QTest::newRow("negative") << -1.005 << "-1.00";
        // 0.125 is exact in binary, so it is a true half and rounds away from zero.
        QTest::newRow("exact half away from zero") << 0.125 << "0.13";
        QTest::newRow("above the half") << 1234567.895 << "1234567.90";
    }
    void floatingPointAmountsRoundOnce()
    {
        QFETCH(double, value);
        QFETCH(QString, exact);
        // The double's field must equal the field made from the exact decimal text, which shows
        // that the double was not first rounded to fewer digits and then rounded again.
        QCOMPARE(formatted(FieldFormat::Valor, 16, value),
                 formatted(FieldFormat::Valor, 16, QVariant::fromValue(NumericText{exact})));
    }
};

QTEST_GUILESS_MAIN(TestRecordLayout)
#include "tst_record_layout.moc"
