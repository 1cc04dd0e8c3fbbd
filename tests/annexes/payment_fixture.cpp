/*
 * Inserts the payment test data of one March into a test installation, row by row. It adds the
 * installation record, two entities, two suppliers, a programme, four budget sheets, one
 * commitment on each sheet, seven payments and the cheques of their payment orders. Rows are tied
 * by shared keys: FICHA from sheet to commitment, PKEMP from commitment to payment, and ORDPG from
 * payment to cheque.
 */
#include "payment_fixture.h"

#include <QDate>

void fillPaymentFixture(TestInstallation &db)
{
    db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER, PRE, PREN, CON, CONN) VALUES "
                           "('12.345.678/0001-90', 'MUNICIPIO DE TESTE', '2024', 'PREFEITO', 'ANA PREFEITA', "
                           "'CONTADOR', 'RUI CONTADOR')"));
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'FUNDO DE EDUCACAO')"));
    db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (10, 'ALFA LTDA')"));
    db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (11, 'BETA SA')"));
    db.exec(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'ENSINO FUNDAMENTAL')"));
    const QString sheet = QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FUNCAO, TIPO, PROGRAMA, FONCODIGO) VALUES (?, ?, ?, ?, ?, ?, ?)");
    db.exec(sheet, {100, 1, "N", "04", "OR", "0002", "0001"});
    db.exec(sheet, {101, 3, "N", "12", "fm", "0001", "0101"});
    db.exec(sheet, {102, 1, "S", "04", "OR", "0002", "0001"});
    db.exec(sheet, {103, 3, "N", "12", "OU", "0001", "0102"});
    const QString commitment = QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, DESCO, PRODU, PROC, VINGRUPO, VINCODIGO) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Commitment 1 is 1000.00 with 10.00 in DESCO; commitments 2 and 4 leave VINGRUPO and
    // VINCODIGO empty.
    db.exec(commitment, {1, 5, 100, 10, QDate(2024, 3, 1), 1000.00, 10.00, "MATERIAL", "P-1", "001", "002"});
    db.exec(commitment, {2, 6, 101, 11, QDate(2024, 3, 2), 500.00, 0, "MERENDA", "P-2", QVariant(), QVariant()});
    db.exec(commitment, {3, 7, 102, 10, QDate(2024, 3, 3), 300.00, 0, "CONSIGNACAO", "P-3", "001", "003"});
    db.exec(commitment, {4, 8, 103, 11, QDate(2024, 3, 4), 250.10, 0, "TRANSPORTE", "P-4", QVariant(), QVariant()});
    const QString payment =
        QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG, ORDPG) VALUES (?, ?, ?, ?, ?)");
    db.exec(payment, {1, 1, QDate(2024, 3, 10), 400.00, 50});
    db.exec(payment, {1, 2, QDate(2024, 3, 20), 600.00, 51});
    // Commitment 2 has two payments on one day, 200.05 and 100.00.
    db.exec(payment, {2, 1, QDate(2024, 3, 15), 200.05, 52});
    db.exec(payment, {2, 2, QDate(2024, 3, 15), 100.00, 53});
    db.exec(payment, {3, 1, QDate(2024, 3, 12), 300.00, 54});
    db.exec(payment, {4, 1, QDate(2024, 3, 18), 250.10, 55});
    // A third payment of commitment 1 falls in April, so March holds 400.00 + 600.00 = 1000.00 of
    // it.
    db.exec(payment, {1, 3, QDate(2024, 4, 2), 1.00, 56});
    const QString cheque = QStringLiteral("INSERT INTO CHEQORD (ORDPG, CONTA, CHEQN) VALUES (?, ?, ?)");
    // Order 50 has two cheques on two accounts, inserted with account 0002 first.
    db.exec(cheque, {50, "0002", "000124"});
    db.exec(cheque, {50, "0001", "000123"});
    db.exec(cheque, {51, "0002", "000200"});
    db.exec(cheque, {52, "0001", "000300"});
    db.exec(cheque, {53, "0001", "000301"});
    db.exec(cheque, {54, "0003", "000400"});
    db.exec(cheque, {55, "0001", "000500"});
}
