#pragma once

#include <QList>
#include <QString>

#include <utility>

// A settings file with the rules of Windows' profile functions, which the
// accounting system uses for Kebo.ini: section and key names without regard
// to case, blanks around names and values ignored, a value between matching
// quotes read without them, anything missing read as the default. The file is
// Windows-1252 text with CRLF line ends. Every call opens and closes the file,
// so a value written anywhere is seen by the next read.
class IniFile
{
public:
    explicit IniFile(QString path);

    QString path() const;

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;

    // Changes only the line of the key and keeps every other byte of the file;
    // a new key goes at the end of its section, a new section at the end of
    // the file. The file is replaced in one step, so a failure never leaves it
    // cut short. Throws SigfisError when the file cannot be written or when a
    // name or value would break the file's line structure.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Several keys of one section in one replacement of the file, each as
    // writeString would write it; nothing is written when one is invalid.
    void writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values);

private:
    QString m_path;
};
