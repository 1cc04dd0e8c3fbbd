/*
 * CourtTable holds a DataPacket as text cells in one flat row-major list, with a parallel bit
 * array marking null cells. value and isNull address a cell as row times the number of fields plus
 * the column. Field names are matched without regard to case, and a missing field throws. find
 * builds a hash for each key column on first use and reuses it afterwards. filteredRows compiles a
 * small filter expression into closures with FilterParser and runs them on every row.
 */
#include "relationships/court_table.h"

#include "common/sigfis_error.h"
#include "format/windows1252.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <functional>
#include <stdexcept>

namespace {

// The text a value shows as a field's AsString would, under the Brazilian
// regional settings.
QString asText(const QVariant &value)
{
    // Each type is turned into text. A double keeps its shortest round-trip digits with a comma
    // for the point, so 1234.5 gives "1234,5" with no thousands separator. A date-time at midnight
    // shows only the date, a bool gives "True" or "False", and bytes are decoded as Windows-1252.
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.time() == QTime(0, 0) ? dateTime.toString(QStringLiteral("dd/MM/yyyy"))
                                              : dateTime.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return fromWindows1252(value.toByteArray());
    default:
        return value.toString();
    }
}

// "%" matches any run of characters, everything else itself.
bool matchesLike(QStringView text, QStringView pattern)
{
    // For example, pattern "A%B%C" against "AxxBxC" gives pieces A, B and C. The text starts with
    // A and ends with C, so from is 1 and end is 5. B is then searched from 1 and found at 3, so
    // the match succeeds. A pattern with no "%" must equal the text exactly.
    const QList<QStringView> pieces = pattern.split(u'%');
    if (pieces.size() == 1)
        return text == pattern;
    if (!text.startsWith(pieces.first()) || !text.endsWith(pieces.last()))
        return false;
    qsizetype from = pieces.first().size();
    const qsizetype end = text.size() - pieces.last().size();
    // This check stops the prefix and suffix from overlapping. For example, "AB" against "AB%B"
    // has from 2 and end 1, so it fails.
    if (end < from)
        return false;
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
        // Searching only up to end keeps a middle piece from using characters that the suffix
        // already matched.
        const qsizetype at = text.sliced(0, end).indexOf(pieces.at(i), from);
        if (at < 0)
            return false;
        from = at + pieces.at(i).size();
    }
    return true;
}

using Operand = std::function<std::optional<QString>(int row)>;
using Condition = std::function<bool(int row)>;

// FilterParser is a recursive-descent parser. OR binds loosest, then AND, and a primary is a
// parenthesised expression or a single comparison. A comparison is a field, optionally wrapped in
// UPPER, followed by = 'text', LIKE 'pattern' or IS NULL. A null cell fails = and LIKE and matches
// IS NULL. Column lookup and cell reading come in as functions, so the parser never touches the
// table.
class FilterParser
{
public:
    FilterParser(const QString &expression, std::function<int(const QString &)> column,
                 std::function<std::optional<QString>(int, int)> cellValue)
        : m_text(expression), m_column(std::move(column)), m_cellValue(std::move(cellValue))
    {
    }

    Condition parse()
    {
        Condition condition = parseOr();
        skipBlanks();
        // Text left over after a complete expression is an error. The position in the message
        // counts from 1.
        if (m_pos < m_text.size())
            fail(QStringLiteral("texto inesperado na posição %1").arg(m_pos + 1));
        return condition;
    }

private:
    [[noreturn]] void fail(const QString &reason) const
    {
        throw SigfisError(QStringLiteral("Filtro inválido: %1 (%2)").arg(m_text.trimmed(), reason));
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    bool takeSymbol(QChar symbol)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == symbol) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Only blanks are consumed here. The word is made of letters, digits and "_", and it is empty
    // when a symbol or the end comes next.
    QString peekWord()
    {
        skipBlanks();
        qsizetype end = m_pos;
        while (end < m_text.size() && (m_text.at(end).isLetterOrNumber() || m_text.at(end) == u'_'))
            ++end;
        return m_text.sliced(m_pos, end - m_pos);
    }

    // The whole word must match, so a field named ORDEM is not taken as the keyword OR.
    bool takeKeyword(QStringView keyword)
    {
        const QString word = peekWord();
        if (word.compare(keyword, Qt::CaseInsensitive) != 0)
            return false;
        m_pos += word.size();
        return true;
    }

    // Inside quotes, a doubled apostrophe stands for one, so 'D''AGUA' reads as D'AGUA.
    QString takeText()
    {
        skipBlanks();
        if (m_pos >= m_text.size() || m_text.at(m_pos) != u'\'')
            fail(QStringLiteral("texto entre apóstrofos esperado na posição %1").arg(m_pos + 1));
        QString text;
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            if (m_text.at(m_pos) == u'\'') {
                if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == u'\'') {
                    text += u'\'';
                    ++m_pos;
                    continue;
                }
                ++m_pos;
                return text;
            }
            text += m_text.at(m_pos);
        }
        fail(QStringLiteral("apóstrofo de fechamento ausente"));
    }

    Condition parseOr()
    {
        Condition left = parseAnd();
        while (takeKeyword(u"OR")) {
            Condition right = parseAnd();
            // The closures copy both conditions, and || skips the right side when the left one
            // already decides the result.
            left = [left, right](int row) { return left(row) || right(row); };
        }
        return left;
    }

    Condition parseAnd()
    {
        Condition left = parsePrimary();
        while (takeKeyword(u"AND")) {
            Condition right = parsePrimary();
            left = [left, right](int row) { return left(row) && right(row); };
        }
        return left;
    }

    Condition parsePrimary()
    {
        if (takeSymbol(u'(')) {
            Condition inner = parseOr();
            if (!takeSymbol(u')'))
                fail(QStringLiteral("\")\" esperado na posição %1").arg(m_pos + 1));
            return inner;
        }
        const Operand operand = parseOperand();
        if (takeSymbol(u'=')) {
            const QString text = takeText();
            // A trailing "*" turns the test into a prefix match, so 'AB*' accepts ABC. A value
            // that really ends in "*" therefore cannot be matched exactly with =.
            if (text.endsWith(u'*')) {
                const QString prefix = text.chopped(1);
                return [operand, prefix](int row) {
                    const auto value = operand(row);
                    return value && value->startsWith(prefix);
                };
            }
            return [operand, text](int row) {
                const auto value = operand(row);
                return value && *value == text;
            };
        }
        if (takeKeyword(u"LIKE")) {
            const QString pattern = takeText();
            return [operand, pattern](int row) {
                const auto value = operand(row);
                return value && matchesLike(*value, pattern);
            };
        }
        if (takeKeyword(u"IS")) {
            // Only IS NULL is accepted. IS NOT NULL fails here because the next word is NOT.
            if (!takeKeyword(u"NULL"))
                fail(QStringLiteral("NULL esperado após IS"));
            return [operand](int row) { return !operand(row).has_value(); };
        }
        fail(QStringLiteral("operador esperado na posição %1").arg(m_pos + 1));
    }

    Operand parseOperand()
    {
        const qsizetype start = m_pos;
        // When UPPER is not followed by "(", the position goes back, so UPPER is read as a field
        // name.
        if (takeKeyword(u"UPPER")) {
            if (takeSymbol(u'(')) {
                const Operand inner = parseOperand();
                if (!takeSymbol(u')'))
                    fail(QStringLiteral("\")\" esperado na posição %1").arg(m_pos + 1));
                return [inner](int row) -> std::optional<QString> {
                    auto value = inner(row);
                    if (value)
                        return value->toUpper();
                    return value;
                };
            }
            m_pos = start;
        }
        const QString name = peekWord();
        if (name.isEmpty())
            fail(QStringLiteral("nome de campo esperado na posição %1").arg(m_pos + 1));
        m_pos += name.size();
        const int column = m_column(name);
        // An unknown field fails at parse time, before any row is tested.
        if (column < 0)
            fail(QStringLiteral("campo %1 não encontrado").arg(name));
        return [cellValue = m_cellValue, column](int row) { return cellValue(row, column); };
    }

    QString m_text;
    qsizetype m_pos = 0;
    std::function<int(const QString &)> m_column;
    std::function<std::optional<QString>(int, int)> m_cellValue;
};

} // namespace

CourtTable CourtTable::load(const QString &path)
{
    return CourtTable(DataPacket::load(path));
}

// Every row must hold a value for each field, because row.at(c) is read for every column.
CourtTable::CourtTable(const DataPacket &packet)
    : m_rowCount(int(packet.rows.size()))
{
    for (const DataPacketField &field : packet.fields)
        m_fieldNames.append(field.name);
    const qsizetype columns = m_fieldNames.size();
    m_cells.reserve(m_rowCount * columns);
    // The null bits are sized up front. Each cell's position is its row times the number of
    // columns plus its column.
    m_null.resize(m_rowCount * columns);
    qsizetype at = 0;
    for (const QVariantList &row : packet.rows) {
        for (qsizetype c = 0; c < columns; ++c, ++at) {
            const QVariant &value = row.at(c);
            // An invalid QVariant marks a null cell. It is stored as empty text with its bit set,
            // so isNull can tell it apart from a real empty string.
            m_null.setBit(at, !value.isValid());
            m_cells.append(value.isValid() ? asText(value) : QString());
        }
    }
}

// The match ignores case and returns the first field that fits, or -1 when there is none.
int CourtTable::columnOrMissing(const QString &field) const
{
    for (qsizetype i = 0; i < m_fieldNames.size(); ++i)
        if (m_fieldNames.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int CourtTable::column(const QString &field) const
{
    const int index = columnOrMissing(field);
    if (index < 0)
        throw SigfisError(QStringLiteral("Campo %1 não encontrado na tabela").arg(field));
    return index;
}

qsizetype CourtTable::cell(int row, int column) const
{
    // Only the row is checked. The column comes from column() or columnOrMissing, which return
    // valid indexes.
    if (row < 0 || row >= m_rowCount)
        throw std::out_of_range("CourtTable: row out of range");
    // For example, with 3 fields, row 2 and column 1 map to cell 7.
    return qsizetype(row) * m_fieldNames.size() + column;
}

QString CourtTable::value(int row, const QString &field) const
{
    return m_cells.at(cell(row, column(field)));
}

bool CourtTable::isNull(int row, const QString &field) const
{
    return m_null.testBit(cell(row, column(field)));
}

// Lookup compares the whole text with case. Null keys are left out of the index, so find never
// returns a row whose key is null.
int CourtTable::find(const QString &keyField, const QString &value) const
{
    const int key = column(keyField);
    auto index = m_indexes.find(key);
    if (index == m_indexes.end()) {
        QHash<QString, int> built;
        built.reserve(m_rowCount);
        // Filled from the last row up, so that the first of duplicates stays,
        // as a sequential search finds it.
        for (int row = m_rowCount - 1; row >= 0; --row) {
            const qsizetype at = cell(row, key);
            if (!m_null.testBit(at))
                built.insert(m_cells.at(at), row);
        }
        index = m_indexes.insert(key, built);
    }
    // A value that is not in the index gives -1.
    return index->value(value, -1);
}

QList<int> CourtTable::filteredRows(const QString &expression) const
{
    FilterParser parser(
        expression, [this](const QString &name) { return columnOrMissing(name); },
        [this](int row, int column) -> std::optional<QString> {
            const qsizetype at = cell(row, column);
            if (m_null.testBit(at))
                return std::nullopt;
            return m_cells.at(at);
        });
    // A malformed expression throws here, before any row is tested. Matching rows are returned in
    // ascending order.
    const Condition accepts = parser.parse();
    QList<int> rows;
    for (int row = 0; row < m_rowCount; ++row)
        if (accepts(row))
            rows.append(row);
    return rows;
}

std::optional<QString> CourtTable::tipoOfCodigo(const QString &codigo) const
{
    // This uses the first row whose CODIGO equals codigo. If the table has no TIPO field, value
    // throws.
    const int row = find(QStringLiteral("CODIGO"), codigo);
    if (row < 0)
        return std::nullopt;
    return value(row, QStringLiteral("TIPO"));
}
