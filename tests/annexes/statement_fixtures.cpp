/*
 * Fills test installations for several annex reports, one public function per scenario: bank
 * statements, budget credits, advances, remaining payables, asset movements, the asset list and
 * stock. Anonymous helpers each insert one row, with some columns fixed in their SQL.
 * entitiesAndSheets sets up the shared entities, suppliers, funding source and sheets, and the
 * advances and remaining-payables scenarios each call it for themselves. Each scenario mixes rows
 * inside its period with rows before or after it and with rows missing optional values.
 */
#include "statement_fixtures.h"

#include <QDate>

namespace {

// Cheque number, name and reconciliation date are QVariants, so a row can pass a default QVariant
// where others carry a value.
void entry(TestInstallation &db, int reg, const QString &conta, const QDate &dtlan, const QVariant &cheqn, const QVariant &nome,
           double credi, double debit, const QVariant &dtconcilia)
{
    db.exec(QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, CHEQN, NOME, CREDI, DEBIT, DTCONCILIA) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {reg, conta, dtlan, cheqn, nome, credi, debit, dtconcilia});
}

// The account is fixed to '0001' in the SQL, so every bank-side row belongs to that account; the
// booked date may be a default QVariant.
void bankEntry(TestInstallation &db, int nlanc, const QVariant &booked, const QVariant &cheqn, const QString &nome,
               double credi, double debit, const QVariant &dtconcilia)
{
    db.exec(QStringLiteral("INSERT INTO ORDCAIBANCO (NLANC, CONTA, DTCONTABILIZADO, CHEQN, NOME, "
                             "CREDI, DEBIT, DTCONCILIA) VALUES (?, '0001', ?, ?, ?, ?, ?, ?)"),
              {nlanc, booked, cheqn, nome, credi, debit, dtconcilia});
}

// CATEC is the same fixed value for every commitment; type and process vary per row.
void commitment(TestInstallation &db, int pkemp, int nempg, int ficha, int codif, const QDate &datae, double vadem, const QString &tpem,
                const QString &proc)
{
    db.exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, TPEM, PROC, CATEC) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '3.3.90.39.00')"),
              {pkemp, nempg, ficha, codif, datae, vadem, tpem, proc});
}

// One DESPESAD row, keyed by the commitment's PKEMP.
void rendering(TestInstallation &db, int pkemp, const QDate &dtprestacao, const QString &obs)
{
    db.exec(QStringLiteral("INSERT INTO DESPESAD (PKEMP, DTPRESTACAO, OBS) VALUES (?, ?, ?)"),
              {pkemp, dtprestacao, obs});
}

// Sheets 300 and 301 differ only by entity; 302 and 303 have EXTRA 'S' and differ by BALCO. All
// four share programme '0010' and funding source '0001'.
void entitiesAndSheets(TestInstallation &db)
{
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')"));
    db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (20, 'JOAO DA SILVA')"));
    db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (21, 'MARIA SOUZA')"));
    db.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) "
                             "VALUES ('0001', 'ORDINARIOS', 'O', '100')"));
    const QString sheet = QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PROGRAMA, FONCODIGO) VALUES (?, ?, ?, ?, '0010', '0001')");
    db.exec(sheet, {300, 1, "N", "000000"});
    db.exec(sheet, {301, 2, "N", "000000"});
    db.exec(sheet, {302, 1, "S", "321101"}); // extra-budgetary, but a remaining-payables account
    db.exec(sheet, {303, 1, "S", "111111"});
}

} // namespace

void fillBankFixture(TestInstallation &db)
{
    const QString account = QStringLiteral(
        "INSERT INTO DESCON (CONTA, CONTAC, BANCO, EMPRESA, RECUR) VALUES (?, ?, ?, ?, ?)");
    // Account 0002 gets no ledger entries, and 0003 belongs to entity 2.
    db.exec(account, {"0001", "12345-6", "001", 1, "MOVIMENTO"});
    db.exec(account, {"0002", "65432-1", "104", 1, "SEM MOVIMENTO"});
    db.exec(account, {"0003", "11111-1", "237", 2, "OUTRA ENTIDADE"});
    const QVariant none;
    // Account 0001's ledger has a 5000.00 opening credit, then in March debits of 1200.00, 800.00
    // and 150.50 and a 2000.00 credit, for 4849.50. The April debit of 99.00 brings it to 4750.50.
    // Of the March rows, only the 1200.00 is reconciled in March; the 150.50 is reconciled in
    // April and the others not at all.
    entry(db, 1, "0001", QDate(2024, 1, 1), none, "Saldo de Banco anterior", 5000.00, 0, QDate(2024, 1, 1));
    entry(db, 2, "0001", QDate(2024, 3, 5), "000101", "PAGTO FORNECEDOR", 0, 1200.00, QDate(2024, 3, 10));
    entry(db, 3, "0001", QDate(2024, 3, 25), "000102", "PAGTO ALUGUEL", 0, 800.00, none);
    entry(db, 4, "0001", QDate(2024, 3, 28), "000103", none, 0, 150.50, QDate(2024, 4, 3));
    entry(db, 5, "0001", QDate(2024, 3, 30), none, "DEPOSITO ARRECADACAO", 2000.00, 0, none);
    entry(db, 6, "0001", QDate(2024, 4, 2), "000104", "PAGTO ABRIL", 0, 99.00, none);
    // Account 0003's own entry sits in the same month.
    entry(db, 7, "0003", QDate(2024, 3, 2), "000001", "OUTRA CONTA", 0, 77.77, none);
    // Bank row 1 carries the same cheque number, amount and reconciliation date as ledger row 2.
    bankEntry(db, 1, QDate(2024, 3, 5), "000101", "CHEQUE COMPENSADO", 0, 1200.00,
              QDate(2024, 3, 10));
    // The fee has no booked date but is reconciled in March. The income is booked in April but
    // reconciled in March. The cheque of the previous year is reconciled only in April.
    bankEntry(db, 2, none, none, "TARIFA BANCARIA", 0, 35.90, QDate(2024, 3, 29));
    bankEntry(db, 3, QDate(2024, 4, 5), none, "RENDIMENTO APLICACAO", 12.34, 0,
              QDate(2024, 3, 31));
    bankEntry(db, 4, QDate(2023, 12, 28), "009999", "CHEQUE DE 2023", 0, 300.00,
              QDate(2024, 4, 10));
}

// Five sheets of entity 1 and four decrees under two laws; ten DESALD rows spread changes by
// sheet, decree, IE code and date.
void fillBudgetCreditsFixture(TestInstallation &db)
{
    const QString sheet =
        QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DOTAC, CREDITO, FONGRUPO) VALUES (?, 1, ?, ?, ?)");
    db.exec(sheet, {200, 10000.00, QVariant(), "01"}); // supplementary
    db.exec(sheet, {201, 0, "OR", "02"});              // supplementary
    db.exec(sheet, {202, 0, QVariant(), "05"});        // special
    db.exec(sheet, {203, 0, "EX", "01"});              // extraordinary
    db.exec(sheet, {204, 5000.00, QVariant(), "03"});  // supplementary
    const QString decree = QStringLiteral("INSERT INTO CADDECRETO (DECRETO, LEI, DATAPUB) VALUES (?, ?, ?)");
    db.exec(decree, {"D-10", "L-1", QDate(2012, 2, 10)});
    db.exec(decree, {"D-11", "L-1", QDate(2012, 2, 20)});
    db.exec(decree, {"D-12", "L-2", QDate(2012, 2, 25)});
    db.exec(decree, {"D-13", "L-2", QDate(2012, 3, 5)});
    const QString change = QStringLiteral(
        "INSERT INTO DESALD (FICHA, IE, DECRETO, DTLAN, VALOR) VALUES (?, ?, ?, ?, ?)");
    db.exec(change, {200, "3", "D-10", QDate(2012, 2, 10), 1000.00});
    db.exec(change, {202, "2", "D-10", QDate(2012, 2, 10), 400.00});
    // Sheet 204's two changes under D-10, +250.00 and -250.00 on one day, net to zero.
    db.exec(change, {204, "1", "D-10", QDate(2012, 2, 11), 250.00});
    db.exec(change, {204, "1", "D-10", QDate(2012, 2, 11), -250.00});
    db.exec(change, {201, "2", "D-11", QDate(2012, 2, 21), 600.00});
    db.exec(change, {200, "2", "D-11", QDate(2012, 2, 21), 700.00});
    db.exec(change, {203, "4", "D-11", QDate(2012, 2, 22), 900.00});
    // Sheet 200's changes under IE '3' add up to 1000.00 + 50.00 + 77.00 = 1127.00, with 700.00
    // under '2' and 111.00 under '5'.
    db.exec(change, {200, "5", "D-11", QDate(2012, 3, 1), 111.00});
    // Dated before D-12's own DATAPUB, unlike the other changes, which fall on or after their
    // decree's.
    db.exec(change, {200, "3", "D-12", QDate(2012, 1, 15), 50.00});
    db.exec(change, {200, "3", "D-13", QDate(2012, 3, 6), 77.00});
}

void fillAdvancesFixture(TestInstallation &db)
{
    entitiesAndSheets(db);
    // Advances: one per entity with its rendering, one without.
    commitment(db, 10, 1, 300, 20, QDate(2012, 3, 15), 1500.00, "AD", "AD-1");
    // AD-2 belongs to entity 2 through sheet 301; AD-3 is the advance without a rendering.
    commitment(db, 11, 2, 301, 21, QDate(2012, 1, 10), 800.00, "AD", "AD-2");
    commitment(db, 12, 3, 300, 20, QDate(2012, 2, 1), 200.00, "AD", "AD-3");
    // OR-4 is not an advance, though it has a rendering row.
    commitment(db, 13, 4, 300, 21, QDate(2012, 1, 20), 90.00, "OR", "OR-4");
    commitment(db, 14, 5, 300, 21, QDate(2012, 1, 5), 300.55, "AD", "AD-5");
    // Only commitment 10 gets an OBS text; the others pass an empty QString.
    rendering(db, 10, QDate(2012, 4, 20), "PRESTOU CONTAS");
    rendering(db, 11, QDate(2012, 2, 1), QString());
    rendering(db, 13, QDate(2012, 2, 1), QString());
    rendering(db, 14, QDate(2012, 2, 10), QString());
}

void fillRemainingPayablesFixture(TestInstallation &db)
{
    // Remaining payables at 31/12/2012.
    entitiesAndSheets(db);
    // P-101 has 1000.00 committed, 600.00 liquidated and 100.00 of that paid, leaving 500.00
    // liquidated but unpaid and 400.00 not liquidated.
    commitment(db, 20, 101, 300, 20, QDate(2012, 2, 1), 1000.00, "OR", "P-101");
    db.exec(QStringLiteral("INSERT INTO DESLIQ (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (20, 1, '2012-03-01', 600)"));
    db.exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VAPAG) VALUES (20, 1, '2012-04-01', 100)"));
    // P-102 is entity 2's, with nothing liquidated or paid.
    commitment(db, 21, 102, 301, 21, QDate(2012, 5, 1), 300.00, "OR", "P-102");
    // P-103 sits on sheet 302, liquidated in full and unpaid; P-104 is on sheet 303, the other
    // extra-budgetary sheet.
    commitment(db, 22, 103, 302, 20, QDate(2012, 6, 1), 200.00, "OR", "P-103");
    db.exec(QStringLiteral("INSERT INTO DESLIQ (PKEMP, NUMSUB, DTLIQ, VALIQ) VALUES (22, 1, '2012-06-02', 200)"));
    commitment(db, 23, 104, 303, 20, QDate(2012, 6, 1), 50.00, "OR", "P-104");
    // P-105 is committed in the following year, after the cut-off.
    commitment(db, 24, 105, 300, 20, QDate(2013, 1, 5), 100.00, "OR", "P-105");
}

void fillAssetMovementFixture(TestInstallation &db)
{
    // These are plan accounts 142100 and three under it; the code 142199 used by asset 4 is not
    // among them.
    for (const auto &[balco, titco] : QList<std::pair<QString, QString>>{{"142100", "BENS MOVEIS"},
                                                                          {"142101", "MOVEIS E UTENSILIOS"},
                                                                          {"142102", "VEICULOS"},
                                                                          {"142104", "EQUIPAMENTOS DE SOM"}})
        db.exec(QStringLiteral("INSERT INTO CONPLA (BALCO, TITCO) VALUES (?, ?)"), {balco, titco});
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')"));
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'FUNDO DE SAUDE')"));
    db.exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, NOSET_SET, EMPRESA_SET) VALUES (10, 'ALMOXARIFADO CENTRAL', 1)"));
    db.exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, NOSET_SET, EMPRESA_SET) VALUES (20, 'HOSPITAL MUNICIPAL', 2)"));
    // Seven assets exist, but asset 7 has no movement.
    for (int asset = 1; asset <= 7; ++asset)
        db.exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, DISCR_PAT) VALUES (?, 'BEM')"), {asset});
    struct Movement
    {
        int asset;
        int unit;
        QString balco; // empty: none
        const char *tipo;
        QDate data;
        double valor;
    };
    // Asset 1 adds up to 1000.00 + 250.50 - 100.00 = 1150.50 before its April row. Asset 2 is
    // added and written off in full, and asset 6 does both in the earlier year. Asset 3's R row
    // has no value and comes before its addition, and asset 5 has no account.
    const QList<Movement> movements = {
        {1, 10, "142101", "A", QDate(2011, 5, 10), 1000.00},
        {1, 10, "142101", "A", QDate(2012, 2, 10), 250.50},
        {1, 10, "142101", "B", QDate(2012, 3, 5), -100.00},
        {1, 10, "142101", "A", QDate(2012, 4, 1), 999.00}, // after the month
        {2, 10, "142102", "A", QDate(2010, 1, 4), 50000.00},
        {2, 10, "142102", "B", QDate(2012, 1, 15), -50000.00},
        {3, 20, "142101", "A", QDate(2012, 3, 31), 300.25},
        {3, 20, "142101", "R", QDate(2012, 2, 1), 0},
        {4, 20, "142199", "A", QDate(2011, 12, 31), 80.00},
        {5, 20, {}, "A", QDate(2012, 1, 20), 10.00},
        {6, 10, "142104", "A", QDate(2011, 3, 1), 100.00},
        {6, 10, "142104", "B", QDate(2011, 9, 1), -100.00},
    };
    // Movement codes run from 1 in list order.
    int codigo = 1;
    for (const Movement &m : movements)
        db.exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, CODIGO_SET_MOV, BALCO_MOV, "
                               "TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {codigo++, m.asset, m.unit, m.balco.isEmpty() ? QVariant() : QVariant(m.balco), QString::fromLatin1(m.tipo), m.data, m.valor});
}

void fillAssetListFixture(TestInstallation &db)
{
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')"));
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'FUNDO DE SAUDE')"));
    db.exec(QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, NAUNI_DES) VALUES (1, 'SECRETARIA DE ADMINISTRACAO')"));
    db.exec(QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, NAUNI_DES) VALUES (2, 'SECRETARIA DE SAUDE')"));
    db.exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, NOSET_SET, EMPRESA_SET, CODIGO_DES_SET) "
                           "VALUES (10, 'ALMOXARIFADO CENTRAL', 1, 1)"));
    db.exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, NOSET_SET, EMPRESA_SET, CODIGO_DES_SET) "
                           "VALUES (20, 'HOSPITAL MUNICIPAL', 2, 2)"));
    // Movement types A, B and R with their descriptions, the codes used in PT_MOVBEM.
    for (const auto &[codigo, descricao] : QList<std::pair<QString, QString>>{
             {"A", "Incorporação"}, {"B", "Baixa"}, {"R", "Transferência"}})
        db.exec(QStringLiteral("INSERT INTO PT_TIPOMOV (CODIGO_TMV, DESCRICAO_TMV) VALUES (?, ?)"), {codigo, descricao});
    struct Asset
    {
        int codigo;
        const char *descricao;
        const char *balco;
        int grupo;
        const char *chapa;
        QVariant quantidade;
        const char *obs;
        int unidade;
    };
    // Asset 4 has no quantity; each asset's last field is its current unit.
    const QList<Asset> assets = {
        {1, "MESA DE REUNIAO", "142101", 1, "000101", 1, "SALA DE REUNIOES", 10},
        {2, "CADEIRA FIXA (LOTE)", "142101", 1, "000102", 3, "", 10},
        {3, "VEICULO UTILITARIO", "142102", 2, "000201", 1, "", 20},
        {4, "COMPUTADOR", "142103", 3, "000301", QVariant(), "", 20},
        {5, "IMPRESSORA", "142103", 3, "000302", 1, "", 10},
        {6, "ARMARIO DE ACO", "142101", 1, "000103", 1, "", 10},
        {7, "BEBEDOURO", "142199", 4, "000401", 1, "", 20},
        {8, "ESTANTE DE ACO (LOTE)", "142101", 1, "000104", 2, "", 10},
    };
    for (const Asset &a : assets)
        db.exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, DISCR_PAT, BALCO_PAT, CODIGO_GRU_PAT, CHAPA_PAT, "
                               "QUAN_PAT, OBS_PAT, CODIGO_SET_ATU_PAT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {a.codigo, QString::fromUtf8(a.descricao), QString::fromLatin1(a.balco), a.grupo,
                 QString::fromLatin1(a.chapa), a.quantidade, QString::fromUtf8(a.obs), a.unidade});
    struct Movement
    {
        int asset;
        int unit;
        const char *tipo;
        QDate data;
        double valor;
        const char *documento;
    };
    // Asset 5 is added in unit 20 and moved by an R row to unit 10, its current unit. Assets 3, 6,
    // 7 and 8 are written off: 6 in the earlier year, 3 and 8 in March, and 7 in April.
    const QList<Movement> movements = {
        {1, 10, "A", QDate(2010, 5, 10), 1000.00, "NF 1"},
        {2, 10, "A", QDate(2011, 3, 1), 100.00, "NF 2"},
        {3, 20, "A", QDate(2011, 6, 1), 50000.00, "NF 3"},
        {3, 20, "B", QDate(2012, 3, 15), -50000.00, "PROC 3/2012"},
        {4, 20, "A", QDate(2012, 2, 10), 3000.00, "NF 4"},
        {5, 20, "A", QDate(2012, 1, 10), 800.00, "NF 5"},
        {5, 10, "R", QDate(2012, 2, 1), 0, "GUIA 5"},
        {6, 10, "A", QDate(2010, 1, 4), 500.00, "NF 6"},
        {6, 10, "B", QDate(2011, 9, 1), -500.00, "PROC 6/2011"},
        {7, 20, "A", QDate(2011, 1, 3), 200.00, "NF 7"},
        {7, 20, "B", QDate(2012, 4, 2), -200.00, "PROC 7/2012"},
        {8, 10, "A", QDate(2011, 2, 1), 600.00, "NF 8"},
        {8, 10, "B", QDate(2012, 3, 20), -600.00, "PROC 8/2012"},
    };
    int codigo = 1;
    // Braced-list elements are evaluated in order, so codigo - 1 reads the value codigo++ has just
    // used, and each history text names its own movement code.
    for (const Movement &m : movements)
        db.exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, CODIGO_SET_MOV, TIPO_MOV, DATA_MOV, "
                               "DOCUMENTO_MOV, HISTORICO_MOV, VALOR_MOV) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {codigo++, m.asset, m.unit, QString::fromLatin1(m.tipo), m.data, QString::fromLatin1(m.documento),
                 QStringLiteral("Movimento %1").arg(codigo - 1), m.valor});
}

void fillStockFixture(TestInstallation &db)
{
    // Three items; CANETA has a NULL BALCO.
    db.exec(QStringLiteral("INSERT INTO CADEST (CADPRO, GRUPO, SUBGRUPO, DISC1, UNID1, BALCO) "
                           "VALUES ('001.001.001', '001', '001', 'PAPEL A4', 'RESMA', '339030')"));
    db.exec(QStringLiteral("INSERT INTO CADEST (CADPRO, GRUPO, SUBGRUPO, DISC1, UNID1, BALCO) "
                           "VALUES ('001.001.002', '001', '001', 'CANETA', 'UN', NULL)"));
    db.exec(QStringLiteral("INSERT INTO CADEST (CADPRO, GRUPO, SUBGRUPO, DISC1, UNID1, BALCO) "
                           "VALUES ('002.001.001', '002', '001', 'CADEIRA', 'UN', '331001')"));
    db.exec(QStringLiteral("INSERT INTO CADDESTINO (DESTINO, NOME) VALUES ('000000001', 'ESCOLA A')"));
    db.exec(QStringLiteral("INSERT INTO CADDESTINO (DESTINO, NOME) VALUES ('000000002', 'POSTO B')"));
    struct Movement
    {
        const char *item;
        QDate data;
        const char *tipo;
        const char *destino;
        double quant;
        double valor;
    };
    // For 001.001.001 through February: 100 + 50 - 30 - 10 = 110 units, and 2000.00 + 1000.00 -
    // 600.00 - 200.00 = 2200.00. Its March entry falls after the month. Entries carry no
    // destination.
    const QList<Movement> movements = {
        {"001.001.001", QDate(2012, 12, 10), "E", nullptr, 100, 2000.00},
        {"001.001.001", QDate(2013, 1, 15), "E", nullptr, 50, 1000.00},
        {"001.001.001", QDate(2013, 2, 10), "S", "000000001", 30, 600.00},
        {"001.001.001", QDate(2013, 2, 20), "S", "000000002", 10, 200.00},
        {"001.001.001", QDate(2013, 3, 1), "E", nullptr, 5, 100.00}, // after the month
        {"001.001.002", QDate(2013, 2, 5), "E", nullptr, 100, 150.00},
        {"001.001.002", QDate(2013, 2, 6), "S", "000000001", 40, 60.00},
        {"002.001.001", QDate(2013, 1, 10), "E", nullptr, 2, 700.00},
    };
    // A null destino pointer becomes a default QVariant rather than text.
    for (const Movement &m : movements)
        db.exec(QStringLiteral("INSERT INTO ESTMOV (CADPRO, DATA, TIPO, DESTINO, QUANT, VALOR) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {QString::fromLatin1(m.item), m.data, QString::fromLatin1(m.tipo),
                 m.destino ? QVariant(QString::fromLatin1(m.destino)) : QVariant(), m.quant, m.valor});
}
