#include "common/sigfis_error.h"
#include "format/documents.h"

#include <QTest>

class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    void validaCpfCnpj_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("valid");
        QTest::newRow("cpf") << "52998224725" << true;
        QTest::newRow("cpf with dots and dash") << "529.982.247-25" << true;
        QTest::newRow("cpf wrong first check digit") << "52998224735" << false;
        QTest::newRow("cpf wrong second check digit") << "52998224726" << false;
        QTest::newRow("cpf whose first check digit is 0") << "100.000.001-08" << true;
        // Placeholders whose check digits match: no one holds them.
        QTest::newRow("cpf of zeros") << "000.000.000-00" << false;
        QTest::newRow("cpf of ones") << "111.111.111-11" << false;
        QTest::newRow("cpf of nines") << "99999999999" << false;
        QTest::newRow("cnpj of zeros") << "00.000.000/0000-00" << false;
        QTest::newRow("cnpj of fives") << "55555555555555" << false;
        QTest::newRow("cpf repeating but one digit") << "000.000.001-91" << true;
        QTest::newRow("10 repeated digits") << "0000000000" << false;
        QTest::newRow("13 repeated digits") << "0000000000000" << false;
        QTest::newRow("cpf missing its last digit") << "5299822472" << false;
        QTest::newRow("cnpj") << "11.222.333/0001-81" << true;
        QTest::newRow("another cnpj") << "33000167000101" << true;
        QTest::newRow("cnpj whose first check digit is 0") << "10000000000307" << true;
        QTest::newRow("cnpj wrong check digits") << "11222333000182" << false;
        QTest::newRow("cnpj missing its last digit") << "1122233300018" << false;
        QTest::newRow("12 digits") << "112223330001" << false;
        QTest::newRow("15 digits") << "112223330001810" << false;
        QTest::newRow("9 digits") << "529982247" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no digits") << "ISENTO" << false;
    }
    void validaCpfCnpj()
    {
        QFETCH(QString, document);
        QFETCH(bool, valid);
        QCOMPARE(VALIDA_CPF_CNPJ(document), valid);
    }

    void directChecks()
    {
        QVERIFY(VALIDA_CPF(QStringLiteral("11144477735")));
        QVERIFY(VALIDA_CNPJ(QStringLiteral("11222333000181")));
        // The check characters are compared as text: a non-digit there is
        // simply a mismatch.
        QVERIFY(!VALIDA_CPF(QStringLiteral("111444777X5")));
        QVERIFY(!VALIDA_CNPJ(QStringLiteral("112223330001-81")));
    }

    // A summed position that is not a digit, or is missing from a too short
    // text, is a conversion error, never a read past the text.
    void nonDigitInTheSumsIsAnError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cnpj");
        QTest::newRow("cpf with a dot") << "529.982.247-25" << false;
        QTest::newRow("cpf too short") << "5299822" << false;
        QTest::newRow("cpf empty") << "" << false;
        QTest::newRow("cnpj with a slash") << "112223330/0181" << true;
        QTest::newRow("cnpj too short") << "11222333000" << true;
    }
    void nonDigitInTheSumsIsAnError()
    {
        QFETCH(QString, text);
        QFETCH(bool, cnpj);
        try {
            cnpj ? VALIDA_CNPJ(text) : VALIDA_CPF(text);
            QFAIL("no error raised");
        } catch (const SigfisError &error) {
            QVERIFY(error.message().contains(QStringLiteral("não é um valor inteiro válido")));
        }
    }

    // The record window tells the user which of the two a document fails.
    void documentFailure_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("failure");
        QTest::newRow("valid cpf") << "529.982.247-25" << "";
        QTest::newRow("valid cnpj") << "11.222.333/0001-81" << "";
        QTest::newRow("blank") << " - " << "Documento em branco: informe o CPF (11 dígitos) ou o CNPJ (14 dígitos).";
        QTest::newRow("10 digits") << "529982247-2" << "O documento tem 10 dígitos: um CPF tem 11 e um CNPJ, 14.";
        QTest::newRow("12 digits") << "112223330001" << "O documento tem 12 dígitos: um CPF tem 11 e um CNPJ, 14.";
        QTest::newRow("cpf digits") << "529.982.247-52"
                                    << "Dígitos verificadores do CPF não conferem: os 9 primeiros dígitos pedem 25 e "
                                       "estão gravados 52.";
        QTest::newRow("cnpj digits") << "11.222.333/0001-80"
                                     << "Dígitos verificadores do CNPJ não conferem: os 12 primeiros dígitos pedem 81 "
                                        "e estão gravados 80.";
        QTest::newRow("cpf of one digit") << "111.111.111-11"
                                          << "O CPF tem todos os dígitos iguais: é um número de preenchimento, que "
                                             "nenhuma pessoa tem, e o TCE-RJ o recusa.";
        QTest::newRow("cnpj of zeros") << "00.000.000/0000-00"
                                       << "O CNPJ tem todos os dígitos iguais: é um número de preenchimento, que "
                                          "nenhuma empresa tem, e o TCE-RJ o recusa.";
    }
    void documentFailure()
    {
        QFETCH(QString, document);
        QFETCH(QString, failure);
        QCOMPARE(::documentFailure(document), failure);
        QCOMPARE(failure.isEmpty(), VALIDA_CPF_CNPJ(document));
    }

    // The secretary's CPF as typed in the generation window.
    void typedCpf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("digits") << "11144477735" << true;
        QTest::newRow("dots and dash") << "111.444.777-35" << true;
        QTest::newRow("blanks") << " 111 444 777 35 " << true;
        QTest::newRow("letters and two digits") << "abc12" << false;
        QTest::newRow("letters around a cpf") << "cpf 111.444.777-35" << false;
        QTest::newRow("check digits") << "111.444.777-36" << false;
        QTest::newRow("one repeated digit") << "11111111111" << false;
        QTest::newRow("a cnpj") << "11.222.333/0001-81" << false;
        QTest::newRow("10 digits") << "1114447773" << false;
        QTest::newRow("empty") << "" << false;
    }
    void typedCpf()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isTypedCpf(text), valid);
    }

    void escolhePorDocumento_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cnpj") << "11.222.333/0001-81" << "2";
        QTest::newRow("cpf") << "529.982.247-25" << "1";
        QTest::newRow("13 digits") << "1122233300018" << "1";
        QTest::newRow("15 digits") << "112223330001810" << "1";
        QTest::newRow("empty") << "" << "1";
    }
    void escolhePorDocumento()
    {
        QFETCH(QString, document);
        QFETCH(QString, expected);
        QCOMPARE(ESCOLHE_POR_DOCUMENTO(document, QStringLiteral("1"), QStringLiteral("2")), expected);
    }
};

QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
