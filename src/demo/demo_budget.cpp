/*
 * Writes the demo's installation and budget: entities and creditors, the classification tables,
 * expenditure sheets with their decrees, revenue sheets and the chart of accounts with bank
 * accounts. writeInstallationAndBudget runs five writers in a fixed order, all drawing from
 * c.random, so changing one writer's draws shifts every value after it. The writers also fill
 * DemoContext: entities, suppliers and servants, sheets, revenue sheets and accounts. Creditor
 * codes come from the shared c.nextCodif counter. budgetActions drives both the multi-year plan
 * rows in writeClassifications and the sheets in writeSheets.
 */
#include "demo/demo_catalog.h"
#include "demo/demo_data.h"
#include "demo/demo_people.h"

#include "common/sigfis_error.h"

#include <QFile>
#include <QVariant>

namespace {

// An action of the budget with the classifications its sheets share; one
// sheet per expenditure classification.
struct BudgetAction
{
    // Entity code, one of the four that writeInstallation creates; the opened sheets in
    // writeSheets pick actions by this value.
    int empresa;
    // Classification codes copied verbatim into every sheet of the action; codlo matches a
    // TABUNIDADE code, and an empty tipo becomes a null TIPO.
    QString poder, orgao, codlo, funcao, subfuncao, programa, projativ, foncodigo, vingrupo, vincodigo, tipo;
    // One sheet per entry, in order, so the count and order of catecs fix the ficha numbers: the
    // eighteen actions give sheets 1 to 56.
    QStringList catecs;
};

// Linear search of the catalog sources; an unknown foncodigo yields an empty group.
QString fongrupoOf(const QString &foncodigo)
{
    for (const CatalogSource &s : catalogSources())
        if (s.foncodigo == foncodigo)
            return s.fongrupo;
    return {};
}

// Built once and returned by reference; besides the sheets, its order decides which action each
// opened sheet and each plan row takes.
const QList<BudgetAction> &budgetActions()
{
    static const QList<BudgetAction> actions = {
        {1, "02", "002", "020101", "04", "122", "0002", "2002", "0001", "000", "001", {}, {"3.1.90.11.00", "3.1.90.13.00", "3.3.90.14.00", "3.3.90.30.00", "3.3.90.33.00", "3.3.90.39.00"}},
        {1, "02", "003", "030101", "04", "122", "0002", "2003", "0001", "000", "001", {}, {"3.1.90.11.00", "3.1.90.13.00", "3.3.90.30.00", "3.3.90.36.00", "3.3.90.39.00", "3.3.90.40.00", "3.3.90.46.00", "4.4.90.52.00"}},
        {1, "02", "004", "040101", "04", "123", "0003", "2004", "0001", "000", "001", {}, {"3.1.90.11.00", "3.3.90.39.00", "3.3.90.40.00"}},
        {1, "02", "004", "040101", "28", "843", "0011", "0014", "0001", "000", "001", {}, {"4.6.90.71.00"}},
        {1, "02", "005", "050101", "12", "361", "0004", "2005", "0002", "001", "001", {}, {"3.1.90.11.00", "3.1.90.13.00", "3.3.90.30.00", "3.3.90.39.00", "4.4.90.52.00"}},
        {1, "02", "005", "050101", "12", "361", "0004", "2015", "0007", "001", "004", {}, {"3.3.90.30.00", "3.3.90.39.00"}},
        {1, "02", "005", "050101", "12", "361", "0004", "2015", "0009", "003", "002", {}, {"3.3.90.39.00"}},
        {1, "02", "005", "050101", "12", "365", "0004", "1007", "0002", "001", "001", {}, {"4.4.90.51.00"}},
        {1, "02", "007", "070101", "15", "451", "0008", "1010", "0008", "003", "001", {}, {"4.4.90.51.00"}},
        {1, "02", "007", "070101", "15", "452", "0008", "2011", "0001", "000", "001", {}, {"3.1.90.11.00", "3.3.90.30.00", "3.3.90.39.00"}},
        {1, "02", "007", "070101", "25", "752", "0008", "2016", "0010", "004", "001", {}, {"3.3.90.39.00"}},
        {1, "02", "008", "080101", "08", "244", "0009", "2012", "0001", "000", "001", {}, {"3.1.90.11.00", "3.3.90.30.00", "3.3.50.43.00"}},
        {1, "02", "009", "090101", "20", "606", "0010", "2013", "0001", "000", "001", {}, {"3.3.90.30.00", "3.3.90.39.00"}},
        {2, "02", "006", "060201", "10", "301", "0006", "2009", "0003", "002", "001", {}, {"3.1.90.11.00", "3.1.90.13.00", "3.3.90.14.00", "3.3.90.30.00", "3.3.90.36.00", "3.3.90.39.00"}},
        {2, "02", "006", "060201", "10", "302", "0007", "2008", "0006", "002", "002", {}, {"3.3.90.30.00", "3.3.90.39.00", "4.4.90.52.00"}},
        {3, "02", "005", "050201", "12", "361", "0005", "2006", "0004", "001", "002", "FM", {"3.1.90.11.00", "3.1.90.13.00"}},
        {3, "02", "005", "050201", "12", "365", "0005", "2017", "0005", "001", "003", "FO", {"3.1.90.11.00", "3.3.90.30.00", "3.3.90.39.00"}},
        {4, "01", "001", "010101", "01", "031", "0001", "2001", "0001", "000", "001", {}, {"3.1.90.11.00", "3.1.90.13.00", "3.3.90.14.00", "3.3.90.30.00", "3.3.90.39.00"}},
    };
    return actions;
}

// The PNG that the statements print at the top of each page.
QByteArray coatOfArms()
{
    // Read from the Qt resource system; a missing resource throws SigfisError, which stops
    // writeInstallation at the LOGO row after the entity, client and company rows were already
    // inserted.
    QFile file(QStringLiteral(":/demo/brasao.png"));
    if (!file.open(QIODevice::ReadOnly))
        throw SigfisError(QStringLiteral("Brasão da demonstração não encontrado."));
    return file.readAll();
}

void writeInstallation(DemoContext &c)
{
    DemoRandom &r = c.random;
    // The four entities are fixed apart from their CNPJs, drawn in this order; the city hall must
    // stay first, since CADCLI reads c.entities.first(), and the Câmara must stay code 4, which
    // TABEMPRESA tests for.
    c.entities = {
        {1, QStringLiteral("PREFEITURA MUNICIPAL DE SANTO ANTÔNIO DE PÁDUA"), DemoPeople::cnpj(r), 4217, 0, 38},
        {2, QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SANTO ANTÔNIO DE PÁDUA"), DemoPeople::cnpj(r), 4218, 0, 20},
        {3, QStringLiteral("FUNDO MUNICIPAL DE EDUCAÇÃO - FUNDEB"), DemoPeople::cnpj(r), 4219, 0, 8},
        {4, QStringLiteral("CÂMARA MUNICIPAL DE SANTO ANTÔNIO DE PÁDUA"), DemoPeople::cnpj(r), 0, 0, 6},
    };
    TableWriter &desfor = c.db.table(QStringLiteral("DESFOR"), {"CODIF", "NOME", "INSMF"});
    // Each entity becomes the creditor of its own payroll, numbered from c.nextCodif ahead of
    // firms and servants; the name is cut to 70 characters before the suffix.
    for (DemoEntity &entity : c.entities) {
        entity.creditor = c.nextCodif++;
        desfor.insert({entity.creditor, QStringLiteral("%1 - FOLHA DE PAGAMENTO").arg(entity.nome.left(70)), entity.cnpj});
    }

    const DemoEntity &prefeitura = c.entities.first();
    // One client row, for the city hall only; its two cpf draws advance c.random like any other.
    c.db.table(QStringLiteral("CADCLI"), {"CGC", "CLNT1", "CLNT2", "CID", "ENDERE", "MEXER", "PRE", "PREN", "CON", "CONN",
                                          "TES", "TESN", "EST", "ESTADO", "EMPRESA", "CPFPRE", "CPFCON", "OBRIG_DIARIA_LIQ"})
        .insert({prefeitura.cnpj, QStringLiteral("MUNICÍPIO DE SANTO ANTÔNIO DE PÁDUA"), prefeitura.nome,
                 QStringLiteral("SANTO ANTÔNIO DE PÁDUA"), QStringLiteral("PRAÇA VISCONDE DE PIRAPETINGA"),
                 QString::number(c.year), QStringLiteral("PREFEITO MUNICIPAL"), QStringLiteral("José Inácio Magalhães"),
                 QStringLiteral("CONTADOR"), QStringLiteral("Márcia Conceição Simões"), QStringLiteral("TESOUREIRO"),
                 QStringLiteral("André Luís Peçanha"), QStringLiteral("RJ"), QStringLiteral("RIO DE JANEIRO"), 1,
                 DemoPeople::cpf(r), DemoPeople::cpf(r), QStringLiteral("N")});

    TableWriter &tabempresa = c.db.table(QStringLiteral("TABEMPRESA"),
        {"EMPRESA", "NOME", "ENDERECO", "FONE", "BANCO", "AGENCIA", "CONTA", "CONTATO", "BAIRRO", "TIPO", "CODIF", "CODAUDESP", "CGC", "NEMPG", "PODER"});
    // Entity 4 gets TIPO 2 and PODER 01, the others TIPO 1 and PODER 02, the poder their budget
    // actions carry; entity 1's phone ends in 1111 and its account is 10001-X, and a zero
    // codaudesp is written as null.
    for (const DemoEntity &e : c.entities)
        tabempresa.insert({e.empresa, e.nome, QStringLiteral("Praça Visconde de Pirapetinga, %1").arg(e.empresa * 10),
                           QStringLiteral("(22) 3851-%1").arg(1000 + e.empresa * 111), QStringLiteral("001"),
                           QStringLiteral("0345-6"), QStringLiteral("%1-X").arg(10000 + e.empresa), DemoPeople::personName(r),
                           QStringLiteral("Centro"), e.empresa == 4 ? 2 : 1, e.creditor,
                           e.codaudesp ? QVariant(e.codaudesp) : QVariant(), e.cnpj, 0,
                           e.empresa == 4 ? QStringLiteral("01") : QStringLiteral("02")});

    c.db.table(QStringLiteral("LOGO"), {"LOGO", "MOSTRA"}).insert({coatOfArms(), QStringLiteral("S")});

    // Creditors: firms (a few with a wrong or missing CNPJ) and servants.
    for (int i = 0; i < 60 * c.structure; ++i) {
        // One firm in 23 gets an invalid CNPJ: i = 7, 30, 53 and so on.
        const bool valid = i % 23 != 7;
        DemoCreditor firm{c.nextCodif++, DemoPeople::firmName(r), DemoPeople::cnpj(r, valid), false};
        // Firm 41 loses its CNPJ altogether and is written with a null INSMF; it exists only when
        // structure is at least 1.
        if (i == 41)
            firm.insmf.clear();
        desfor.insert({firm.codif, firm.nome, firm.insmf.isEmpty() ? QVariant() : QVariant(firm.insmf)});
        // c.suppliers keeps every firm with its code, the ones with a faulty CNPJ included.
        c.suppliers.append(firm);
    }
    for (int i = 0; i < 40 * c.structure; ++i) {
        // Servants are persons; i = 5, 24, 43 and so on get an invalid CPF, and their INSMF is
        // written as given.
        DemoCreditor person{c.nextCodif++, DemoPeople::personName(r), DemoPeople::cpf(r, i % 19 != 5), true};
        desfor.insert({person.codif, person.nome, person.insmf});
        c.servants.append(person);
    }
}

void writeClassifications(DemoContext &c)
{
    TableWriter &orgao = c.db.table(QStringLiteral("TABORGAO"), {"PODER", "ORGAO", "NOME"});
    // Organ 001 sits under poder 01 and the others under 02, the pairs budgetActions uses.
    const QList<QStringList> organs = {
        {"01", "001", "Câmara Municipal"}, {"02", "002", "Gabinete do Prefeito"},
        {"02", "003", "Secretaria Municipal de Administração"}, {"02", "004", "Secretaria Municipal de Fazenda"},
        {"02", "005", "Secretaria Municipal de Educação"}, {"02", "006", "Secretaria Municipal de Saúde"},
        {"02", "007", "Secretaria Municipal de Obras e Serviços Públicos"},
        {"02", "008", "Secretaria Municipal de Assistência Social"},
        {"02", "009", "Secretaria Municipal de Agricultura e Abastecimento"}};
    for (const QStringList &o : organs)
        orgao.insert({o[0], o[1], o[2]});

    TableWriter &unidade = c.db.table(QStringLiteral("TABUNIDADE"), {"CODLO", "PODER", "ORGAO", "UNIDADE", "NOME"});
    // Each codlo names an organ and unit, 050201 being unit 002 of organ 005; budgetActions refers
    // to these codlo values.
    const QList<QStringList> units = {
        {"010101", "01", "001", "001", "Câmara Municipal"}, {"020101", "02", "002", "001", "Gabinete do Prefeito"},
        {"030101", "02", "003", "001", "Secretaria Municipal de Administração"},
        {"040101", "02", "004", "001", "Secretaria Municipal de Fazenda"},
        {"050101", "02", "005", "001", "Secretaria Municipal de Educação"},
        {"050201", "02", "005", "002", "Fundo de Manutenção da Educação Básica - FUNDEB"},
        {"060201", "02", "006", "002", "Fundo Municipal de Saúde"},
        {"070101", "02", "007", "001", "Secretaria Municipal de Obras e Serviços Públicos"},
        {"080101", "02", "008", "001", "Secretaria Municipal de Assistência Social"},
        {"090101", "02", "009", "001", "Secretaria Municipal de Agricultura e Abastecimento"}};
    for (const QStringList &u : units)
        unidade.insert({u[0], u[1], u[2], u[3], u[4]});

    TableWriter &programa = c.db.table(QStringLiteral("TABPROGRAMA"), {"PROGRAMA", "NOME"});
    // The eleven programmes also become the multi-year plan below, numbered by their position
    // here.
    const QList<QStringList> programmes = {
        {"0001", "Processo Legislativo"}, {"0002", "Gestão Administrativa"}, {"0003", "Gestão Fiscal e Tributária"},
        {"0004", "Educação Básica de Qualidade"}, {"0005", "Valorização do Magistério - FUNDEB"},
        {"0006", "Atenção Básica à Saúde"}, {"0007", "Média e Alta Complexidade"}, {"0008", "Infraestrutura Urbana"},
        {"0009", "Proteção Social"}, {"0010", "Desenvolvimento Rural"}, {"0011", "Operações Especiais"}};
    for (const QStringList &p : programmes)
        programa.insert({p[0], p[1]});

    TableWriter &projativ = c.db.table(QStringLiteral("TABPROJATIV"), {"PROJATIV", "NOME"});
    const QList<QStringList> actions = {
        {"2001", "Manutenção da Câmara Municipal"}, {"2002", "Manutenção do Gabinete do Prefeito"},
        {"2003", "Manutenção da Secretaria de Administração"}, {"2004", "Administração Tributária"},
        {"2005", "Manutenção do Ensino Fundamental"}, {"2006", "Remuneração dos Profissionais do Magistério - FUNDEB"},
        {"1007", "Construção de Creche Municipal"}, {"2008", "Manutenção das Unidades de Saúde"},
        {"2009", "Programa Saúde da Família"}, {"1010", "Pavimentação de Vias Urbanas"},
        {"2011", "Manutenção da Limpeza Urbana"}, {"2012", "Proteção Social Básica"},
        {"2013", "Apoio ao Produtor Rural"}, {"0014", "Amortização da Dívida Contratual"},
        {"2015", "Transporte Escolar"}, {"2016", "Manutenção da Iluminação Pública"},
        {"2017", "Manutenção da Educação Infantil - FUNDEB"}};
    for (const QStringList &a : actions)
        projativ.insert({a[0], a[1]});

    TableWriter &catec = c.db.table(QStringLiteral("TABCATEC"), {"CATEC", "NOME"});
    for (const CatalogExpense &e : catalogExpenses())
        catec.insert({e.catec, e.nome});

    TableWriter &fongrupo = c.db.table(QStringLiteral("FONGRUPO"), {"FONGRUPO", "FONGRUPODESC"});
    fongrupo.insert({QStringLiteral("01"), QStringLiteral("Recursos Próprios")});
    fongrupo.insert({QStringLiteral("02"), QStringLiteral("Transferências de Convênios da União")});
    fongrupo.insert({QStringLiteral("03"), QStringLiteral("Recursos Vinculados")});
    fongrupo.insert({QStringLiteral("05"), QStringLiteral("Transferências de Convênios do Estado")});

    TableWriter &foncodigo = c.db.table(QStringLiteral("FONCODIGO"), {"FONCODIGO", "FONCODIGODESC", "TIPO", "FONCODIGOTCE"});
    // Only source 0001 is typed L, every other V; an empty TCE code goes in as null.
    for (const CatalogSource &s : catalogSources())
        foncodigo.insert({s.foncodigo, s.descricao, s.foncodigo == QLatin1String("0001") ? QStringLiteral("L") : QStringLiteral("V"),
                          s.tce.isEmpty() ? QVariant() : QVariant(s.tce)});

    TableWriter &vingrupo = c.db.table(QStringLiteral("VINGRUPO"), {"VINGRUPO", "VINGRUPONOME"});
    TableWriter &vincodigo = c.db.table(QStringLiteral("VINCODIGO"), {"VINGRUPO", "VINCODIGO", "VINCODIGONOME"});
    const QList<QStringList> groups = {{"000", "Recursos Livres"}, {"001", "Educação"}, {"002", "Saúde"},
                                       {"003", "Convênios"}, {"004", "Outros Recursos Vinculados"}};
    for (const QStringList &g : groups)
        vingrupo.insert({g[0], g[1]});
    // Each link pairs a group with a code; budget actions, revenue plans and bank accounts use
    // these pairs.
    const QList<QStringList> links = {
        {"000", "001", "Recursos Ordinários"}, {"001", "001", "Educação - MDE 25% da Receita de Impostos"},
        {"001", "002", "Educação - FUNDEB 70% Profissionais do Magistério"},
        {"001", "003", "Educação - FUNDEB 30% Outras Despesas"}, {"001", "004", "Educação - Salário-Educação"},
        {"002", "001", "Saúde - ASPS 15% da Receita de Impostos"}, {"002", "002", "Saúde - Transferências do SUS"},
        {"003", "001", "Convênio Estadual - Pavimentação de Vias"}, {"003", "002", "Convênio Federal - Transporte Escolar"},
        {"003", "003", "Convênio Estadual - Reforma de Unidades de Saúde"},
        {"004", "001", "Contribuição de Iluminação Pública"}};
    for (const QStringList &l : links)
        vincodigo.insert({l[0], l[1], l[2]});

    // The multi-year plan 2022-2025 that holds this year's programmes.
    TableWriter &ppaprog = c.db.table(QStringLiteral("PPAPROG"), {"CODIGO", "ANO", "CODDISCRI", "DISCRI", "OBJET"});
    TableWriter &ppaacoes = c.db.table(QStringLiteral("PPAACOES"), {"CODIGO", "ANO", "VALOR01", "VALOR02", "VALOR03", "VALOR04"});
    // The plan starts in the last year of the form 4k + 2 at or before c.year: 2024 and 2025 give
    // 2022, while 2026 gives 2026.
    const int planYear = c.year - (c.year - 2) % 4;
    // PPAPROG codes are positions 1 to 11, not the programme codes.
    for (int i = 0; i < programmes.size(); ++i) {
        ppaprog.insert({i + 1, planYear, programmes[i][0], programmes[i][1],
                        QStringLiteral("Garantir a execução das ações de %1 no município.").arg(programmes[i][1].toLower())});
        QStringList planned;
        for (const BudgetAction &a : budgetActions()) {
            // One PPAACOES row per distinct project or activity of the programme: programme 0004
            // yields three, for 2005, 2015 and 1007, as its second 2015 action is skipped. The
            // rows carry only the programme's position and plan year.
            if (a.programa != programmes[i][0] || planned.contains(a.projativ))
                continue;
            planned.append(a.projativ);
            const qint64 base = c.random.cents(200000, 3000000);
            // The later years grow by 5, 10 and 16 percent on the first, truncated to whole cents:
            // a base of 1,000,001 cents gives 1,050,001, 1,100,001 and 1,160,001.
            ppaacoes.insert({i + 1, planYear, reais(base), reais(base * 105 / 100), reais(base * 110 / 100), reais(base * 116 / 100)});
        }
    }
}

void writeSheets(DemoContext &c)
{
    TableWriter &desorc = c.db.table(QStringLiteral("DESORC"),
        {"EMPRESA", "PODER", "CODLO", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "DOTAC"});
    TableWriter &desdis = c.db.table(QStringLiteral("DESDIS"),
        {"FICHA", "EMPRESA", "PODER", "ORGAO", "CODLO", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "ACAO", "ELEMENTO",
         "CATEC", "FONGRUPO", "FONCODIGO", "VINGRUPO", "VINCODIGO", "BALCO", "TIPO", "CREDITO", "RPROC", "EXTRA", "DOTAC", "DT_INSERIR"});
    // Writes one DESDIS row: ACAO repeats projativ, ELEMENTO is catec without dots cut to eight
    // characters (3.3.90.39.00 gives 33903900), and empty codes and an invalid date go in as null.
    // balco and credito come from the caller, not the sheet.
    const auto writeSheet = [&](const DemoSheet &s, const QString &balco, const QString &credito, const QDate &inserted) {
        desdis.insert({s.ficha, s.empresa, s.poder, s.orgao, s.codlo, s.funcao, s.subfuncao, s.programa, s.projativ, s.projativ,
                       QString(s.catec).remove(QLatin1Char('.')).left(8), s.catec, s.fongrupo, s.foncodigo, s.vingrupo, s.vincodigo,
                       balco.isEmpty() ? QVariant() : QVariant(balco), s.tipo.isEmpty() ? QVariant() : QVariant(s.tipo),
                       credito.isEmpty() ? QVariant() : QVariant(credito), s.rproc.isEmpty() ? QVariant() : QVariant(s.rproc),
                       s.extra ? QStringLiteral("S") : QStringLiteral("N"), reais(s.dotac),
                       inserted.isValid() ? QVariant(inserted) : QVariant()});
    };
    // Copies an action's classification into a new sheet with the given ficha and catec and looks
    // up its source group; dotac, extra and rproc keep whatever DemoSheet starts with unless the
    // caller sets them.
    const auto sheetOf = [&](const BudgetAction &a, const QString &catec, int ficha) {
        DemoSheet s;
        s.ficha = ficha;
        s.empresa = a.empresa;
        s.poder = a.poder;
        s.orgao = a.orgao;
        s.codlo = a.codlo;
        s.funcao = a.funcao;
        s.subfuncao = a.subfuncao;
        s.programa = a.programa;
        s.projativ = a.projativ;
        s.catec = catec;
        s.foncodigo = a.foncodigo;
        s.fongrupo = fongrupoOf(a.foncodigo);
        s.vingrupo = a.vingrupo;
        s.vincodigo = a.vincodigo;
        s.tipo = a.tipo;
        return s;
    };

    // Fichas run in one sequence across budget, opened and remaining-payable sheets, in that
    // order.
    int ficha = 1;
    for (const BudgetAction &a : budgetActions()) {
        for (const QString &catec : a.catecs) {
            DemoSheet s = sheetOf(a, catec, ficha++);
            // Payroll classifications, those starting 3.1, draw from the larger range, and entity
            // 1's appropriations are doubled.
            const bool payroll = catec.startsWith(QLatin1String("3.1"));
            s.dotac = c.random.cents(payroll ? 800000 : 80000, payroll ? 4000000 : 900000) * (a.empresa == 1 ? 2 : 1);
            // DESORC gets one row per sheet, not one per action.
            desorc.insert({s.empresa, s.poder, s.codlo, s.funcao, s.subfuncao, s.programa, s.projativ, reais(s.dotac)});
            writeSheet(s, {}, {}, {});
            c.sheets.append(s);
        }
    }

    // Sheets opened by credits during the year, one a month in the city hall
    // and a few elsewhere; their money comes with the month's decree.
    const QStringList credits = {QStringLiteral("ES"), QStringLiteral("OR"), QStringLiteral("EX")};
    const QList<QString> openedCatecs = {QStringLiteral("3.3.90.93.00"), QStringLiteral("3.3.90.36.00"), QStringLiteral("4.4.90.52.00")};
    QList<std::pair<DemoSheet, QDate>> opened;
    for (int month = 2; month <= 11; ++month) {
        QList<const BudgetAction *> actions;
        for (const BudgetAction &candidate : budgetActions())
            if (candidate.empresa == (month % 4 == 0 ? 2 : 1))
                actions.append(&candidate);
        // Months 4 and 8 take entity 2's actions, the others entity 1's, picked by (month * 5)
        // modulo their count: month 2 takes the eleventh of entity 1's thirteen, public lighting,
        // and month 4 the first of entity 2's two.
        const BudgetAction &a = *actions.at((month * 5) % actions.size());
        // Classification and credit type rotate by month modulo 3: month 2 opens 4.4.90.52.00 with
        // credit EX.
        DemoSheet s = sheetOf(a, openedCatecs.at(month % openedCatecs.size()), ficha++);
        // The insertion date is kept with the sheet in opened so that the decree of that month can
        // fund it.
        const QDate inserted = c.random.workday(c.year, month, 3, 20);
        writeSheet(s, {}, credits.at(month % credits.size()), inserted);
        c.sheets.append(s);
        opened.append({s, inserted});
    }

    // Remaining payables of earlier years: extra-budgetary copies of the
    // sheets that left commitments unpaid, processed and unprocessed.
    const int budgetSheets = int(c.sheets.size());
    for (int i = 0; i < budgetSheets; ++i) {
        // A copy, not a reference, because appending to c.sheets inside the loop can reallocate
        // its storage.
        const DemoSheet origin = c.sheets.at(i);
        if (origin.catec.startsWith(QLatin1String("3.1.90.13")) || origin.catec.startsWith(QLatin1String("4.6")))
            continue;
        // Two copies each: processed (S) on account 321101 and unprocessed (N) on 321102, both
        // extra-budgetary with no appropriation.
        for (const QString &rproc : {QStringLiteral("S"), QStringLiteral("N")}) {
            DemoSheet s = origin;
            s.ficha = ficha++;
            s.extra = true;
            s.rproc = rproc;
            s.dotac = 0;
            writeSheet(s, rproc == QLatin1String("S") ? QStringLiteral("321101") : QStringLiteral("321102"), {}, {});
            c.sheets.append(s);
        }
    }

    // One decree a month, published in the month: money moved between sheets
    // (annulment), excess revenue, surplus and, once, a credit operation.
    TableWriter &decreto = c.db.table(QStringLiteral("CADDECRETO"), {"DECRETO", "LEI", "DTLAN", "DATAPUB", "HISTORICO"});
    TableWriter &desald = c.db.table(QStringLiteral("DESALD"), {"FICHA", "IE", "DECRETO", "DTLAN", "VALOR"});
    for (int month = 1; month <= 12; ++month) {
        // The number is month * 7 + 3 padded to three digits, then the year: month 1 gives
        // 010/<year>, month 12 gives 087/<year>.
        const QString numero = QStringLiteral("%1/%2").arg(month * 7 + 3, 3, 10, QLatin1Char('0')).arg(c.year);
        const QDate date = c.random.workday(c.year, month, 4, 22);
        // If the next workday spills into the following month, the decree is published on its own
        // date.
        const QDate published = workdayOnOrAfter(date.addDays(1)).month() == month ? workdayOnOrAfter(date.addDays(1)) : date;
        decreto.insert({numero, QStringLiteral("Lei nº 2.145/%1").arg(c.year - 1), date, published,
                        QStringLiteral("Abre créditos adicionais suplementares no orçamento vigente e dá outras providências.")});
        // Each annulment pair takes an amount from one random sheet and gives it to another under
        // IE 1, so the pair nets to zero.
        for (int pair = 0; pair < 3 * c.structure; ++pair) {
            const DemoSheet &from = c.sheets.at(c.random.between(0, budgetSheets - 1));
            const DemoSheet &to = c.sheets.at(c.random.between(0, budgetSheets - 1));
            const qint64 value = c.random.cents(5000, 60000);
            desald.insert({from.ficha, QStringLiteral("1"), numero, date, reais(-value)});
            desald.insert({to.ficha, QStringLiteral("1"), numero, date, reais(value)});
        }
        const DemoSheet &excess = c.sheets.at(c.random.between(0, budgetSheets - 1));
        // Each month one random sheet also gets excess revenue, IE 2.
        desald.insert({excess.ficha, QStringLiteral("2"), numero, date, reais(c.random.cents(10000, 90000))});
        // Surplus comes every third month: IE 3 in March and September, 5 in June and December.
        if (month % 3 == 0) {
            const DemoSheet &surplus = c.sheets.at(c.random.between(0, budgetSheets - 1));
            desald.insert({surplus.ficha, month % 2 ? QStringLiteral("3") : QStringLiteral("5"), numero, date,
                           reais(c.random.cents(20000, 150000))});
        }
        // The August credit operation, IE 4, always goes to the ninth entry of c.sheets.
        if (month == 8) {
            const DemoSheet &loan = c.sheets.at(8);
            desald.insert({loan.ficha, QStringLiteral("4"), numero, date, reais(c.random.cents(500000, 900000))});
        }
        // Opened sheets are funded by their month's decree, IE 2 in odd months and 3 in even ones,
        // dated no earlier than the sheet's insertion.
        for (const auto &[sheet, inserted] : opened)
            if (inserted.month() == month)
                desald.insert({sheet.ficha, month % 2 ? QStringLiteral("2") : QStringLiteral("3"), numero,
                               qMax(date, inserted), reais(c.random.cents(30000, 200000))});
    }
}

void writeRevenueSheets(DemoContext &c)
{
    TableWriter &rectab = c.db.table(QStringLiteral("RECTAB"), {"CODRE", "NOMRE"});
    for (const CatalogRevenue &rev : catalogRevenues())
        rectab.insert({rev.codre, rev.nomre});
    // Four consignment codes with their ledger accounts; they are added to RECTAB and later get
    // one extra-budgetary sheet per entity.
    const QList<QStringList> extraCodes = {{"2188010200000", "Consignação - INSS Retido", "211201"},
                                           {"2188010300000", "Consignação - IRRF Retido", "211202"},
                                           {"2188010400000", "Consignação - ISS Retido", "211203"},
                                           {"2188019900000", "Consignação - Pensão Alimentícia", "211204"}};
    for (const QStringList &e : extraCodes)
        rectab.insert({e[0], e[1]});

    // Linear searches of the revenue catalog; an unknown code gives an empty name or TCE account.
    const auto nameOf = [](const QString &codre) {
        for (const CatalogRevenue &rev : catalogRevenues())
            if (rev.codre == codre)
                return rev.nomre;
        return QString();
    };
    const auto balcoTceOf = [](const QString &codre) {
        for (const CatalogRevenue &rev : catalogRevenues())
            if (rev.codre == codre)
                return rev.balcoTce;
        return QString();
    };
    // empresa, CODRE, link, ledger account, monthly reais, entries a month
    struct Plan { int empresa; QString codre, vingrupo, vincodigo, balco; qint64 monthly; int entries; };
    // The deduction codes starting with 9 carry negative monthly amounts; the plans take fichas 1
    // to 20 in this order.
    const QList<Plan> plans = {
        {1, "1112020000000", "000", "001", "411101", 180000, 6},
        {1, "1112043000000", "000", "001", "411101", 60000, 2},
        {1, "1112080000000", "000", "001", "411101", 45000, 3},
        {1, "1113050000000", "000", "001", "411101", 120000, 5},
        {1, "1240000000000", "004", "001", "411101", 70000, 2},
        {1, "1325010000000", "000", "001", "411103", 8000, 1},
        {1, "1721010200000", "000", "001", "411102", 1500000, 3},
        {1, "1721010500000", "000", "001", "411102", 9000, 1},
        {1, "1721350000000", "001", "004", "411102", 60000, 1},
        {1, "1721990000000", "003", "002", "411102", 30000, 1},
        {1, "1722010100000", "000", "001", "411102", 900000, 4},
        {1, "1722010200000", "000", "001", "411102", 110000, 2},
        {1, "2422010000000", "003", "001", "412101", 150000, 1},
        {1, "9172101020000", "000", "001", "411102", -300000, 3},
        {1, "9172201010000", "000", "001", "411102", -180000, 4},
        {2, "1721330000000", "002", "002", "411102", 400000, 2},
        {2, "1325010000000", "002", "001", "411103", 3000, 1},
        {3, "1724010000000", "001", "002", "411102", 700000, 4},
        {3, "1724010000000", "001", "003", "411102", 300000, 4},
        {4, "1325010000000", "000", "001", "411103", 1500, 1},
    };
    TableWriter &recdis = c.db.table(QStringLiteral("RECDIS"),
        {"FICHA", "EMPRESA", "CODRE", "BALCO", "VINGRUPO", "VINCODIGO", "EXTRA", "TOTOR", "BALCO_TCE", "EXP_TCE"});
    int ficha = 1;
    for (const Plan &p : plans) {
        // monthly * 100 turns reais into cents: 180000 reais a month becomes 18,000,000 cents, and
        // TOTOR shows twelve months, 2,160,000 reais.
        DemoRevenueSheet s{ficha++, p.empresa, p.codre, nameOf(p.codre), p.vingrupo, p.vincodigo, p.balco, false,
                           p.monthly * 100, p.entries};
        // An empty TCE account goes in as null; EXP_TCE is S for every budget sheet.
        const QString tce = balcoTceOf(p.codre);
        recdis.insert({s.ficha, s.empresa, s.codre, s.balco, s.vingrupo, s.vincodigo, QStringLiteral("N"),
                       reais(s.monthly * 12), tce.isEmpty() ? QVariant() : QVariant(tce), QStringLiteral("S")});
        c.revenueSheets.append(s);
    }
    // Then four extra-budgetary sheets per entity, with no forecast and EXP_TCE N; with 20 plans
    // and four entities they take fichas 21 to 36.
    for (const DemoEntity &e : c.entities) {
        for (const QStringList &x : extraCodes) {
            DemoRevenueSheet s{ficha++, e.empresa, x[0], x[1], QStringLiteral("000"), QStringLiteral("001"), x[2], true, 0, 0};
            recdis.insert({s.ficha, s.empresa, s.codre, s.balco, s.vingrupo, s.vincodigo, QStringLiteral("S"), 0, QVariant(), QStringLiteral("N")});
            c.revenueSheets.append(s);
        }
    }

    // Forecast updates: a few a month on the larger sheets.
    TableWriter &recalp = c.db.table(QStringLiteral("RECALP"), {"FICHA", "DTLAN", "VALOR"});
    for (int month = 1; month <= 12; ++month)
        for (int i = 0; i < 2 * c.structure; ++i) {
            // Picks among the first plans.size() entries; the consignment sheets, appended after
            // them, are never picked.
            const DemoRevenueSheet &s = c.revenueSheets.at(c.random.between(0, int(plans.size()) - 1));
            // The amount is drawn first, then its sign: positive when chance(70) holds, negative
            // otherwise.
            const qint64 value = c.random.cents(1000, 50000) * (c.random.chance(70) ? 1 : -1);
            recalp.insert({s.ficha, c.random.workday(c.year, month), reais(value)});
        }
}

void writeAccounts(DemoContext &c)
{
    TableWriter &conpla = c.db.table(QStringLiteral("CONPLA"), {"BALCO", "TITCO", "D_C", "CODIGO_TCE", "SEQ_TCE"});
    TableWriter &kebo = c.db.table(QStringLiteral("CONPLA_KEBO"), {"BALCO", "EMPRESA", "TITCO", "D_C", "CODIGO_TCE", "SEQ_TCE"});
    for (const CatalogAccount &a : catalogAccounts()) {
        const QVariant codigo = a.codigoTce.isEmpty() ? QVariant() : QVariant(a.codigoTce);
        const QVariant seq = a.seqTce.isEmpty() ? QVariant() : QVariant(a.seqTce);
        conpla.insert({a.balco, a.titco, a.dc, codigo, seq});
        // Accounts whose code ends in 00 appear only in CONPLA; every other one is repeated for
        // each entity in CONPLA_KEBO.
        if (a.balco.endsWith(QLatin1String("00")))
            continue;
        for (const DemoEntity &e : c.entities)
            kebo.insert({a.balco, e.empresa, a.titco, a.dc, codigo, seq});
    }

    // Bank accounts: the city hall's are 00nn, the other entities' 1<entity>nn.
    struct Plan { int empresa; QString banco, agencia, recur, balco, vingrupo, vincodigo, foncodigo; };
    const QList<Plan> plans = {
        {1, "001", "0345-6", "Movimento - Recursos Ordinários", "111102", "000", "001", "0001"},
        {1, "104", "0789", "Arrecadação - Tributos Municipais", "111102", "000", "001", "0001"},
        {1, "001", "0345-6", "Educação - MDE", "111103", "001", "001", "0002"},
        {1, "001", "0345-6", "Salário-Educação", "111103", "001", "004", "0007"},
        {1, "001", "0345-6", "Convênio Estadual - Pavimentação", "111103", "003", "001", "0008"},
        {1, "001", "0345-6", "Convênio FNDE - PNATE", "111103", "003", "002", "0009"},
        {1, "104", "0789", "Contribuição de Iluminação Pública", "111103", "004", "001", "0010"},
        {1, "001", "0345-6", "Aplicação Financeira - BB Renda Fixa", "111104", "000", "001", "0001"},
        {2, "001", "0345-6", "Fundo Municipal de Saúde - ASPS", "111103", "002", "001", "0003"},
        {2, "104", "0789", "Fundo Municipal de Saúde - SUS", "111103", "002", "002", "0006"},
        {3, "001", "0345-6", "FUNDEB 70% - Magistério", "111103", "001", "002", "0004"},
        {3, "001", "0345-6", "FUNDEB 30% - Outras Despesas", "111103", "001", "003", "0005"},
        {4, "001", "0345-6", "Câmara Municipal - Movimento", "111102", "000", "001", "0001"},
    };
    TableWriter &descon = c.db.table(QStringLiteral("DESCON"),
        {"CONTA", "CONTAC", "BANCO", "AGENCIA", "EMPRESA", "RECUR", "BALCO", "TIPO", "FONCODIGO", "VINGRUPO", "VINCODIGO"});
    QHash<int, int> perEntity;
    for (const Plan &p : plans) {
        // n counts each entity's accounts from 1 in plan order: the city hall's are 0001 to 0008,
        // entity 2's 1201 and 1202, entity 3's 1301 and 1302, and the Câmara's 1401.
        const int n = ++perEntity[p.empresa];
        const QString conta = p.empresa == 1 ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'))
                                             : QStringLiteral("1%1%2").arg(p.empresa).arg(n, 2, 10, QLatin1Char('0'));
        // CONTAC comes from entity and position, entity 1's first being 11.413-1; only the
        // application account 111104 is typed AP, the rest CM.
        descon.insert({conta, QStringLiteral("%1.%2-%3").arg(10 + p.empresa).arg(400 + n * 13).arg(n % 10), p.banco, p.agencia,
                       p.empresa, p.recur, p.balco, p.balco == QLatin1String("111104") ? QStringLiteral("AP") : QStringLiteral("CM"),
                       p.foncodigo, p.vingrupo, p.vincodigo});
        // Each bank account is also kept in c.accounts with its entity, ledger account and link.
        c.accounts.append({conta, p.empresa, p.balco, p.vingrupo, p.vincodigo, 1});
    }
}

} // namespace

// writeRevenueSheets and writeAccounts loop over c.entities, so writeInstallation must run first;
// the order also fixes the random stream.
void writeInstallationAndBudget(DemoContext &context)
{
    writeInstallation(context);
    writeClassifications(context);
    writeSheets(context);
    writeRevenueSheets(context);
    writeAccounts(context);
}
