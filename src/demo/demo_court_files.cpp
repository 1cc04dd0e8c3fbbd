#include "demo/demo_court_files.h"

#include "common/sigfis_error.h"
#include "demo/demo_catalog.h"
#include "format/windows1252.h"
#include "relationships/data_packet.h"

#include <QDir>
#include <QSaveFile>

namespace {

DataPacketField text(const QString &name, int width)
{
    DataPacketField field;
    field.name = name;
    field.type = DataPacketFieldType::String;
    field.width = width;
    return field;
}

QString digits(const QString &code)
{
    QString result;
    for (const QChar ch : code)
        if (ch.isDigit())
            result += ch;
    return result;
}

void writeText(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw SigfisError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(path)));
}

// RTF escapes every non-ASCII character as its Windows-1252 code.
QByteArray rtf(const QString &title, const QStringList &paragraphs)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24\r\n";
    const auto escape = [](const QString &s) {
        QByteArray bytes;
        for (const char ch : toWindows1252(s)) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte >= 0x80)
                bytes += QByteArray("\\'") + QByteArray::number(byte, 16);
            else if (ch == '\\' || ch == '{' || ch == '}')
                bytes += QByteArray("\\") + ch;
            else
                bytes += ch;
        }
        return bytes;
    };
    out += "\\qc\\b " + escape(title) + "\\b0\\par\\par\r\n\\ql ";
    for (const QString &paragraph : paragraphs)
        out += escape(paragraph) + "\\par\r\n";
    out += "}\r\n";
    return out;
}

} // namespace

void writeDemoCourtTables(const QString &tabdefFolder, int year)
{
    const QString ano = QString::number(year);

    DataPacket sources;
    sources.fields = {text(QStringLiteral("CODIGO"), 4), text(QStringLiteral("DESCRICAO"), 80)};
    for (const CatalogSource &s : catalogSources())
        if (!s.tce.isEmpty() && s.inCourtTable)
            sources.rows.append({s.tce, s.descricao.toUpper().left(80)});
    sources.rows.append({QStringLiteral("199"), QStringLiteral("OUTRAS FONTES VINCULADAS")});
    sources.save(tabdefFolder + QStringLiteral("FONTE_RECURSO_RJ.XML"));

    DataPacket expenses;
    expenses.fields = {text(QStringLiteral("ANO"), 4), text(QStringLiteral("CODIGO"), 8), text(QStringLiteral("DESCRICAO"), 120),
                       text(QStringLiteral("TIPO"), 1)};
    for (const auto &[codigo, descricao] : courtExpenseGroups())
        expenses.rows.append({ano, codigo, descricao, QStringLiteral("0")});
    for (const CatalogExpense &e : catalogExpenses())
        if (e.inCourtTable)
            expenses.rows.append({ano, digits(e.catec).left(8), e.nome, QStringLiteral("1")});
    expenses.save(tabdefFolder + QStringLiteral("ESP_DESPESA_RJ.XML"));

    // The court's revenue items are those of its 2008 table version, the
    // only one the consultation lists.
    const QString revenueTableYear = QStringLiteral("2008");
    DataPacket revenues;
    revenues.fields = {text(QStringLiteral("ANO"), 4), text(QStringLiteral("CODIGO"), 8), text(QStringLiteral("DESCRICAO"), 120),
                       text(QStringLiteral("TIPO"), 1)};
    for (const auto &[codigo, descricao] : courtRevenueGroups())
        revenues.rows.append({revenueTableYear, codigo, descricao, QStringLiteral("0")});
    for (const CatalogRevenue &r : catalogRevenues())
        if (r.inCourtTable)
            revenues.rows.append({revenueTableYear, r.codre.left(8), r.nomre, QStringLiteral("1")});
    revenues.save(tabdefFolder + QStringLiteral("ESP_RECEITA_RJ.XML"));

    DataPacket chart;
    chart.fields = {text(QStringLiteral("CONTA"), 20), text(QStringLiteral("DESCRICAO"), 100), text(QStringLiteral("TIPO"), 1),
                    text(QStringLiteral("SEQ"), 10)};
    for (const CatalogAccount &a : catalogAccounts())
        if (!a.codigoTce.isEmpty() && a.inCourtChart)
            chart.rows.append({a.codigoTce, a.titco.toUpper(), a.balco.endsWith(QLatin1String("00")) ? QStringLiteral("N") : QStringLiteral("S"), a.seqTce});
    chart.rows.append({QStringLiteral("1.1.3.1.1.01.00"), QStringLiteral("ADIANTAMENTOS CONCEDIDOS A PESSOAL"), QStringLiteral("S"), QStringLiteral("25")});
    chart.save(tabdefFolder + QStringLiteral("PLANO_CONTAS_RJ.XML"));
}

void writeDemoTemplates(const QString &templateFolder)
{
    const QList<std::pair<QString, QString>> templates = {
        {QStringLiteral("01"), QStringLiteral("Relação dos Responsáveis")},
        {QStringLiteral("07"), QStringLiteral("Termo de Verificação dos Valores Existentes na Tesouraria")},
        {QStringLiteral("08"), QStringLiteral("Relatório do Responsável pelo Setor Contábil")},
        {QStringLiteral("09"), QStringLiteral("Termo de Transferência de Responsabilidade")},
        {QStringLiteral("10"), QStringLiteral("Termo de Entrega de Bens e Valores")},
        {QStringLiteral("13"), QStringLiteral("Termo de Conferência Anual")},
        {QStringLiteral("14"), QStringLiteral("Pronunciamento do Dirigente")},
        {QStringLiteral("15"), QStringLiteral("Declaração do Responsável pelo Setor Contábil")},
        {QStringLiteral("16"), QStringLiteral("Termo de Transferência de Responsabilidade")},
        {QStringLiteral("19"), QStringLiteral("Termo de Entrega de Bens e Valores")},
        {QStringLiteral("22"), QStringLiteral("Bens em Almoxarifado - Termo de Verificação")},
        {QStringLiteral("23"), QStringLiteral("Bens em Almoxarifado - Pronunciamento do Dirigente")},
        {QStringLiteral("24"), QStringLiteral("Bens em Almoxarifado - Declaração do Responsável pelo Setor Contábil")},
        {QStringLiteral("25"), QStringLiteral("Bens em Almoxarifado - Termo de Transferência de Responsabilidade")},
        {QStringLiteral("26"), QStringLiteral("Bens em Almoxarifado - Termo de Entrega de Bens e Valores")},
    };
    for (const auto &[number, title] : templates)
        writeText(templateFolder + QStringLiteral("Modelo.%1.doc").arg(number),
                  rtf(QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo %1").arg(number.toInt()),
                      {title, QStringLiteral("Município de Santo Antônio de Pádua - preencha os campos e assine.")}));
}

void writeDemoWriteOffJustification(const QString &yearFolder)
{
    writeText(yearFolder + QStringLiteral("TCERJMODELO17.txt"),
              toWindows1252(QStringLiteral("o laudo da comissão de inventário, que atestou o desgaste e a obsolescência\r\n"
                                           "dos bens relacionados, sem condições de recuperação econômica.\r\n")));
}
