/*
 * Converts column bytes to and from QString by character set: the two Unicode sets go through
 * UTF-8, every other set through Windows-1252. fixedWidth trims CHAR padding using the widest
 * character of the declared set, and decodeUnknown tries strict UTF-8 before falling back.
 */
#include "shell/firebird_text.h"

#include "format/windows1252.h"

#include <QStringDecoder>

namespace firebird_text {

namespace {

bool isUnicode(int characterSet)
{
    return characterSet == Utf8 || characterSet == UnicodeFss;
}

} // namespace

int bytesPerCharacter(int characterSet)
{
    switch (characterSet) {
    case Utf8:
        return 4;
    case UnicodeFss:
        return 3;
    default:
        return 1;
    }
}

QString decode(const QByteArray &bytes, int characterSet)
{
    return isUnicode(characterSet) ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}

QByteArray encode(const QString &text, int characterSet)
{
    return isUnicode(characterSet) ? text.toUtf8() : toWindows1252(text);
}

QString fixedWidth(QString text, int bytes, int declaredCharacterSet)
{
    // Only padding lies past the n-th character.
    const int characters = bytes / bytesPerCharacter(declaredCharacterSet);
    while (text.size() > characters && text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString decodeUnknown(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The flag is read after the whole buffer is decoded, so a single invalid sequence sends all
    // of the bytes to Windows-1252.
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

} // namespace firebird_text
