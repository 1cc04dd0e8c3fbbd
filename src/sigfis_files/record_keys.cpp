#include "sigfis_files/record_keys.h"

#include <QHash>

QList<int> recordKeyFields(const QString &fileName)
{
    // The management unit goes into every key: it is the same in both runs
    // of a month, and a record sent under another unit is another record.
    static const QHash<QString, QList<int>> keys = {
        {QStringLiteral("AdCont.txt"), {1, 2, 3}},          // contract, amendment
        {QStringLiteral("AdConv.txt"), {1, 2, 3}},          // agreement, amendment
        {QStringLiteral("ContaCont.txt"), {2, 3}},          // ledger account
        {QStringLiteral("Contrato.txt"), {1, 3}},           // contract code
        {QStringLiteral("Convenio.txt"), {1, 2}},           // agreement number
        {QStringLiteral("Empenho.txt"), {1, 3}},            // commitment number
        {QStringLiteral("EspDesp.txt"), {1, 2}},            // expenditure classification
        {QStringLiteral("EspRec.txt"), {1, 2}},             // revenue classification
        {QStringLiteral("EstorEmp.txt"), {1, 3, 5}},        // commitment, reversal
        {QStringLiteral("Fiscal.txt"), {1, 2}},             // inspector
        {QStringLiteral("Fonte.txt"), {1, 3}},              // funding source
        {QStringLiteral("ItemLic.txt"), {1, 2, 3}},         // tender, item
        {QStringLiteral("Licitaca.txt"), {1, 2}},           // tender
        {QStringLiteral("LiqEmp.txt"), {2, 3, 4}},          // commitment, liquidation date
        {QStringLiteral("MovConta.txt"), {2, 3, 4, 5}},     // account, nature, competence
        {QStringLiteral("Obra.txt"), {1, 2}},               // public work
        {QStringLiteral("ObraContrato.txt"), {1, 2, 3}},    // work, contract
        {QStringLiteral("ObraFis.txt"), {1, 2, 4}},         // work, inspector
        {QStringLiteral("ObraMed.txt"), {1, 2, 3}},         // work, measurement
        {QStringLiteral("Orgao.txt"), {2, 3}},              // organ
        {QStringLiteral("PagEmp.txt"), {1, 3, 4}},          // commitment, payment date
        {QStringLiteral("PrevRec.txt"), {2, 3}},            // revenue classification
        {QStringLiteral("Processo.txt"), {1, 3, 4, 5}},     // commitment, date, payment order
        {QStringLiteral("Programa.txt"), {1, 5}},           // programme
        {QStringLiteral("Programappa.txt"), {1, 4}},        // plan programme
        {QStringLiteral("ProjAtv.txt"), {2, 4}},            // project or activity
    };
    return keys.value(fileName);
}
