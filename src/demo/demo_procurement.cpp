#include "demo/demo_data.h"
#include "demo/demo_people.h"

#include <QMap>
#include <QVariant>

namespace {

struct Tender
{
    QString numlic;
    QDate homologated; // invalid while the tender is open
    int winner = 0;
    qint64 value = 0;
};

const QStringList kModalities = {QStringLiteral("PP01"), QStringLiteral("TOM3"), QStringLiteral("CON4"),
                                 QStringLiteral("CONV"), QStringLiteral("PE01")};

void writeItems(DemoContext &c)
{
    struct Group { QString code, name, balco; QStringList subgroups; QStringList items; QString unit; };
    const QList<Group> groups = {
        {"001", "Material de Expediente", "113101", {"Papelaria", "Impressão"},
         {"Papel sulfite A4 75 g/m²", "Caneta esferográfica azul", "Grampeador de mesa", "Cartucho de toner preto", "Pasta suspensa"}, "CX"},
        {"002", "Material de Limpeza", "113101", {"Higiene", "Limpeza"},
         {"Água sanitária 1 litro", "Detergente neutro 500 ml", "Papel higiênico folha dupla", "Sabão em pó 1 kg", "Álcool em gel 70%"}, "UN"},
        {"003", "Gêneros Alimentícios", "113101", {"Merenda escolar", "Copa"},
         {"Feijão preto tipo 1", "Arroz agulhinha tipo 1", "Açúcar cristal", "Café torrado e moído", "Óleo de soja 900 ml"}, "KG"},
        {"004", "Material Hospitalar", {}, {"Medicamentos", "Curativos"},
         {"Dipirona sódica 500 mg", "Gaze estéril", "Seringa descartável 5 ml", "Luva de procedimento", "Soro fisiológico 0,9%"}, "UN"},
        {"005", "Material Permanente", "331101", {"Mobiliário", "Informática"},
         {"Cadeira giratória", "Mesa de escritório", "Microcomputador", "Impressora multifuncional", "Armário de aço"}, "UN"},
    };
    TableWriter &grupo = c.db.table(QStringLiteral("CADGRUPO"), {"GRUPO", "NOME"});
    TableWriter &subgrupo = c.db.table(QStringLiteral("CADSUBGRUPO"), {"GRUPO", "SUBGRUPO", "NOME"});
    TableWriter &cadest = c.db.table(QStringLiteral("CADEST"), {"CADPRO", "GRUPO", "SUBGRUPO", "DISC1", "DISC2", "UNID1", "BALCO"});
    for (const Group &g : groups) {
        grupo.insert({g.code, g.name});
        for (int s = 0; s < g.subgroups.size(); ++s)
            subgrupo.insert({g.code, QStringLiteral("%1").arg(s + 1, 3, 10, QLatin1Char('0')), g.subgroups.at(s)});
        int item = 0;
        for (int copy = 0; copy < c.structure; ++copy)
            for (const QString &name : g.items) {
                ++item;
                const QString sub = QStringLiteral("%1").arg(item % g.subgroups.size() + 1, 3, 10, QLatin1Char('0'));
                const QString code = QStringLiteral("%1.%2.%3").arg(g.code, sub).arg(item, 3, 10, QLatin1Char('0'));
                const QString disc = copy ? QStringLiteral("%1 - modelo %2").arg(name).arg(copy + 1) : name;
                cadest.insert({code, g.code, sub, disc, QStringLiteral("%1, conforme especificação do termo de referência.").arg(disc),
                               g.unit, g.balco.isEmpty() ? QVariant() : QVariant(g.balco)});
                c.stockItems.append(code);
            }
    }
}

const DemoSheet &purchaseSheet(DemoContext &c, int empresa, bool works)
{
    QList<const DemoSheet *> candidates;
    for (const DemoSheet &s : c.sheets)
        if (s.empresa == empresa && !s.extra
            && (works ? s.catec.startsWith(QLatin1String("4.4.90.51"))
                      : (s.catec.startsWith(QLatin1String("3.3.90.30")) || s.catec.startsWith(QLatin1String("3.3.90.39"))
                         || s.catec.startsWith(QLatin1String("4.4.90.52")))))
            candidates.append(&s);
    return *candidates.at(c.random.between(0, int(candidates.size()) - 1));
}

// A tender with its items, bidders and bids; homologated when the dates fit
// in its year.
Tender writeTender(DemoContext &c, int number, int year, const QDate &opening, const DemoSheet &sheet, const QString &object)
{
    DemoRandom &r = c.random;
    Tender tender;
    tender.numlic = QStringLiteral("%1/%2").arg(number, 3, 10, QLatin1Char('0')).arg(year);
    const QDate published = workdayOnOrBefore(opening.addDays(-r.between(8, 15)));
    const QDate adjudicated = workdayOnOrAfter(opening.addDays(r.between(2, 6)));
    QDate homologated = workdayOnOrAfter(adjudicated.addDays(r.between(1, 5)));
    if (homologated.year() > year)
        homologated = QDate();

    QList<const DemoCreditor *> bidders;
    while (bidders.size() < 3) {
        const DemoCreditor *candidate = &c.suppliers.at(r.between(0, int(c.suppliers.size()) - 1));
        if (!bidders.contains(candidate))
            bidders.append(candidate);
    }
    TableWriter &prolic = c.db.table(QStringLiteral("PROLIC"), {"NUMLIC", "CODIF", "NOME", "STATUS"});
    for (int b = 0; b < bidders.size(); ++b)
        prolic.insert({tender.numlic, bidders[b]->codif, bidders[b]->nome, b == 2 && number % 4 == 0 ? QStringLiteral("I") : QStringLiteral("A")});

    TableWriter &cadpro = c.db.table(QStringLiteral("CADPRO"), {"NUMLIC", "ITEM", "CODIF", "CADPRO", "FICHA", "QUAN1", "VAUN1", "SUBEM"});
    const int items = r.between(3, 6);
    QMap<int, int> wins; // ordered, so that ties always go the same way
    for (int item = 1; item <= items; ++item) {
        const QString product = r.pick(c.stockItems);
        const int quantity = r.between(10, 500);
        const qint64 reference = r.cents(5, 900);
        int best = 0;
        QList<qint64> bids;
        for (int b = 0; b < bidders.size(); ++b) {
            bids.append(reference * r.between(90, 125) / 100);
            if (bids[b] < bids[best])
                best = b;
        }
        for (int b = 0; b < bidders.size(); ++b)
            cadpro.insert({tender.numlic, item, bidders[b]->codif, product, sheet.ficha, quantity, reais(bids[b]), b == best ? 1 : 0});
        tender.value += bids[best] * quantity;
        ++wins[bidders[best]->codif];
    }
    int winner = bidders.first()->codif;
    for (auto it = wins.cbegin(); it != wins.cend(); ++it)
        if (it.value() > wins.value(winner))
            winner = it.key();
    tender.winner = winner;
    tender.homologated = homologated;

    c.db.table(QStringLiteral("CADLIC"), {"NUMLIC", "MODLIC", "DISCR7", "DISCR", "NUMPRO", "DATAE", "VALOR", "DTPUB", "NROPUBL", "NOMPUBL", "DTADJ", "DTHOM"})
        .insert({tender.numlic, kModalities.at(number % kModalities.size()),
                 number % 2 ? QStringLiteral("Menor Preço por Item") : QStringLiteral("Menor Preço Global"), object,
                 QStringLiteral("%1/%2").arg(number * 3 + 100, 4, 10, QLatin1Char('0')).arg(year), opening, reais(tender.value),
                 published, QStringLiteral("Edição nº %1").arg(1200 + number), QStringLiteral("Diário Oficial do Município de Santo Antônio de Pádua"),
                 homologated.isValid() ? QVariant(adjudicated) : QVariant(), homologated.isValid() ? QVariant(homologated) : QVariant()});
    c.tenders.append(tender.numlic);
    return tender;
}

DemoContract writeContract(DemoContext &c, int number, int year, const Tender &tender, const DemoSheet &sheet,
                           const QString &object, int months, const QString &work)
{
    DemoRandom &r = c.random;
    DemoContract contract;
    contract.codigo = QStringLiteral("%1/%2").arg(number, 3, 10, QLatin1Char('0')).arg(year);
    contract.empresa = sheet.empresa;
    contract.numlic = tender.numlic;
    contract.codif = tender.winner;
    contract.start = workdayOnOrAfter(tender.homologated.addDays(r.between(1, 4)));
    contract.end = contract.start.addMonths(months).addDays(-1);
    contract.value = tender.value;
    contract.sheet = &sheet;
    c.db.table(QStringLiteral("CONTRATOS"), {"CODIGO", "EMPRESA", "NPROLI", "OBJETO", "CODIF", "DTASSI", "VIGENI", "VIGENF",
                                             "VEICPUB", "DTPUBL", "VALCON", "TIPOCO", "FLEGAL", "NUMOBRA"})
        .insert({contract.codigo, contract.empresa, contract.numlic, object, contract.codif, contract.start, contract.start,
                 contract.end, QStringLiteral("Diário Oficial do Município"), workdayOnOrAfter(contract.start.addDays(r.between(1, 5))),
                 reais(contract.value), work.isEmpty() ? QStringLiteral("1") : QStringLiteral("2"),
                 QStringLiteral("Lei Federal nº 14.133/2021"), work.isEmpty() ? QVariant() : QVariant(work)});
    c.contracts.append(contract);
    return contract;
}

void writeAmendment(DemoContext &c, const DemoContract &contract, const QDate &date, int term)
{
    c.db.table(QStringLiteral("CONTRATOSADITAMENTO"), {"CONTRATO", "TERMO", "DESCRICAO", "DTLAN", "DATAENCERRAMENTO", "VALOR"})
        .insert({contract.codigo, QStringLiteral("%1º TA").arg(term),
                 QStringLiteral("Prorrogação do prazo de vigência e acréscimo de 25% no valor contratado, conforme justificativa técnica."),
                 date, contract.end.addMonths(12), reais(contract.value / 4)});
}

void writeTendersAndContracts(DemoContext &c)
{
    const QStringList objects = {
        QStringLiteral("Aquisição de material de expediente para as secretarias municipais"),
        QStringLiteral("Aquisição de gêneros alimentícios para a merenda escolar"),
        QStringLiteral("Prestação de serviços de manutenção preventiva e corretiva da frota"),
        QStringLiteral("Aquisição de medicamentos para a rede municipal de saúde"),
        QStringLiteral("Contratação de serviços de limpeza e conservação predial"),
        QStringLiteral("Aquisição de mobiliário e equipamentos de informática")};

    // Contracts of the previous year still in force, amended along this one.
    int number = 1;
    for (int i = 0; i < 6 * c.structure; ++i) {
        const int empresa = i % 4 == 3 ? 2 : 1;
        const DemoSheet &sheet = purchaseSheet(c, empresa, false);
        const QString object = objects.at(i % objects.size());
        const Tender tender = writeTender(c, 40 + i, c.year - 1, c.random.workday(c.year - 1, 2 + i % 8, 3, 15), sheet, object);
        const DemoContract contract = writeContract(c, 30 + i, c.year - 1, tender, sheet, object, 24, {});
        writeAmendment(c, contract, c.random.workday(c.year, i % 12 + 1, 2, 25), 1);
    }

    int contractNumber = 1;
    for (int month = 1; month <= 12; ++month) {
        for (int i = 0; i < 2 * c.structure; ++i) {
            const int empresa = number % 5 == 4 ? 2 : (number % 7 == 6 ? 3 : 1);
            const DemoSheet &sheet = purchaseSheet(c, empresa, false);
            const QString object = objects.at(number % objects.size());
            const Tender tender = writeTender(c, number++, c.year, c.random.workday(c.year, month, 2, 18), sheet, object);
            if (!tender.homologated.isValid())
                continue;
            const DemoContract contract = writeContract(c, contractNumber++, c.year, tender, sheet, object, 12, {});
            const QDate amended = contract.start.addMonths(c.random.between(2, 6));
            if (c.random.chance(30) && amended.year() == c.year)
                writeAmendment(c, contract, workdayOnOrAfter(amended), 1);
        }
    }

    // Public works of the city hall, registered every other month, each
    // with its own tender and contract, inspectors and monthly measurements.
    TableWriter &fiscal = c.db.table(QStringLiteral("CADFISCAL"), {"CODIGO", "NOME", "CREA", "CPF"});
    QList<int> inspectors;
    for (int i = 1; i <= 4; ++i) {
        fiscal.insert({i, QStringLiteral("Eng. ") + DemoPeople::personName(c.random), QStringLiteral("RJ-%1/D").arg(180000 + i * 1731),
                       DemoPeople::cpf(c.random, i != 3)});
        inspectors.append(i);
    }
    TableWriter &obra = c.db.table(QStringLiteral("CADOBRA"),
        {"NUMERO", "EMPRESA", "DATA", "DESCRICAO", "PRAZO", "DTSITU", "DATAREC", "DATAINI", "SITUACAO", "VALOR", "NUMLIC",
         "JUSTIFICATIVA", "CONTRATO", "LOCALIZACAO", "CEP", "BAIRRO", "FUNCAO", "TIPO", "UNIDADE", "QUANT"});
    TableWriter &obraFiscal = c.db.table(QStringLiteral("CADOBRAFISCAL"), {"NUMOBRA", "NUMFISCAL", "DTINI", "DTFIM"});
    TableWriter &medicao = c.db.table(QStringLiteral("CADOBRAMEDICAO"),
        {"NUMOBRA", "NUMMED", "DTINI", "DTFIM", "DTMED", "VALOR", "NOTA", "DTNOTA", "NUMFISCAL1", "NUMFISCAL2", "CPF", "NOME"});
    const QStringList streets = {QStringLiteral("Rua Coronel Zeca Pinto"), QStringLiteral("Avenida João Jasbick"),
                                 QStringLiteral("Rua Barão de Pádua"), QStringLiteral("Estrada de Monte Alegre")};
    const QStringList districts = {QStringLiteral("Centro"), QStringLiteral("Cidade Nova"), QStringLiteral("Santa Cruz"),
                                   QStringLiteral("São Félix")};
    int workNumber = 1;
    for (int month = 1; month <= 12; month += 2) {
        for (int i = 0; i < c.structure; ++i) {
            const bool paving = workNumber % 2 == 1;
            const DemoSheet &sheet = purchaseSheet(c, 1, true);
            const QString numero = QStringLiteral("%1/%2").arg(workNumber, 3, 10, QLatin1Char('0')).arg(c.year);
            const QString object = paving ? QStringLiteral("Pavimentação em paralelepípedo da %1").arg(streets.at(workNumber % streets.size()))
                                          : QStringLiteral("Construção de creche municipal no bairro %1").arg(districts.at(workNumber % districts.size()));
            const QDate registered = c.random.workday(c.year, month, 1, 12);
            const Tender tender = writeTender(c, number++, c.year, workdayOnOrBefore(registered.addDays(-30)), sheet, object);
            DemoContract contract = writeContract(c, contractNumber++, c.year, tender, sheet, object, 10, numero);
            const QDate start = qMax(registered, contract.start);
            obra.insert({numero, 1, registered, object, 300, registered, QVariant(), start, QStringLiteral("Em andamento"),
                         reais(contract.value), tender.numlic, QStringLiteral("Atender à demanda da população do bairro."),
                         contract.codigo, streets.at(workNumber % streets.size()), QStringLiteral("28470-000"),
                         districts.at(workNumber % districts.size()), QStringLiteral("15 - Urbanismo"),
                         paving ? QStringLiteral("25 - Pavimentação") : QStringLiteral("11 - Edificação"),
                         paving ? QStringLiteral("02 - m²") : QStringLiteral("02 - m²"), paving ? 4800 : 620});
            obraFiscal.insert({numero, inspectors.at(workNumber % 4), start, QVariant()});
            obraFiscal.insert({numero, inspectors.at((workNumber + 1) % 4), start, QVariant()});
            const QString engineer = DemoPeople::personName(c.random);
            const QString engineerCpf = DemoPeople::cpf(c.random);
            int measurement = 1;
            for (int m = registered.month(); m <= 12; ++m) {
                const QDate first(c.year, m, 1);
                const QDate last(c.year, m, first.daysInMonth());
                const QDate measured = workdayOnOrBefore(last);
                medicao.insert({numero, measurement, qMax(first, start), last, measured, reais(contract.value / 10),
                                QStringLiteral("NF %1").arg(4000 + workNumber * 20 + measurement), measured,
                                inspectors.at(workNumber % 4), inspectors.at((workNumber + 1) % 4), engineerCpf, engineer});
                ++measurement;
            }
            ++workNumber;
        }
    }
}

void writeAgreements(DemoContext &c)
{
    TableWriter &desfor = c.db.table(QStringLiteral("DESFOR"), {"CODIF", "NOME", "INSMF"});
    const int state = c.nextCodif++;
    desfor.insert({state, QStringLiteral("ESTADO DO RIO DE JANEIRO - SECRETARIA DE ESTADO DE INFRAESTRUTURA E OBRAS"), DemoPeople::cnpj(c.random)});
    const int union_ = c.nextCodif++;
    desfor.insert({union_, QStringLiteral("FUNDO NACIONAL DE DESENVOLVIMENTO DA EDUCAÇÃO - FNDE"), DemoPeople::cnpj(c.random)});

    struct Agreement { QString convenio, numconv, especif; QDate data; int codif; QString foncodigo, vingrupo, vincodigo; qint64 reais; };
    const QList<Agreement> agreements = {
        {QStringLiteral("001/%1").arg(c.year), QStringLiteral("015/%1 - SEINFRA").arg(c.year),
         QStringLiteral("Pavimentação de vias urbanas nos bairros Cidade Nova e Santa Cruz"),
         c.random.workday(c.year, 3, 10, 20), state, QStringLiteral("0008"), QStringLiteral("003"), QStringLiteral("001"), 1800000},
        {QStringLiteral("045/%1").arg(c.year - 1), QStringLiteral("PNATE %1").arg(c.year - 1),
         QStringLiteral("Programa Nacional de Apoio ao Transporte do Escolar - PNATE"),
         c.random.workday(c.year - 1, 8), union_, QStringLiteral("0009"), QStringLiteral("003"), QStringLiteral("002"), 360000},
        {QStringLiteral("002/%1").arg(c.year), QStringLiteral("022/%1 - SES").arg(c.year),
         QStringLiteral("Reforma e ampliação das unidades básicas de saúde"),
         c.random.workday(c.year, 7), state, QStringLiteral("0008"), QStringLiteral("003"), QStringLiteral("003"), 650000},
    };
    TableWriter &cadconv = c.db.table(QStringLiteral("CADCONV"),
        {"CONVENIO", "NUMCONV", "ESPECIF", "DATA", "DTVENC", "LEGISLACAONUM", "VALOR", "DTPUB", "CODIF", "NOME", "FONCODIGO", "VINGRUPO", "VINCODIGO"});
    for (const Agreement &a : agreements)
        cadconv.insert({a.convenio, a.numconv, a.especif, a.data, a.data.addMonths(18), QStringLiteral("Lei Municipal nº 2.087/%1").arg(c.year - 2),
                        reais(a.reais * 100), workdayOnOrAfter(a.data.addDays(3)), a.codif, QStringLiteral("Concedente"), a.foncodigo,
                        a.vingrupo, a.vincodigo});
    TableWriter &aditamento = c.db.table(QStringLiteral("CADCONVADITAMENTO"),
        {"CONVENIO", "TERMO", "DESCRICAO", "DTLAN", "DATAENCERRAMENTO", "VALOR"});
    aditamento.insert({agreements[1].convenio, QStringLiteral("1º TA"), QStringLiteral("Prorrogação da vigência e reforço do repasse do PNATE."),
                       c.random.workday(c.year, 3, 5, 25), agreements[1].data.addMonths(30), reais(6000000)});
    aditamento.insert({agreements[1].convenio, QStringLiteral("2º TA"), QStringLiteral("Alteração do plano de trabalho."),
                       c.random.workday(c.year, 9), agreements[1].data.addMonths(30), 0});
}

} // namespace

void writeProcurement(DemoContext &context)
{
    writeItems(context);
    writeTendersAndContracts(context);
    writeAgreements(context);
}
