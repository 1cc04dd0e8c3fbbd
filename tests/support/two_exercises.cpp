/*
 * Builds a two-year installation for tests: a 2024 installation whose folder also gets the 2023
 * database in ARQ2023 and the court tables under TABDEF. Each exercise is its own
 * TestInstallation, with its own temporary folder and connection, and rows go in through exec().
 * The court tables are written as DataPacket files. finish() must come after all filling: it
 * closes both connections and copies the 2023 database from its own folder into the 2024 folder,
 * where earlierDatabasePath() points.
 */
#include "two_exercises.h"

#include "relationships/data_packet.h"

#include <QDir>
#include <QFile>

namespace {

// Writes one table as a DataPacket at `path`: every field gets width 60 and every value is stored
// as a string, taken in the order of `fieldNames`.
void writeTable(const QString &path, const QStringList &fieldNames, const QList<QStringList> &rows)
{
    DataPacket packet;
    for (const QString &name : fieldNames) {
        DataPacketField field;
        field.name = name;
        field.width = 60;
        packet.fields.append(field);
    }
    for (const QStringList &row : rows) {
        QVariantList values;
        for (const QString &value : row)
            values << value;
        packet.rows.append(values);
    }
    packet.save(path);
}

} // namespace

TwoExercises::TwoExercises() = default;

QString TwoExercises::earlierDatabasePath() const
{
    // This path is inside the 2024 installation's folder, not the earlier TestInstallation's own
    // folder; a file exists there only after finish().
    return folder() + QStringLiteral("ARQ2023/KEBO2023.FDB");
}

void TwoExercises::writeCourtTables(const QStringList &fontes, const QStringList &receitas,
                                    const QList<QStringList> &contas)
{
    const QString tabdef = folder() + QStringLiteral("TABDEF/");
    QList<QStringList> fonteRows;
    for (const QString &codigo : fontes)
        fonteRows.append({codigo, QStringLiteral("Fonte %1").arg(codigo)});
    writeTable(tabdef + QStringLiteral("FONTE_RECURSO_RJ.XML"), {"CODIGO", "DESCRICAO"}, fonteRows);
    QList<QStringList> receitaRows;
    for (const QString &codigo : receitas)
        receitaRows.append({QStringLiteral("2008"), codigo, QStringLiteral("Receita %1").arg(codigo), QStringLiteral("1")});
    writeTable(tabdef + QStringLiteral("ESP_RECEITA_RJ.XML"), {"ANO", "CODIGO", "DESCRICAO", "TIPO"}, receitaRows);
    QList<QStringList> contaRows;
    for (const QStringList &conta : contas)
        contaRows.append({conta[0], QStringLiteral("Conta %1").arg(conta[0]), QStringLiteral("S"), conta[1]});
    writeTable(tabdef + QStringLiteral("PLANO_CONTAS_RJ.XML"), {"CONTA", "DESCRICAO", "TIPO", "SEQ"}, contaRows);
}

void TwoExercises::fillStandardCase()
{
    TestInstallation &now = m_current;
    now.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município', '2024')"));
    now.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura')"));
    // Only company 2 has a CODAUDESP in 2024 (5000). In 2023 companies 1 and 2 have 4217 and 4218,
    // and company 3 has none in either year.
    now.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Fundo de Saúde', 5000)"));
    now.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'Câmara')"));
    // A null second item binds a null FONCODIGOTCE, so in 2024 only source 0002 has a court code
    // (101). Source 0004 has no 2023 row.
    const char *sources[][2] = {{"0001", nullptr}, {"0002", "101"}, {"0003", nullptr}, {"0004", nullptr}};
    for (const auto &source : sources)
        now.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) VALUES (?, 'Fonte', 'V', ?)"),
                 {QString::fromLatin1(source[0]), source[1] ? QVariant(QString::fromLatin1(source[1])) : QVariant()});
    now.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (1, 1, '1112010000000', 'N')"));
    now.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (2, 1, '1113000000000', 'N')"));
    now.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (3, 2, '1112010000000', 'N')"));
    // Sheet 4 is the only one with EXTRA 'S', and no 2024 sheet sets BALCO_TCE.
    now.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (4, 1, '1112010000000', 'S')"));
    now.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA) VALUES ('111102', 1)"));
    now.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, CODIGO_TCE, SEQ_TCE) VALUES ('111103', 1, '1.1.1', '5')"));
    now.exec(QStringLiteral("INSERT INTO CONPLA (BALCO) VALUES ('111100')"));

    TestInstallation &before = m_earlier;
    before.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município', '2023')"));
    before.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'Prefeitura', 4217)"));
    before.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Fundo de Saúde', 4218)"));
    before.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'Câmara')"));
    // Of these 2023 codes, 100 and 102 appear in the court table written below; 999 does not.
    const char *earlierSources[][2] = {{"0001", "100"}, {"0002", "102"}, {"0003", "999"}};
    for (const auto &source : earlierSources)
        before.exec(QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, TIPO, FONCODIGOTCE) VALUES (?, 'Fonte', 'V', ?)"),
                    {QString::fromLatin1(source[0]), QString::fromLatin1(source[1])});
    // Sheet numbers differ between the exercises; 1113 has two values.
    before.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (10, 1, '1112010000000', 'N', '11120100')"));
    before.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (11, 1, '1113000000000', 'N', '11130000')"));
    before.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (12, 1, '1113000000000', 'N', '11130001')"));
    before.exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (13, 2, '1112010000000', 'N', '11120100')"));
    before.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, CODIGO_TCE, SEQ_TCE) VALUES ('111102', 1, '1.1.1.2', '7')"));
    before.exec(QStringLiteral("INSERT INTO CONPLA_KEBO (BALCO, EMPRESA, CODIGO_TCE, SEQ_TCE) VALUES ('111103', 1, '1.1.1', '5')"));
    before.exec(QStringLiteral("INSERT INTO CONPLA (BALCO, CODIGO_TCE, SEQ_TCE) VALUES ('111100', '1.1.1.0', '2')"));

    // Lists sources 100, 101 and 102, both 1113 revenue codes and all three chart codes, so every
    // court reference in either year except source 999 names an existing entry.
    writeCourtTables({QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102")},
                     {QStringLiteral("11120100"), QStringLiteral("11130000"), QStringLiteral("11130001")},
                     {{QStringLiteral("1.1.1"), QStringLiteral("5")}, {QStringLiteral("1.1.1.2"), QStringLiteral("8")},
                      {QStringLiteral("1.1.1.0"), QStringLiteral("3")}});
}

void TwoExercises::finish()
{
    // Both connections close first because the embedded engine gives a database file to one
    // process at a time.
    m_earlier.closeDatabase();
    m_current.closeDatabase();
    QDir(folder()).mkpath(QStringLiteral("ARQ2023"));
    // QFile::copy does not overwrite an existing file, so one left by an earlier finish() is
    // removed first. A failed copy ends the run through qFatal.
    QFile::remove(earlierDatabasePath());
    if (!QFile::copy(m_earlier.databasePath(), earlierDatabasePath()))
        qFatal("could not put the earlier exercise in place");
    // Gives the copy owner read and write permission, whatever permissions the source file
    // carried.
    QFile(earlierDatabasePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}
