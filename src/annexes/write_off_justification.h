#pragma once

#include <QString>
#include <QStringList>

// The justification of the term of definitive write-off, kept between
// prints in TCERJMODELO17.txt of the year's data folder: one line of the
// text per line, each ended by CR LF, in Windows-1252 like the other text
// files of that folder.
class WriteOffJustification
{
public:
    static inline const QString kFileName = QStringLiteral("TCERJMODELO17.txt");

    explicit WriteOffJustification(const QString &dataFolder);

    QString path() const { return m_path; }

    // The saved lines; none when nothing was saved. Throws SigfisError when
    // the file exists but cannot be read.
    QStringList load() const;
    // Replaces the saved text at once: a failed save leaves the previous
    // file as it was. Throws SigfisError, in Portuguese, when it fails.
    void save(const QStringList &lines) const;

private:
    QString m_path;
};
