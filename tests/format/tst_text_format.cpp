#include "format/text_format.h"

#include <QTest>

class TestTextFormat : public QObject
{
    Q_OBJECT

private slots:
    void alignment_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("longer is cut at the right") << 5 << "ABCDEFG" << "ABCDE" << "ABCDE";
        QTest::newRow("empty") << 5 << "" << "     " << "     ";
        QTest::newRow("shorter") << 5 << "12" << "12   " << "   12";
        QTest::newRow("exact") << 3 << "abc" << "abc" << "abc";
        QTest::newRow("width 0") << 0 << "abc" << "" << "";
        QTest::newRow("negative width") << -2 << "abc" << "" << "";
        QTest::newRow("accents count once") << 4 << "Ação" << "Ação" << "Ação";
    }
    void alignment()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QCOMPARE(ALINHA_ESQUERDA(width, text), left);
        QCOMPARE(ALINHA_DIREITA(width, text), right);
    }

    void zerosAndNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("zeros");
        QTest::addColumn<QString>("number");
        QTest::newRow("longer is never cut by zeros") << "123456" << 4 << "123456" << "1234";
        QTest::newRow("punctuated") << "12.345-6" << 4 << "12.345-6" << "1234";
        QTest::newRow("short") << "7" << 3 << "007" << "  7";
        QTest::newRow("empty") << "" << 2 << "00" << "  ";
        QTest::newRow("letters only") << "abc" << 4 << "0abc" << "    ";
    }
    void zerosAndNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, zeros);
        QFETCH(QString, number);
        QCOMPARE(ZEROS_ESQUERDA(text, width), zeros);
        QCOMPARE(NUMERO_DIREITA(text, width), number);
    }

    void formataValor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("amount") << "1234,50" << 16 << "0000000000123450";
        QTest::newRow("negative amount") << "-12,30" << 16 << "-000000000001230";
        QTest::newRow("negative below one") << "-0,50" << 6 << "-00050";
        QTest::newRow("thousands and blanks") << "1.234.567,89 " << 12 << "000123456789";
        QTest::newRow("empty") << "" << 4 << "0000";
        QTest::newRow("lone minus") << "-" << 4 << "-000";
        QTest::newRow("never cut") << "123456,78" << 4 << "12345678";
        QTest::newRow("negative never cut") << "-123,45" << 3 << "-12345";
        QTest::newRow("blank before minus") << " -1,00" << 5 << "-0100";
    }
    void formataValor()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(FORMATA_VALOR(text, width), expected);
    }

    void cleaning()
    {
        QCOMPARE(SO_NUMEROS(QStringLiteral("CPF: 529.982.247-25 ²٣")), QStringLiteral("52998224725"));
        QCOMPARE(REMOVE_QUEBRAS(QStringLiteral("a\r\nb\nc\rd\te")), QStringLiteral("abcd\te"));
    }

    void removeAcentos()
    {
        QCOMPARE(REMOVE_ACENTOS(QStringLiteral("áâãàäå ÁÂÃÀÄÅ éêèë ÉÊÈË íîìï ÍÎÌÏ")),
                 QStringLiteral("aaaaaa AAAAAA eeee EEEE iiii IIII"));
        QCOMPARE(REMOVE_ACENTOS(QStringLiteral("óôõòö ÓÔÕÒÖ úûùü ÚÛÙÜ çÇ ñÑ ýÿ Ý")),
                 QStringLiteral("ooooo OOOOO uuuu UUUU cC nN yy Y"));
        // Not in the table: kept as they are.
        QCOMPARE(REMOVE_ACENTOS(QStringLiteral("1º 2ª Ÿ Æ ø ß × ÷ Ð þ")),
                 QStringLiteral("1º 2ª Ÿ Æ ø ß × ÷ Ð þ"));
    }

    void limpaTexto_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accents, hyphen and slash") << "Água-Marinha / S.A." << "AGUAMARINHA S.A.";
        QTest::newRow("three blanks leave two") << "A   B" << "A  B";
        QTest::newRow("four blanks leave two") << "A    B" << "A  B";
        QTest::newRow("quotes and backslash") << "d'Ávila \"x\" a\\b" << "DAVILA X AB";
        QTest::newRow("carriage return removed, line feed kept") << "a\r\nb" << "A\nB";
        QTest::newRow("removal joins blanks into a pair") << "a - b" << "A B";
        QTest::newRow("ends trimmed of controls") << "\t x \n\x01" << "X";
        QTest::newRow("only a to z upper-cased") << "nº ß ÿ µ" << "Nº ß Y µ";
    }
    void limpaTexto()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(LIMPA_TEXTO(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestTextFormat)
#include "tst_text_format.moc"
