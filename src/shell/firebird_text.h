#pragma once

#include <QByteArray>
#include <QString>

// Text as the accounting database stores it. The program attaches without a
// connection character set, so the server hands every column over in the
// column's own set and converts nothing: Windows-1252 bytes in an older
// database that declares none, in one that declares WIN1252, UTF-8 in one
// that declares UTF8. The character set number of each column says which.
namespace firebird_text {

// Firebird's numbers of the character sets.
enum CharacterSet : int {
    None = 0,
    Octets = 1,
    UnicodeFss = 3,
    Utf8 = 4,
    Win1252 = 53,
};

// Bytes of one character at most in the set, as CHAR columns are padded.
int bytesPerCharacter(int characterSet);

// A column's text; Windows-1252 for every single-byte set, since that is what
// the accounting system writes into sets that declare none.
QString decode(const QByteArray &bytes, int characterSet);

// The text in the column's set; what Windows-1252 lacks becomes "?".
QByteArray encode(const QString &text, int characterSet);

// A CHAR column's value without the padding of the multi-byte set it
// declares, so that CHAR(n) reads as n characters in every set. Text that
// declares no set is n bytes wide, whichever set it is read in: it keeps
// every blank.
QString fixedWidth(QString text, int bytes, int declaredCharacterSet);

// Server messages and other text whose set is not known: UTF-8 when the bytes
// are valid UTF-8, Windows-1252 otherwise.
QString decodeUnknown(const QByteArray &bytes);

} // namespace firebird_text
