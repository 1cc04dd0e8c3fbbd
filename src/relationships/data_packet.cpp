#include "relationships/data_packet.h"

#include "common/sigfis_error.h"
#include "format/windows1252.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTime>
#include <QXmlStreamReader>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

namespace {

using Type = DataPacketFieldType;

struct TypeName
{
    Type type;
    QLatin1StringView name;
};

constexpr TypeName kTypeNames[] = {
    {Type::String, QLatin1StringView("string")},
    {Type::WideString, QLatin1StringView("string.uni")},
    {Type::Int8, QLatin1StringView("i1")},
    {Type::Int16, QLatin1StringView("i2")},
    {Type::Int32, QLatin1StringView("i4")},
    {Type::Int64, QLatin1StringView("i8")},
    {Type::UInt8, QLatin1StringView("ui1")},
    {Type::UInt16, QLatin1StringView("ui2")},
    {Type::UInt32, QLatin1StringView("ui4")},
    {Type::Float, QLatin1StringView("r8")},
    {Type::Bcd, QLatin1StringView("fixed")},
    {Type::FmtBcd, QLatin1StringView("fixedFMT")},
    {Type::Date, QLatin1StringView("date")},
    {Type::Time, QLatin1StringView("time")},
    {Type::DateTime, QLatin1StringView("dateTime")},
    {Type::SqlDateTime, QLatin1StringView("SQLdateTime")},
    {Type::Boolean, QLatin1StringView("boolean")},
    {Type::Blob, QLatin1StringView("bin.hex")},
};

QLatin1StringView typeName(Type type)
{
    for (const TypeName &t : kTypeNames)
        if (t.type == type)
            return t.name;
    return {};
}

std::optional<Type> typeFromName(QStringView name)
{
    for (const TypeName &t : kTypeNames)
        if (t.name == name)
            return t.type;
    return std::nullopt;
}

constexpr int kRowInserted = 4;
constexpr int kRowDeleted = 2;
constexpr int kRowModified = 8;

const QString kDateForm = QStringLiteral("yyyyMMdd");
const QString kTimeForm = QStringLiteral("hh:mm:sszzz");
const QString kDateTimeForm = QStringLiteral("yyyyMMdd'T'hh:mm:sszzz");

// Offset of the first byte that breaks UTF-8 (overlong forms and surrogates
// included), or -1; `multiByte` tells whether any non-ASCII sequence was seen.
qsizetype invalidUtf8Offset(const QByteArray &bytes, qsizetype from, bool &multiByte)
{
    multiByte = false;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = from;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2; cp = lead & 0x1F; min = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3; cp = lead & 0x0F; min = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4; cp = lead & 0x07; min = 0x10000;
        } else {
            return i;
        }
        if (i + length > size)
            return i;
        for (int k = 1; k < length; ++k) {
            if ((data[i + k] & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (data[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        multiByte = true;
        i += length;
    }
    return -1;
}

[[noreturn]] void fail(const QString &source, qint64 line, const QString &reason)
{
    throw SigfisError(QStringLiteral("Arquivo XML inválido: %1, linha %2: %3").arg(source).arg(line).arg(reason));
}

qint64 lineOfOffset(const QByteArray &bytes, qsizetype offset)
{
    return bytes.left(offset).count('\n') + 1;
}

QString decodePacketText(const QByteArray &bytes, const QString &source)
{
    static const QByteArray utf8Bom("\xEF\xBB\xBF");
    const bool hasBom = bytes.startsWith(utf8Bom);
    const qsizetype start = hasBom ? utf8Bom.size() : 0;

    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*?\sencoding\s*=\s*["']([^"']*)["'])"));
    const QByteArray head = bytes.mid(start, 200);
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(head));
    const QString declared = match.hasMatch() ? match.captured(1).toLower() : QString();

    bool multiByte = false;
    const qsizetype invalid = invalidUtf8Offset(bytes, start, multiByte);
    const bool utf8 = hasBom || declared == u"utf-8" || declared == u"utf8"
                      || (declared.isEmpty() && invalid < 0 && multiByte);
    if (utf8) {
        if (invalid >= 0)
            fail(source, lineOfOffset(bytes, invalid), QStringLiteral("conteúdo não é UTF-8 válido"));
        return QString::fromUtf8(bytes.constData() + start, bytes.size() - start);
    }
    if (declared.isEmpty() || declared == u"windows-1252" || declared == u"cp1252")
        return fromWindows1252(bytes.mid(start));
    if (declared == u"iso-8859-1" || declared == u"latin1")
        return QString::fromLatin1(bytes.mid(start));
    fail(source, 1, QStringLiteral("codificação não suportada: %1").arg(match.captured(1)));
}

bool isMemoSubtype(const QString &subtype)
{
    return subtype == u"Text" || subtype == u"WideText" || subtype == u"Formatted" || subtype == u"HMemo";
}

bool integerRange(Type type, qint64 &min, qint64 &max)
{
    switch (type) {
    case Type::Int8: min = -128; max = 127; return true;
    case Type::Int16: min = -32768; max = 32767; return true;
    case Type::Int32: min = std::numeric_limits<qint32>::min(); max = std::numeric_limits<qint32>::max(); return true;
    case Type::Int64: min = std::numeric_limits<qint64>::min(); max = std::numeric_limits<qint64>::max(); return true;
    case Type::UInt8: min = 0; max = 255; return true;
    case Type::UInt16: min = 0; max = 65535; return true;
    case Type::UInt32: min = 0; max = std::numeric_limits<quint32>::max(); return true;
    default: return false;
    }
}

QDateTime parseDateTime(const QString &text)
{
    static const QString forms[] = {
        kDateTimeForm,
        QStringLiteral("yyyyMMdd'T'hh:mm:ss"),
        QStringLiteral("yyyy-MM-dd'T'hh:mm:ss.zzz"),
        QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"),
        QStringLiteral("yyyy-MM-dd hh:mm:ss"),
    };
    for (const QString &form : forms) {
        const QDateTime value = QDateTime::fromString(text, form);
        if (value.isValid())
            return value;
    }
    for (const QString &form : {kDateForm, QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(text, form);
        if (date.isValid())
            return date.startOfDay();
    }
    return {};
}

// The row value of `text` for `field`; an invalid QVariant when it does not parse.
QVariant parseValue(const DataPacketField &field, const QString &text)
{
    qint64 min = 0;
    qint64 max = 0;
    if (integerRange(field.type, min, max)) {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        return ok && value >= min && value <= max ? QVariant(value) : QVariant();
    }
    switch (field.type) {
    case Type::String:
    case Type::WideString:
        return QVariant(text);
    case Type::Float:
    case Type::Bcd:
    case Type::FmtBcd: {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value) ? QVariant(value) : QVariant();
    }
    case Type::Date: {
        QDate value = QDate::fromString(text, kDateForm);
        if (!value.isValid())
            value = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        return value.isValid() ? QVariant(value) : QVariant();
    }
    case Type::Time: {
        QTime value = QTime::fromString(text, kTimeForm);
        if (!value.isValid())
            value = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
        return value.isValid() ? QVariant(value) : QVariant();
    }
    case Type::DateTime:
    case Type::SqlDateTime: {
        const QDateTime value = parseDateTime(text);
        return value.isValid() ? QVariant(value) : QVariant();
    }
    case Type::Boolean:
        if (text.compare(u"TRUE", Qt::CaseInsensitive) == 0)
            return QVariant(true);
        if (text.compare(u"FALSE", Qt::CaseInsensitive) == 0)
            return QVariant(false);
        return {};
    case Type::Blob: {
        if (field.isMemo())
            return QVariant(text);
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? QVariant(*decoded) : QVariant();
    }
    default:
        return {};
    }
}

struct RawRow
{
    QVariantList values;
    int state = 0;
    qint64 line = 0;
};

class PacketReader
{
public:
    PacketReader(const QString &text, const QString &source) : m_xml(text), m_source(source) {}

    DataPacket read()
    {
        if (!m_xml.readNextStartElement())
            xmlFail();
        if (m_xml.name() != u"DATAPACKET")
            fail(m_source, m_xml.lineNumber(), QStringLiteral("elemento DATAPACKET ausente"));
        bool hasMetadata = false;
        bool hasRows = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"METADATA") {
                readMetadata();
                hasMetadata = true;
            } else if (m_xml.name() == u"ROWDATA") {
                if (!hasMetadata)
                    fail(m_source, m_xml.lineNumber(), QStringLiteral("ROWDATA antes de METADATA"));
                readRows();
                hasRows = true;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        // Reading to the end catches anything broken after the packet.
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError())
            xmlFail();
        if (!hasMetadata)
            fail(m_source, m_xml.lineNumber(), QStringLiteral("seção METADATA/FIELDS ausente"));
        if (!hasRows)
            fail(m_source, m_xml.lineNumber(), QStringLiteral("seção ROWDATA ausente"));
        applyChangeLog();
        return std::move(m_packet);
    }

private:
    [[noreturn]] void xmlFail()
    {
        QString reason;
        switch (m_xml.error()) {
        case QXmlStreamReader::PrematureEndOfDocumentError:
            reason = QStringLiteral("fim inesperado do arquivo (arquivo incompleto)");
            break;
        case QXmlStreamReader::NoError:
            reason = QStringLiteral("arquivo vazio");
            break;
        default:
            reason = QStringLiteral("XML mal formado");
            break;
        }
        fail(m_source, m_xml.lineNumber(), reason);
    }

    void readMetadata()
    {
        bool hasFields = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"FIELDS") {
                readFields();
                hasFields = true;
            } else if (m_xml.name() == u"PARAMS") {
                for (const QXmlStreamAttribute &a : m_xml.attributes())
                    m_packet.params.append({a.name().toString(), a.value().toString()});
                m_xml.skipCurrentElement();
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (m_xml.hasError())
            xmlFail();
        if (!hasFields)
            fail(m_source, m_xml.lineNumber(), QStringLiteral("seção METADATA/FIELDS ausente"));
    }

    void readFields()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"FIELD") {
                m_xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes a = m_xml.attributes();
            const qint64 line = m_xml.lineNumber();
            DataPacketField field;
            field.name = a.value(QLatin1StringView("attrname")).toString();
            if (field.name.isEmpty())
                fail(m_source, line, QStringLiteral("campo sem attrname"));
            if (m_index.contains(field.name))
                fail(m_source, line, QStringLiteral("campo %1 declarado duas vezes").arg(field.name));
            const QString typeText = a.value(QLatin1StringView("fieldtype")).toString();
            const auto type = typeFromName(typeText);
            if (!type)
                fail(m_source, line, QStringLiteral("tipo de campo não suportado: %1 (%2)").arg(typeText, field.name));
            field.type = *type;
            field.width = readNumber(a, QLatin1StringView("WIDTH"), line);
            field.decimals = readNumber(a, QLatin1StringView("DECIMALS"), line);
            field.subtype = a.value(QLatin1StringView("SUBTYPE")).toString();
            field.required = a.value(QLatin1StringView("required")).compare(u"true", Qt::CaseInsensitive) == 0;
            m_index.insert(field.name, int(m_packet.fields.size()));
            m_packet.fields.append(field);
            m_xml.skipCurrentElement();
        }
        if (m_xml.hasError())
            xmlFail();
    }

    int readNumber(const QXmlStreamAttributes &a, QLatin1StringView name, qint64 line)
    {
        if (!a.hasAttribute(name))
            return 0;
        bool ok = false;
        const int value = a.value(name).toInt(&ok);
        if (!ok || value < 0)
            fail(m_source, line, QStringLiteral("%1 inválido: \"%2\"").arg(name, a.value(name)));
        return value;
    }

    void readRows()
    {
        const qsizetype count = m_packet.fields.size();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"ROW") {
                m_xml.skipCurrentElement();
                continue;
            }
            RawRow row;
            row.line = m_xml.lineNumber();
            row.values.resize(count);
            for (const QXmlStreamAttribute &a : m_xml.attributes()) {
                if (a.name() == u"RowState") {
                    bool ok = false;
                    row.state = a.value().toInt(&ok);
                    if (!ok)
                        fail(m_source, row.line, QStringLiteral("RowState inválido: \"%1\"").arg(a.value()));
                    continue;
                }
                const int index = m_index.value(a.name().toString(), -1);
                if (index < 0)
                    continue;
                const DataPacketField &field = m_packet.fields.at(index);
                const QString text = a.value().toString();
                QVariant value = parseValue(field, text);
                if (!value.isValid())
                    fail(m_source, row.line,
                         QStringLiteral("valor inválido para o campo %1 (%2): \"%3\"")
                             .arg(field.name, typeName(field.type), text));
                row.values[index] = std::move(value);
            }
            m_rawRows.append(std::move(row));
            m_xml.skipCurrentElement();
        }
        if (m_xml.hasError())
            xmlFail();
    }

    // CHANGE_LOG holds triplets: row number, number of the row it changes
    // (0 for none), change flags; row numbers count from 1 in file order.
    void applyChangeLog()
    {
        QHash<int, int> originalOf;
        for (qsizetype i = 0; i < m_packet.params.size(); ++i) {
            if (m_packet.params.at(i).first != u"CHANGE_LOG")
                continue;
            const QStringList numbers = m_packet.params.at(i).second.split(u' ', Qt::SkipEmptyParts);
            for (qsizetype k = 0; k + 2 < numbers.size(); k += 3)
                originalOf.insert(numbers.at(k).toInt(), numbers.at(k + 1).toInt());
            m_packet.params.removeAt(i--);
        }

        QList<int> slotOfRow(m_rawRows.size() + 1, -1); // row number -> index in `current`
        QList<RawRow *> current;
        QList<bool> deleted;
        for (qsizetype i = 0; i < m_rawRows.size(); ++i) {
            RawRow &row = m_rawRows[i];
            const int number = int(i) + 1;
            const int original = originalOf.value(number, 0);
            const int originalSlot = original > 0 && original < number ? slotOfRow.at(original) : -1;
            if ((row.state & kRowModified) && !(row.state & kRowInserted)) {
                // Without a log entry a change follows the row it changes.
                const int target = originalSlot >= 0 ? originalSlot : int(current.size()) - 1;
                if (target >= 0) {
                    RawRow &base = *current[target];
                    for (qsizetype f = 0; f < row.values.size(); ++f)
                        if (row.values.at(f).isValid())
                            base.values[f] = row.values.at(f);
                    slotOfRow[number] = target;
                    if (row.state & kRowDeleted)
                        deleted[target] = true;
                    continue;
                }
            }
            if ((row.state & kRowDeleted) && originalSlot >= 0)
                deleted[originalSlot] = true;
            slotOfRow[number] = int(current.size());
            current.append(&row);
            deleted.append((row.state & kRowDeleted) != 0);
        }
        for (qsizetype i = 0; i < current.size(); ++i)
            if (!deleted.at(i))
                m_packet.rows.append(std::move(current[i]->values));
    }

    QXmlStreamReader m_xml;
    QString m_source;
    DataPacket m_packet;
    QHash<QString, int> m_index;
    QList<RawRow> m_rawRows;
};

// Characters XML 1.0 cannot carry at all (other C0 controls, U+FFFE/U+FFFF,
// unpaired surrogates) are left out: the loader would reject the file.
void appendEscaped(QString &out, const QString &text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        const char16_t u = ch.unicode();
        switch (u) {
        case u'&': out += u"&amp;"; continue;
        case u'<': out += u"&lt;"; continue;
        case u'>': out += u"&gt;"; continue;
        case u'"': out += u"&quot;"; continue;
        case u'\t': out += u"&#009;"; continue;
        case u'\n': out += u"&#010;"; continue;
        case u'\r': out += u"&#013;"; continue;
        default: break;
        }
        if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
            continue;
        if (ch.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            out += ch;
            out += text.at(++i);
            continue;
        }
        if (ch.isSurrogate())
            continue;
        out += ch;
    }
}

// Field and parameter names become attribute names of ROW and PARAMS.
void checkAttributeName(const QString &name)
{
    static const QRegularExpression xmlName(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_.\-]*$)"));
    if (!xmlName.match(name).hasMatch())
        throw SigfisError(QStringLiteral("Nome inválido para o pacote de dados XML: \"%1\"").arg(name));
}

QString formatDouble(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// A text value; an empty QString (null or not) is an empty text, not a
// value that does not fit.
QString textOf(const QVariant &value)
{
    if (!value.canConvert<QString>())
        return {};
    const QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

// The attribute text of `value` for `field`; a null QString when the value
// does not fit the field.
QString formatValue(const DataPacketField &field, const QVariant &value)
{
    qint64 min = 0;
    qint64 max = 0;
    if (integerRange(field.type, min, max)) {
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        return ok && n >= min && n <= max ? QString::number(n) : QString();
    }
    switch (field.type) {
    case Type::String:
    case Type::WideString:
        return textOf(value);
    case Type::Float:
    case Type::Bcd:
    case Type::FmtBcd: {
        bool ok = false;
        const double n = value.toDouble(&ok);
        return ok && std::isfinite(n) ? formatDouble(n) : QString();
    }
    case Type::Date: {
        const QDate date = value.toDate();
        return date.isValid() ? date.toString(kDateForm) : QString();
    }
    case Type::Time: {
        const QTime time = value.toTime();
        return time.isValid() ? time.toString(kTimeForm) : QString();
    }
    case Type::DateTime:
    case Type::SqlDateTime: {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? dateTime.toString(kDateTimeForm) : QString();
    }
    case Type::Boolean:
        if (value.typeId() != QMetaType::Bool)
            return {};
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Type::Blob:
        if (field.isMemo())
            return textOf(value);
        return value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toBase64())
                                                       : QString();
    default:
        return {};
    }
}

} // namespace

bool DataPacketField::isMemo() const
{
    return type == DataPacketFieldType::Blob && isMemoSubtype(subtype);
}

int DataPacket::fieldIndex(const QString &name) const
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).name == name)
            return int(i);
    return -1;
}

DataPacket DataPacket::load(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw SigfisError(QStringLiteral("Arquivo XML não encontrado: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw SigfisError(QStringLiteral("Não foi possível ler o arquivo XML: %1").arg(path));
    return parse(file.readAll(), path);
}

DataPacket DataPacket::parse(const QByteArray &bytes, const QString &sourceName)
{
    return PacketReader(decodePacketText(bytes, sourceName), sourceName).read();
}

QByteArray DataPacket::serialize() const
{
    QString out;
    out += u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (const DataPacketField &field : fields) {
        checkAttributeName(field.name);
        out += u"<FIELD attrname=\"";
        appendEscaped(out, field.name);
        out += u"\" fieldtype=\"";
        out += typeName(field.type);
        out += u'"';
        if (field.required)
            out += u" required=\"true\"";
        if (!field.subtype.isEmpty()) {
            out += u" SUBTYPE=\"";
            appendEscaped(out, field.subtype);
            out += u'"';
        }
        if (field.decimals > 0)
            out += QStringLiteral(" DECIMALS=\"%1\"").arg(field.decimals);
        if (field.width > 0)
            out += QStringLiteral(" WIDTH=\"%1\"").arg(field.width);
        out += u"/>";
    }
    out += u"</FIELDS><PARAMS";
    for (const auto &[name, value] : params) {
        checkAttributeName(name);
        out += u' ';
        out += name;
        out += u"=\"";
        appendEscaped(out, value);
        out += u'"';
    }
    out += u"/></METADATA><ROWDATA>";
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QVariantList &row = rows.at(r);
        if (row.size() != fields.size())
            throw SigfisError(QStringLiteral("Linha %1 do pacote de dados com %2 valores para %3 campos")
                                  .arg(r + 1).arg(row.size()).arg(fields.size()));
        out += u"<ROW";
        for (qsizetype f = 0; f < fields.size(); ++f) {
            const QVariant &value = row.at(f);
            if (!value.isValid())
                continue;
            const DataPacketField &field = fields.at(f);
            const QString text = formatValue(field, value);
            if (text.isNull())
                throw SigfisError(QStringLiteral("Valor inválido para o campo %1 (%2) na linha %3: \"%4\"")
                                      .arg(field.name, typeName(field.type)).arg(r + 1).arg(value.toString()));
            out += u' ';
            out += field.name;
            out += u"=\"";
            appendEscaped(out, text);
            out += u'"';
        }
        out += u"/>";
    }
    out += u"</ROWDATA></DATAPACKET>";
    return out.toUtf8();
}

void DataPacket::save(const QString &path, Durability durability) const
{
    const QByteArray bytes = serialize();
    const auto failed = [&path] { return SigfisError(QStringLiteral("Não foi possível gravar o arquivo XML: %1").arg(path)); };
    if (durability == Durability::Synced) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw failed();
        return;
    }
    QFile partial(path + QStringLiteral(".parcial"));
    auto removePartial = qScopeGuard([&partial] { partial.remove(); });
    if (!partial.open(QIODevice::WriteOnly | QIODevice::Truncate) || partial.write(bytes) != bytes.size()
        || !partial.flush())
        throw failed();
    partial.close();
    // Unlike QFile::rename, replaces the old file in one step.
    std::error_code error;
    std::filesystem::rename(partial.fileName().toStdU16String(), path.toStdU16String(), error);
    if (error)
        throw failed();
    removePartial.dismiss();
}
