/*
 * Fills the demo database's asset register and the warehouse's stock movements.
 * writeAssetsAndStock runs three writers in a fixed order. writeAssets and writeStock both draw
 * from the shared c.random stream, so any draw added to or removed from the first shifts every
 * value the second produces. writeAssetsOfScale runs between them on a generator of its own and
 * writes nothing at scale 1. The asset writers share the unit and kind lists and the PT_CADPAT and
 * PT_MOVBEM column lists through the helpers at the top. Every asset gets one acquisition movement
 * plus optional transfer and write-off movements, and writeStock leaves its destination codes in
 * c.destinations.
 */
#include "demo/demo_data.h"

#include <QVariant>

namespace {

// A sector of the asset register: codigo becomes CODIGO_SET, empresa the owning entity, and
// destino one of the 1-based CODIGO_DES codes that writeAssets gives the six organs, so it must
// stay between 1 and 6.
struct AssetUnit { int codigo; QString nome; int empresa; int destino; };
const QList<AssetUnit> &assetUnits()
{
    // Built once on first call and returned by reference, so both asset writers index the same
    // eight units; both rotate transfer holders by units.size(), so adding a unit changes where
    // each transfer goes.
    static const QList<AssetUnit> units = {
        {1, QStringLiteral("Gabinete do Prefeito - Sede"), 1, 1}, {2, QStringLiteral("Departamento de Recursos Humanos"), 1, 2},
        {3, QStringLiteral("Escola Municipal São José"), 1, 3}, {4, QStringLiteral("Escola Municipal Professora Inês Simões"), 3, 3},
        {5, QStringLiteral("Unidade Básica de Saúde do Centro"), 2, 4}, {6, QStringLiteral("Policlínica Municipal"), 2, 4},
        {7, QStringLiteral("Garagem e Oficina Municipal"), 1, 5}, {8, QStringLiteral("Plenário e Gabinetes"), 4, 6}};
    return units;
}

// Chairs and air conditioners come in lots, registered as one asset with
// its quantity and the value of the whole lot.
struct AssetKind { QString balco, name; int group; qint64 low, high; bool lot; };
// low and high are the bounds handed to cents() for one unit's price, balco is the ledger account
// copied into the register and every movement, and group becomes CODIGO_GRU_PAT. Kinds are picked
// by asset code modulo the list size, so reordering them changes which asset gets which kind.
const QList<AssetKind> &assetKinds()
{
    static const QList<AssetKind> kinds = {
        {QStringLiteral("142101"), QStringLiteral("Mesa de escritório em MDF com gavetas"), 1, 300, 1500, false},
        {QStringLiteral("142101"), QStringLiteral("Cadeira giratória com braços"), 1, 250, 900, true},
        {QStringLiteral("142102"), QStringLiteral("Veículo utilitário Fiat Strada"), 2, 60000, 95000, false},
        {QStringLiteral("142103"), QStringLiteral("Microcomputador Intel Core i5 com monitor"), 3, 2800, 5200, false},
        {QStringLiteral("142103"), QStringLiteral("Impressora multifuncional a laser"), 3, 900, 2500, false},
        {QStringLiteral("142199"), QStringLiteral("Condicionador de ar split 12.000 BTUs"), 4, 1600, 3200, true}};
    return kinds;
}

// Both asset writers reach PT_CADPAT through this helper, so every insert into it must list its
// eight values in this column order.
TableWriter &assetTable(DemoContext &c)
{
    return c.db.table(QStringLiteral("PT_CADPAT"),
        {"CODIGO_PAT", "DISCR_PAT", "BALCO_PAT", "CODIGO_GRU_PAT", "CHAPA_PAT", "QUAN_PAT", "OBS_PAT", "CODIGO_SET_ATU_PAT"});
}

// Shared by both asset writers; movement inserts must give their nine values in this column order.
TableWriter &assetMovementTable(DemoContext &c)
{
    return c.db.table(QStringLiteral("PT_MOVBEM"),
        {"CODIGO_MOV", "CODIGO_PAT_MOV", "CODIGO_SET_MOV", "BALCO_MOV", "TIPO_MOV", "DATA_MOV", "DOCUMENTO_MOV", "HISTORICO_MOV", "VALOR_MOV"});
}

void writeAssets(DemoContext &c)
{
    DemoRandom &r = c.random;
    // Destination organ codes are 1 to 6 by position in organs, the numbers AssetUnit::destino
    // refers to.
    TableWriter &destino = c.db.table(QStringLiteral("PT_CADPATD"), {"CODIGO_DES", "NAUNI_DES"});
    const QStringList organs = {QStringLiteral("Gabinete do Prefeito"), QStringLiteral("Secretaria de Administração"),
                                QStringLiteral("Secretaria de Educação"), QStringLiteral("Secretaria de Saúde"),
                                QStringLiteral("Secretaria de Obras e Serviços Públicos"), QStringLiteral("Câmara Municipal")};
    for (int i = 0; i < organs.size(); ++i)
        destino.insert({i + 1, organs.at(i)});

    const QList<AssetUnit> &units = assetUnits();
    TableWriter &setor = c.db.table(QStringLiteral("PT_CADPATS"), {"CODIGO_SET", "NOSET_SET", "EMPRESA_SET", "CODIGO_DES_SET"});
    for (const AssetUnit &u : units)
        setor.insert({u.codigo, u.nome, u.empresa, u.destino});

    // A, B and R are the TIPO_MOV codes that the acquisition, write-off and transfer movements
    // below use.
    TableWriter &tipo = c.db.table(QStringLiteral("PT_TIPOMOV"), {"CODIGO_TMV", "DESCRICAO_TMV"});
    tipo.insert({QStringLiteral("A"), QStringLiteral("Aquisição / Incorporação")});
    tipo.insert({QStringLiteral("B"), QStringLiteral("Baixa")});
    tipo.insert({QStringLiteral("R"), QStringLiteral("Transferência entre Unidades")});

    const QList<AssetKind> &kinds = assetKinds();
    TableWriter &bem = assetTable(c);
    TableWriter &mov = assetMovementTable(c);
    // Movement codes run from 1 upward across all assets in write order; writeAssetsOfScale
    // numbers its own from 1000001.
    int movement = 1;
    for (int asset = 1; asset <= 150 * c.structure; ++asset) {
        // With six kinds, asset 1 is a chair, asset 6 a desk and asset 7 a chair again.
        const AssetKind &kind = kinds.at(asset % kinds.size());
        // Only the unit is drawn here; it is the sector of the acquisition and, unless a transfer
        // follows, the current holder.
        const AssetUnit &unit = units.at(r.between(0, int(units.size()) - 1));
        // Most assets come from earlier years; the rest arrive this year.
        const bool thisYear = asset % 4 == 0;
        // Older assets fall one to nine years back, so the write-offs below, which only take older
        // assets and are dated in c.year, always come after acquisition.
        const QDate acquired = thisYear ? r.workday(c.year, r.between(1, 12)) : r.workday(c.year - r.between(1, 9), r.between(1, 12));
        // No draw depends on the quantity: the random stream stays as the
        // writers after this one expect it.
        const int quantity = kind.lot ? 2 + asset % 5 : 1;
        // value covers the whole lot: asset 7, a chair lot, gets quantity 2 + 7 % 5 = 4 and four
        // times one drawn price.
        const qint64 value = r.cents(kind.low, kind.high) * quantity;
        int holder = unit.codigo;
        QDate transferred;
        // Every ninth asset changes hands this year, the new holder rotating by asset / 9: asset
        // 18 goes to units[2], code 3.
        if (asset % 9 == 0) {
            transferred = r.workday(c.year, r.between(1, 12));
            holder = units.at((asset / 9) % units.size()).codigo;
        }
        // CHAPA_PAT is the code padded to six digits (asset 42 gives 000042), and the current
        // sector is the holder after any transfer.
        bem.insert({asset, kind.name, kind.balco, kind.group, QStringLiteral("%1").arg(asset, 6, 10, QLatin1Char('0')), quantity,
                    asset % 5 == 0 ? QStringLiteral("Em bom estado de conservação.") : QString(), holder});
        // The acquisition is booked under the original unit with the whole lot value, and its
        // invoice number is 10000 plus the asset code.
        mov.insert({movement++, asset, unit.codigo, kind.balco, QStringLiteral("A"), acquired,
                    QStringLiteral("NF %1").arg(10000 + asset), QStringLiteral("Aquisição conforme nota fiscal e termo de recebimento."), reais(value)});
        // The transfer movement needs a drawn date after acquisition; otherwise none is written,
        // though holder keeps the new unit in the register.
        if (transferred.isValid() && transferred > acquired)
            mov.insert({movement++, asset, holder, kind.balco, QStringLiteral("R"), transferred, QStringLiteral("Guia %1").arg(asset),
                        QStringLiteral("Transferência de responsabilidade entre unidades."), 0});
        // Write-offs: a few a month, the old ones first, and some more in
        // March on dates that take no draw.
        QDate written;
        // Assets 26 and 39 are older ones and take a write-off in month 1 + (asset / 13) % 12,
        // March and April; asset 52 is this year's and gets none. The second branch takes no draw:
        // asset 17, if never transferred, gets 21 March or the next workday.
        if (!thisYear && asset % 13 == 0)
            written = r.workday(c.year, 1 + (asset / 13) % 12);
        else if (!thisYear && asset % 17 == 0 && !transferred.isValid())
            written = workdayOnOrAfter(QDate(c.year, 3, 4 + asset % 20));
        // The write-off carries the lot value negated, cancelling the acquisition amount.
        if (written.isValid())
            mov.insert({movement++, asset, holder, kind.balco, QStringLiteral("B"), written, QStringLiteral("Processo %1/%2").arg(asset).arg(c.year),
                        QStringLiteral("Baixa por obsolescência e desgaste, conforme laudo da comissão de inventário."), reais(-value)});
    }
}

// Above scale 1 the demo month also receives assets in bulk, so that the
// asset statement reads a movement as large as the remittance's. Their codes
// start far above the register's and their values come from a chance of
// their own: scale 1, and whatever the later writers draw, stay as they are.
void writeAssetsOfScale(DemoContext &c)
{
    // Assets per scale step above 1: scale 3 writes 600, scale 1 none.
    constexpr int kAssetsPerScale = 300;
    constexpr int kFirstAsset = 500001; // six digits, as the tag number
    // Starts far from writeAssets' movement numbering, which begins at 1.
    constexpr int kFirstMovement = 1000001;
    // Seeded from year and scale only, so c.random is never drawn from here.
    DemoRandom r(c.year * 1000 + c.scale);
    TableWriter &bem = assetTable(c);
    TableWriter &mov = assetMovementTable(c);
    const QList<AssetUnit> &units = assetUnits();
    const QList<AssetKind> &kinds = assetKinds();
    int movement = kFirstMovement;
    for (int i = 0; i < (c.scale - 1) * kAssetsPerScale; ++i) {
        const int asset = kFirstAsset + i;
        const AssetKind &kind = kinds.at(i % kinds.size());
        const AssetUnit &unit = r.pick(units);
        // Acquisition falls on a workday in the demo month, between days 1 and 20.
        const QDate acquired = r.workday(c.year, DemoContext::kDemoMonth, 1, 20);
        // One in four moves to another unit a few days later.
        const bool transferred = i % 4 == 0;
        // Every fourth asset (i = 0, 4, 8 ...) is transferred, the holder rotating by i / 4: i = 4
        // goes to units[1], code 2.
        const int holder = transferred ? units.at((i / 4) % units.size()).codigo : unit.codigo;
        // The tag is the plain code, six digits from 500001; quantity is 1, so the acquisition
        // value is a single drawn price.
        bem.insert({asset, kind.name, kind.balco, kind.group, QString::number(asset), 1, QString(), holder});
        mov.insert({movement++, asset, unit.codigo, kind.balco, QStringLiteral("A"), acquired,
                    QStringLiteral("NF %1").arg(asset), QStringLiteral("Aquisição conforme nota fiscal e termo de recebimento."),
                    reais(r.cents(kind.low, kind.high))});
        // The transfer is dated three days after acquisition, moved to a workday on or after that,
        // so it always follows the acquisition.
        if (transferred)
            mov.insert({movement++, asset, holder, kind.balco, QStringLiteral("R"), workdayOnOrAfter(acquired.addDays(3)),
                        QStringLiteral("Guia %1").arg(asset), QStringLiteral("Transferência de responsabilidade entre unidades."), 0});
    }
}

void writeStock(DemoContext &c)
{
    DemoRandom &r = c.random;
    TableWriter &destino = c.db.table(QStringLiteral("CADDESTINO"), {"DESTINO", "NOME"});
    const QStringList names = {QStringLiteral("Secretaria Municipal de Administração"), QStringLiteral("Escola Municipal São José"),
                               QStringLiteral("Unidade Básica de Saúde do Centro"), QStringLiteral("Creche Municipal Pequeno Príncipe"),
                               QStringLiteral("Garagem Municipal")};
    for (int i = 0; i < names.size(); ++i) {
        // Codes are nine digits, 000000001 for the first; c.destinations keeps them for the
        // deliveries below to pick from.
        const QString code = QStringLiteral("%1").arg(i + 1, 9, 10, QLatin1Char('0'));
        destino.insert({code, names.at(i)});
        c.destinations.append(code);
    }
    TableWriter &estmov = c.db.table(QStringLiteral("ESTMOV"), {"CADPRO", "DATA", "TIPO", "DESTINO", "QUANT", "VALOR"});
    // Items come from c.stockItems as it stands at this call; with none, only the destinations are
    // written.
    for (const QString &item : c.stockItems) {
        // A balance carried from the previous year, then purchases and
        // deliveries to the units along this one.
        const qint64 price = r.cents(2, 300);
        // The opening balance of 200 is dated 15 December of the previous year and has no
        // destination.
        estmov.insert({item, QDate(c.year - 1, 12, 15), QStringLiteral("E"), QVariant(), 200, reais(price * 200)});
        for (int month = 1; month <= 12; ++month)
            for (int i = 0; i < c.scaleOf(month); ++i) {
                const int in = r.between(20, 80);
                // Purchases use days 1 to 10 and deliveries days 11 to 28, so a round's delivery
                // window comes after its purchase window.
                estmov.insert({item, r.workday(c.year, month, 1, 10), QStringLiteral("E"), QVariant(), in, reais(price * in)});
                const int out = r.between(10, in);
                estmov.insert({item, r.workday(c.year, month, 11, 28), QStringLiteral("S"), r.pick(c.destinations), out, reais(price * out)});
            }
    }
}

} // namespace

// writeAssets and writeStock both draw from c.random, so their order fixes the stock values;
// writeAssetsOfScale between them draws nothing from it.
void writeAssetsAndStock(DemoContext &context)
{
    writeAssets(context);
    writeAssetsOfScale(context);
    writeStock(context);
}
