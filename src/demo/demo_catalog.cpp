#include "demo/demo_catalog.h"

const QList<CatalogAccount> &catalogAccounts()
{
    static const QList<CatalogAccount> accounts = {
        {QStringLiteral("111100"), QStringLiteral("DISPONÍVEL"), QStringLiteral("D"), QStringLiteral("1.1.1.0.0.00.00"), QStringLiteral("10")},
        {QStringLiteral("111101"), QStringLiteral("Caixa"), QStringLiteral("D"), QStringLiteral("1.1.1.1.1.01.00"), QStringLiteral("11")},
        {QStringLiteral("111102"), QStringLiteral("Bancos Conta Movimento"), QStringLiteral("D"), QStringLiteral("1.1.1.1.1.02.00"), QStringLiteral("12")},
        {QStringLiteral("111103"), QStringLiteral("Bancos Conta Vinculada"), QStringLiteral("D"), QStringLiteral("1.1.1.1.1.03.00"), QStringLiteral("13")},
        {QStringLiteral("111104"), QStringLiteral("Aplicações Financeiras"), QStringLiteral("D"), QStringLiteral("1.1.1.1.1.50.00"), QStringLiteral("14")},
        {QStringLiteral("112100"), QStringLiteral("CRÉDITOS A CURTO PRAZO"), QStringLiteral("D"), QStringLiteral("1.1.2.0.0.00.00"), QStringLiteral("20")},
        {QStringLiteral("112101"), QStringLiteral("Créditos Tributários a Receber"), QStringLiteral("D"), QStringLiteral("1.1.2.1.1.01.00"), QStringLiteral("21")},
        {QStringLiteral("112102"), QStringLiteral("Adiantamentos Concedidos a Servidores"), QStringLiteral("D"), {}, {}},
        {QStringLiteral("113100"), QStringLiteral("ESTOQUES"), QStringLiteral("D"), QStringLiteral("1.1.5.0.0.00.00"), QStringLiteral("30")},
        {QStringLiteral("113101"), QStringLiteral("Material de Consumo em Almoxarifado"), QStringLiteral("D"), QStringLiteral("1.1.5.6.1.01.00"), QStringLiteral("31")},
        {QStringLiteral("142100"), QStringLiteral("BENS MÓVEIS"), QStringLiteral("D"), QStringLiteral("1.2.3.1.0.00.00"), QStringLiteral("40")},
        {QStringLiteral("142101"), QStringLiteral("Móveis e Utensílios"), QStringLiteral("D"), QStringLiteral("1.2.3.1.1.03.00"), QStringLiteral("41")},
        {QStringLiteral("142102"), QStringLiteral("Veículos"), QStringLiteral("D"), QStringLiteral("1.2.3.1.1.05.00"), QStringLiteral("42")},
        {QStringLiteral("142103"), QStringLiteral("Equipamentos de Informática"), QStringLiteral("D"), QStringLiteral("1.2.3.1.1.02.00"), QStringLiteral("43")},
        {QStringLiteral("142200"), QStringLiteral("BENS IMÓVEIS"), QStringLiteral("D"), QStringLiteral("1.2.3.2.0.00.00"), QStringLiteral("50")},
        {QStringLiteral("142201"), QStringLiteral("Edificações"), QStringLiteral("D"), QStringLiteral("1.2.3.2.1.01.99"), QStringLiteral("51"), false},
        {QStringLiteral("211100"), QStringLiteral("OBRIGAÇÕES A PAGAR"), QStringLiteral("C"), QStringLiteral("2.1.3.0.0.00.00"), QStringLiteral("60")},
        {QStringLiteral("211101"), QStringLiteral("Fornecedores a Pagar"), QStringLiteral("C"), QStringLiteral("2.1.3.1.1.01.00"), QStringLiteral("61")},
        {QStringLiteral("211102"), QStringLiteral("Pessoal a Pagar"), QStringLiteral("C"), QStringLiteral("2.1.1.1.1.01.00"), QStringLiteral("62")},
        {QStringLiteral("211200"), QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES"), QStringLiteral("C"), QStringLiteral("2.1.8.8.0.00.00"), QStringLiteral("70")},
        {QStringLiteral("211201"), QStringLiteral("INSS Retido na Fonte"), QStringLiteral("C"), QStringLiteral("2.1.8.8.1.01.02"), QStringLiteral("71")},
        {QStringLiteral("211202"), QStringLiteral("IRRF Retido na Fonte"), QStringLiteral("C"), QStringLiteral("2.1.8.8.1.01.03"), QStringLiteral("72")},
        {QStringLiteral("211203"), QStringLiteral("ISS Retido na Fonte"), QStringLiteral("C"), QStringLiteral("2.1.8.8.1.01.04"), QStringLiteral("73")},
        {QStringLiteral("211204"), QStringLiteral("Pensão Alimentícia"), QStringLiteral("C"), {}, {}},
        {QStringLiteral("321100"), QStringLiteral("RESTOS A PAGAR"), QStringLiteral("C"), QStringLiteral("6.3.0.0.0.00.00"), QStringLiteral("80")},
        {QStringLiteral("321101"), QStringLiteral("Restos a Pagar Processados"), QStringLiteral("C"), QStringLiteral("6.3.2.1.0.00.00"), QStringLiteral("81")},
        {QStringLiteral("321102"), QStringLiteral("Restos a Pagar Não Processados"), QStringLiteral("C"), QStringLiteral("6.3.1.1.0.00.00"), QStringLiteral("82")},
        {QStringLiteral("331100"), QStringLiteral("BENS EM ALMOXARIFADO"), QStringLiteral("D"), QStringLiteral("1.1.5.6.0.00.00"), QStringLiteral("90")},
        {QStringLiteral("331101"), QStringLiteral("Material Permanente em Almoxarifado"), QStringLiteral("D"), QStringLiteral("1.1.5.6.1.02.00"), QStringLiteral("91")},
        {QStringLiteral("411100"), QStringLiteral("RECEITAS CORRENTES"), QStringLiteral("C"), QStringLiteral("4.1.0.0.0.00.00"), QStringLiteral("100")},
        {QStringLiteral("411101"), QStringLiteral("Receita Tributária"), QStringLiteral("C"), QStringLiteral("4.1.1.2.1.01.00"), QStringLiteral("101")},
        {QStringLiteral("411102"), QStringLiteral("Transferências Correntes"), QStringLiteral("C"), QStringLiteral("4.5.2.1.3.00.00"), QStringLiteral("102")},
        {QStringLiteral("411103"), QStringLiteral("Receita Patrimonial"), QStringLiteral("C"), QStringLiteral("4.4.5.2.0.00.00"), QStringLiteral("103")},
        {QStringLiteral("412100"), QStringLiteral("RECEITAS DE CAPITAL"), QStringLiteral("C"), QStringLiteral("4.2.0.0.0.00.00"), QStringLiteral("110")},
        {QStringLiteral("412101"), QStringLiteral("Transferências de Capital"), QStringLiteral("C"), QStringLiteral("4.5.2.2.0.00.00"), QStringLiteral("111")},
        {QStringLiteral("511100"), QStringLiteral("DESPESA ORÇAMENTÁRIA"), QStringLiteral("D"), QStringLiteral("3.0.0.0.0.00.00"), QStringLiteral("120")},
        {QStringLiteral("511101"), QStringLiteral("Pessoal e Encargos Sociais"), QStringLiteral("D"), QStringLiteral("3.1.1.1.1.01.00"), QStringLiteral("121")},
        {QStringLiteral("511102"), QStringLiteral("Outras Despesas Correntes"), QStringLiteral("D"), QStringLiteral("3.3.2.3.1.00.00"), QStringLiteral("122")},
        {QStringLiteral("511103"), QStringLiteral("Investimentos"), QStringLiteral("D"), QStringLiteral("3.4.0.0.0.00.00"), QStringLiteral("123")},
        {QStringLiteral("611100"), QStringLiteral("EXECUÇÃO DA DESPESA"), QStringLiteral("D"), QStringLiteral("6.2.2.1.0.00.00"), QStringLiteral("130")},
        {QStringLiteral("611101"), QStringLiteral("Crédito Disponível"), QStringLiteral("C"), QStringLiteral("6.2.2.1.1.00.00"), QStringLiteral("131")},
        {QStringLiteral("611102"), QStringLiteral("Crédito Empenhado a Liquidar"), QStringLiteral("C"), QStringLiteral("6.2.2.1.3.01.00"), QStringLiteral("132")},
        {QStringLiteral("611103"), QStringLiteral("Crédito Empenhado Liquidado a Pagar"), QStringLiteral("C"), QStringLiteral("6.2.2.1.3.03.00"), QStringLiteral("133")},
        {QStringLiteral("611104"), QStringLiteral("Crédito Empenhado Pago"), QStringLiteral("C"), QStringLiteral("6.2.2.1.3.04.00"), QStringLiteral("134")},
    };
    return accounts;
}

const QList<CatalogExpense> &catalogExpenses()
{
    static const QList<CatalogExpense> expenses = {
        {QStringLiteral("3.1.90.11.00"), QStringLiteral("Vencimentos e Vantagens Fixas - Pessoal Civil")},
        {QStringLiteral("3.1.90.13.00"), QStringLiteral("Obrigações Patronais")},
        {QStringLiteral("3.3.50.43.00"), QStringLiteral("Subvenções Sociais")},
        {QStringLiteral("3.3.90.14.00"), QStringLiteral("Diárias - Pessoal Civil")},
        {QStringLiteral("3.3.90.30.00"), QStringLiteral("Material de Consumo")},
        {QStringLiteral("3.3.90.33.00"), QStringLiteral("Passagens e Despesas com Locomoção")},
        {QStringLiteral("3.3.90.36.00"), QStringLiteral("Outros Serviços de Terceiros - Pessoa Física")},
        {QStringLiteral("3.3.90.39.00"), QStringLiteral("Outros Serviços de Terceiros - Pessoa Jurídica")},
        {QStringLiteral("3.3.90.40.00"), QStringLiteral("Serviços de Tecnologia da Informação e Comunicação")},
        {QStringLiteral("3.3.90.46.00"), QStringLiteral("Auxílio-Alimentação"), false},
        {QStringLiteral("3.3.90.93.00"), QStringLiteral("Indenizações e Restituições")},
        {QStringLiteral("4.4.90.51.00"), QStringLiteral("Obras e Instalações")},
        {QStringLiteral("4.4.90.52.00"), QStringLiteral("Equipamentos e Material Permanente")},
        {QStringLiteral("4.6.90.71.00"), QStringLiteral("Principal da Dívida Contratual Resgatado")},
    };
    return expenses;
}

const QList<CatalogRevenue> &catalogRevenues()
{
    static const QList<CatalogRevenue> revenues = {
        {QStringLiteral("1112020000000"), QStringLiteral("Imposto Predial e Territorial Urbano - IPTU"), QStringLiteral("11120200")},
        {QStringLiteral("1112043000000"), QStringLiteral("IRRF sobre Rendimentos do Trabalho"), QStringLiteral("11120430")},
        {QStringLiteral("1112080000000"), QStringLiteral("Imposto sobre Transmissão de Bens Imóveis - ITBI"), QStringLiteral("11120800")},
        {QStringLiteral("1113050000000"), QStringLiteral("Imposto sobre Serviços de Qualquer Natureza - ISS"), QStringLiteral("11130500")},
        {QStringLiteral("1240000000000"), QStringLiteral("Contribuição de Iluminação Pública - CIP"), {}},
        {QStringLiteral("1325010000000"), QStringLiteral("Remuneração de Depósitos Bancários"), QStringLiteral("13250100")},
        {QStringLiteral("1721010200000"), QStringLiteral("Cota-Parte do Fundo de Participação dos Municípios"), QStringLiteral("17210102")},
        {QStringLiteral("1721010500000"), QStringLiteral("Cota-Parte do Imposto Territorial Rural - ITR"), {}},
        {QStringLiteral("1721330000000"), QStringLiteral("Transferências do SUS - Atenção Básica"), QStringLiteral("17213300")},
        {QStringLiteral("1721350000000"), QStringLiteral("Transferências do Salário-Educação"), QStringLiteral("17213500")},
        {QStringLiteral("1721990000000"), QStringLiteral("Convênio Federal - Transporte Escolar (PNATE)"), QStringLiteral("17219900")},
        {QStringLiteral("1722010100000"), QStringLiteral("Cota-Parte do ICMS"), QStringLiteral("17220101")},
        {QStringLiteral("1722010200000"), QStringLiteral("Cota-Parte do IPVA"), QStringLiteral("17220199"), false},
        {QStringLiteral("1724010000000"), QStringLiteral("Transferências do FUNDEB"), QStringLiteral("17240100")},
        {QStringLiteral("2422010000000"), QStringLiteral("Convênio Estadual - Pavimentação de Vias Urbanas"), QStringLiteral("24220100")},
        {QStringLiteral("9172101020000"), QStringLiteral("Dedução do FPM para Formação do FUNDEB"), QStringLiteral("91721010")},
        {QStringLiteral("9172201010000"), QStringLiteral("Dedução do ICMS para Formação do FUNDEB"), QStringLiteral("91722010")},
    };
    return revenues;
}

const QList<CatalogSource> &catalogSources()
{
    static const QList<CatalogSource> sources = {
        {QStringLiteral("0001"), QStringLiteral("Recursos Ordinários"), QStringLiteral("01"), QStringLiteral("100")},
        {QStringLiteral("0002"), QStringLiteral("Receita de Impostos - Educação (MDE)"), QStringLiteral("03"), QStringLiteral("101")},
        {QStringLiteral("0003"), QStringLiteral("Receita de Impostos - Saúde (ASPS)"), QStringLiteral("03"), QStringLiteral("102")},
        {QStringLiteral("0004"), QStringLiteral("FUNDEB - Remuneração dos Profissionais da Educação"), QStringLiteral("03"), QStringLiteral("118")},
        {QStringLiteral("0005"), QStringLiteral("FUNDEB - Outras Despesas da Educação Básica"), QStringLiteral("03"), QStringLiteral("119")},
        {QStringLiteral("0006"), QStringLiteral("Transferências do SUS"), QStringLiteral("03"), QStringLiteral("114")},
        {QStringLiteral("0007"), QStringLiteral("Salário-Educação"), QStringLiteral("03"), QStringLiteral("122")},
        {QStringLiteral("0008"), QStringLiteral("Convênios com o Estado"), QStringLiteral("05"), QStringLiteral("124"), false},
        {QStringLiteral("0009"), QStringLiteral("Convênios com a União"), QStringLiteral("02"), QStringLiteral("123")},
        {QStringLiteral("0010"), QStringLiteral("Contribuição de Iluminação Pública"), QStringLiteral("03"), {}},
        {QStringLiteral("0011"), QStringLiteral("Royalties do Petróleo"), QStringLiteral("03"), {}},
    };
    return sources;
}

const QList<std::pair<QString, QString>> &courtExpenseGroups()
{
    static const QList<std::pair<QString, QString>> groups = {
        {QStringLiteral("31900000"), QStringLiteral("Pessoal e Encargos Sociais - Aplicações Diretas")},
        {QStringLiteral("33500000"), QStringLiteral("Transferências a Instituições Privadas sem Fins Lucrativos")},
        {QStringLiteral("33900000"), QStringLiteral("Outras Despesas Correntes - Aplicações Diretas")},
        {QStringLiteral("44900000"), QStringLiteral("Investimentos - Aplicações Diretas")},
        {QStringLiteral("46900000"), QStringLiteral("Amortização da Dívida - Aplicações Diretas")},
    };
    return groups;
}

const QList<std::pair<QString, QString>> &courtRevenueGroups()
{
    static const QList<std::pair<QString, QString>> groups = {
        {QStringLiteral("11120000"), QStringLiteral("Impostos sobre o Patrimônio e a Renda")},
        {QStringLiteral("11130000"), QStringLiteral("Impostos sobre a Produção e a Circulação")},
        {QStringLiteral("17210000"), QStringLiteral("Transferências da União")},
        {QStringLiteral("17220000"), QStringLiteral("Transferências dos Estados")},
        {QStringLiteral("91700000"), QStringLiteral("Deduções de Transferências Correntes")},
    };
    return groups;
}
