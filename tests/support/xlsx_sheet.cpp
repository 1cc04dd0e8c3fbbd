/*
 * Reads the first worksheet of an XLSX file. The external unzip tool extracts the shared strings,
 * the styles and the sheet XML, and each is parsed with QXmlStreamReader. The constructor turns
 * every cell's shared-string index and style index into text and a number-format code. It stores
 * the cells in a hash keyed by row and column, which cell() and find() then query.
 */
#include "xlsx_sheet.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace {

// unzip -p writes the member to standard output. When unzip or the member is missing the output is
// empty, and a reader built on it finds no elements.
QByteArray member(const QString &path, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, name});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

// "C12" → column 2, row 11.
QPoint position(QStringView reference)
{
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference.at(i).isLetter(); ++i)
        column = column * 26 + (reference.at(i).unicode() - u'A' + 1);
    return {column - 1, reference.mid(i).toInt() - 1};
}

QStringList sharedStrings(const QString &path)
{
    QStringList strings;
    QXmlStreamReader xml(member(path, QStringLiteral("xl/sharedStrings.xml")));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("t"))
            strings.append(xml.readElementText());
    return strings;
}

// The number format of each cell style, by the style's index.
QStringList styleFormats(const QString &path)
{
    // The built-in formats a writer may use without declaring them.
    QHash<int, QString> codes{{0, QString()}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
                              {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")},
                              {14, QStringLiteral("mm-dd-yy")}};
    QStringList formats;
    bool inCellXfs = false;
    QXmlStreamReader xml(member(path, QStringLiteral("xl/styles.xml")));
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt"))
            codes.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        else if (xml.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (inCellXfs && xml.name() == QLatin1String("xf"))
            formats.append(codes.value(a.value(QLatin1String("numFmtId")).toInt()));
    }
    return formats;
}

} // namespace

XlsxSheet::XlsxSheet(const QString &path)
{
    const QStringList strings = sharedStrings(path);
    const QStringList formats = styleFormats(path);
    QXmlStreamReader xml(member(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("c"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QPoint at = position(a.value(QLatin1String("r")));
        const QString type = a.value(QLatin1String("t")).toString();
        Cell cell;
        // A cell without an s attribute reads as style 0.
        cell.format = formats.value(a.value(QLatin1String("s")).toInt());
        QString value;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("v"))
                value = xml.readElementText();
            else
                xml.skipCurrentElement();
        }
        // t="s" holds an index into the shared strings, and no type or "n" means a number; any
        // other type keeps the raw v text.
        if (type == QLatin1String("s")) {
            cell.text = strings.value(value.toInt());
        } else if (type.isEmpty() || type == QLatin1String("n")) {
            cell.number = true;
            cell.value = value.toDouble();
        } else {
            cell.text = value;
        }
        m_cells.insert(key(at.y(), at.x()), cell);
        // The row and column counts are one past the highest cell seen, so empty rows and columns
        // before it are counted too.
        m_rowCount = std::max(m_rowCount, at.y() + 1);
        m_columnCount = std::max(m_columnCount, at.x() + 1);
    }
}

const XlsxSheet::Cell *XlsxSheet::cell(int row, int column) const
{
    const auto found = m_cells.constFind(key(row, column));
    return found == m_cells.cend() ? nullptr : &*found;
}

std::optional<QPoint> XlsxSheet::find(const QString &text, int fromRow) const
{
    // Scans row by row from fromRow, left to right, and number cells never match.
    for (int row = fromRow; row < m_rowCount; ++row)
        for (int column = 0; column < m_columnCount; ++column)
            if (const Cell *found = cell(row, column); found && !found->number && found->text == text)
                return QPoint(column, row);
    return std::nullopt;
}
