/*
 * Reads and rewrites single keys of a Windows-1252 INI file in place, leaving every other line,
 * comment and line end as it was. Each call reads the file again and splits it into lines given as
 * offsets into the whole text. find then locates the first section of the given name
 * (case-insensitive) and the key inside it. A write checks every pair before it reads anything,
 * applies the pairs one at a time to the text, and saves through QSaveFile only when the text has
 * changed.
 */
#include "shell/ini_file.h"

#include "common/sigfis_error.h"
#include "format/windows1252.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSaveFile>

#include <optional>

namespace {

// Only lines that this code adds use CRLF; existing lines keep their own endings.
const QString kLineEnd = QStringLiteral("\r\n");

// One line of the file: its text without the line end, and where the next
// line starts.
struct Line
{
    // end excludes "\n" or "\r\n"; next equals end only for a last line with no line end.
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

enum class LineKind { Other, Section, Key };

struct ParsedLine
{
    LineKind kind = LineKind::Other;
    QString name;             // section or key name, trimmed
    qsizetype valueStart = 0; // key lines: first character after "=" in the file text
};

// Example: "a\r\nb" gives {0,1,3} and {3,4,4}. A trailing "\n" adds no empty last line, and empty
// text gives no lines at all.
QList<Line> splitLines(const QString &text)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = text.indexOf(QLatin1Char('\n'), start);
        Line line;
        line.start = start;
        if (newline < 0) {
            line.end = text.size();
            line.next = text.size();
        } else {
            line.end = (newline > start && text.at(newline - 1) == QLatin1Char('\r')) ? newline - 1 : newline;
            line.next = newline + 1;
        }
        lines.append(line);
        start = line.next;
    }
    return lines;
}

ParsedLine parseLine(const QString &text, const Line &line)
{
    ParsedLine parsed;
    const QStringView content = QStringView(text).mid(line.start, line.end - line.start);
    const QStringView trimmed = content.trimmed();
    // A header without "]" takes the rest of the line as its name; "[ Geral ] x" gives "Geral".
    if (trimmed.startsWith(QLatin1Char('['))) {
        const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
        parsed.kind = LineKind::Section;
        parsed.name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed().toString();
        return parsed;
    }
    if (trimmed.startsWith(QLatin1Char(';')))
        return parsed;
    // The key name ends at the first "=", so any later "=" belongs to the value.
    const qsizetype equals = content.indexOf(QLatin1Char('='));
    if (equals < 0)
        return parsed;
    parsed.name = content.left(equals).trimmed().toString();
    if (parsed.name.isEmpty())
        return parsed;
    parsed.kind = LineKind::Key;
    parsed.valueStart = line.start + equals + 1;
    return parsed;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key was found, or the last line of its section when it was not.
struct Lookup
{
    qsizetype sectionLine = -1;       // -1: no such section
    qsizetype keyLine = -1;           // -1: no such key in the section
    qsizetype lastLineOfSection = -1; // header or last key line of the section
    ParsedLine key;
};

// A key that appears before the matching section is ignored. lastLineOfSection skips blank and
// comment lines after the last key, so a new key goes directly below that key.
Lookup find(const QString &text, const QList<Line> &lines, const QString &section, const QString &key)
{
    Lookup lookup;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(text, lines.at(i));
        if (parsed.kind == LineKind::Section) {
            if (lookup.sectionLine >= 0)
                break; // only the first section of that name counts
            if (sameName(parsed.name, section)) {
                lookup.sectionLine = i;
                lookup.lastLineOfSection = i;
            }
        } else if (parsed.kind == LineKind::Key && lookup.sectionLine >= 0) {
            if (sameName(parsed.name, key)) {
                lookup.keyLine = i;
                lookup.key = parsed;
                break;
            }
            lookup.lastLineOfSection = i;
        }
    }
    return lookup;
}

// Quotes are removed only when the same quote character opens and closes the value: 'x' gives x,
// while "x' stays unchanged.
QString unquoted(QString value)
{
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        return value.mid(1, value.size() - 2);
    return value;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QString IniFile::path() const
{
    return m_path;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    QFile file(m_path);
    // A missing or unreadable file returns the default value, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const QString text = fromWindows1252(file.readAll());
    file.close();

    const QList<Line> lines = splitLines(text);
    const Lookup lookup = find(text, lines, section.trimmed(), key.trimmed());
    if (lookup.keyLine < 0)
        return defaultValue;
    const qsizetype valueEnd = lines.at(lookup.keyLine).end;
    return unquoted(QStringView(text).mid(lookup.key.valueStart, valueEnd - lookup.key.valueStart).trimmed().toString());
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    writeStrings(section, {{key, value}});
}

void IniFile::writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    const QString sectionName = section.trimmed();
    for (const auto &[key, value] : values) {
        const QString keyName = key.trimmed();
        // All pairs are checked before the file is touched, so one bad pair writes nothing. Each
        // rejected character would make the line parse differently: "]" ends a header early, "="
        // splits the key, and a leading "[" or ";" makes the line a header or a comment.
        if (sectionName.isEmpty() || keyName.isEmpty() || hasLineBreak(sectionName) || hasLineBreak(keyName)
            || hasLineBreak(value) || sectionName.contains(QLatin1Char(']')) || keyName.contains(QLatin1Char('='))
            || keyName.startsWith(QLatin1Char('[')) || keyName.startsWith(QLatin1Char(';'))) {
            throw SigfisError(QStringLiteral("Seção, chave ou valor inválido para o arquivo %1: [%2] %3")
                                  .arg(QDir::toNativeSeparators(m_path), section, key));
        }
    }

    QString text;
    // When the file does not exist, before stays empty and never equals text, so the file is
    // always created.
    std::optional<QString> before;
    QFile existing(m_path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            throw SigfisError(QStringLiteral("Não foi possível ler o arquivo %1").arg(QDir::toNativeSeparators(m_path)));
        text = fromWindows1252(existing.readAll());
        before = text;
        existing.close();
    }

    for (const auto &[key, value] : values) {
        const QString keyName = key.trimmed();
        // The lines are split again for each pair because the previous edit has shifted every
        // later offset.
        const QList<Line> lines = splitLines(text);
        const Lookup lookup = find(text, lines, sectionName, keyName);
        if (lookup.keyLine >= 0) {
            const qsizetype valueEnd = lines.at(lookup.keyLine).end;
            qsizetype valueStart = lookup.key.valueStart;
            // Blanks right after "=" are kept, so "key = old" becomes "key = new"; everything from
            // there to the line end is replaced.
            while (valueStart < valueEnd && (text.at(valueStart) == QLatin1Char(' ') || text.at(valueStart) == QLatin1Char('\t')))
                ++valueStart;
            text.replace(valueStart, valueEnd - valueStart, value);
        } else if (lookup.sectionLine >= 0) {
            const Line after = lines.at(lookup.lastLineOfSection);
            const QString newLine = keyName + QLatin1Char('=') + value + kLineEnd;
            // The last line of a file may lack its line end.
            text.insert(after.next, after.next == after.end ? kLineEnd + newLine : newLine);
        } else {
            // The new section starts on a line of its own even when the file does not end with a
            // line end.
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
                text += kLineEnd;
            text += QLatin1Char('[') + sectionName + QLatin1Char(']') + kLineEnd + keyName + QLatin1Char('=') + value + kLineEnd;
        }
    }

    // Every run writes the same inputs again: a write that changes nothing
    // costs no disk flush.
    if (before == text)
        return;
    // QSaveFile replaces the file only on commit, so a failed write leaves the old contents in
    // place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toWindows1252(text)) < 0 || !file.commit())
        throw SigfisError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(QDir::toNativeSeparators(m_path)));
}
