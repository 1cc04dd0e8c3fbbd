#include "generation/error_log.h"

#include "relationships/data_packet.h"

namespace {

QString cut(const QString &text, int width)
{
    return text.left(width);
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Texts are compared as the fixed-width fields store them: cut to the width,
// trailing blanks not significant.
QString keyOf(const QString &tipo, const QString &id)
{
    return withoutTrailingBlanks(cut(tipo, ErrorLog::kTipoWidth)).toUpper() + QChar(0)
        + withoutTrailingBlanks(cut(id, ErrorLog::kIdWidth)).toUpper();
}

} // namespace

bool ErrorLog::ESCREVE_ERRO(int seq, const QString &tipo, const QString &solucao, const QString &erro,
                            const QString &id, const LogTarget &target)
{
    const QString key = keyOf(tipo, id);
    if (m_keys.contains(key))
        return false;
    m_keys.insert(key);
    m_rows.append({seq, ErrorLogRow::kErro, cut(tipo, kTipoWidth), cut(id, kIdWidth), cut(erro, kErroWidth),
                   solucao, target});
    return true;
}

void ErrorLog::clear()
{
    m_rows.clear();
    m_keys.clear();
}

void ErrorLog::save(const QString &path) const
{
    const auto fixedText = [](const QString &name, int width) {
        return DataPacketField{name, DataPacketFieldType::String, width, 0, QStringLiteral("FixedChar"), false};
    };
    DataPacket packet;
    packet.fields = {
        {QStringLiteral("SEQ"), DataPacketFieldType::Int32, 0, 0, {}, false},
        fixedText(QStringLiteral("STATUS"), 1),
        fixedText(QStringLiteral("TIPO"), kTipoWidth),
        fixedText(QStringLiteral("ID"), kIdWidth),
        fixedText(QStringLiteral("ERRO"), kErroWidth),
        {QStringLiteral("SOLUCAO"), DataPacketFieldType::Blob, 0, 0, QStringLiteral("Text"), false},
    };
    for (const ErrorLogRow &row : m_rows)
        packet.rows.append({qint64(row.seq), row.status, row.tipo, row.id, row.erro, row.solucao});
    // Saved at the start and at the end of every run; the rename alone keeps
    // a crash from leaving half a log.
    packet.save(path, DataPacket::Durability::NotSynced);
}
