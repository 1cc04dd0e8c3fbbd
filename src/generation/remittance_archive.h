#pragma once

#include "generation/run_inputs.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One file of a kept remittance as its manifest describes it.
struct KeptFile
{
    QString nome;
    QByteArray sha256; // hexadecimal
    qint64 linhas = 0;
};

// What a kept remittance was: the inputs of its run (the output folder
// aside), when and by which version of the program it was generated, and
// each of its files.
struct RemittanceManifest
{
    int exercicio = 0;
    RunInputs inputs;
    QDateTime momento;
    QString versao;
    QList<KeptFile> arquivos; // the remittance's files, in run order; not the log
};

// A remittance kept as one zip archive: its files, the run's LOG_ERROS.XML
// and MANIFESTO.json. Zip, so that the accountant opens it with the
// system's own tools; each entry carries a CRC that reading checks, and the
// manifest the SHA-256 of each file.
namespace RemittanceArchive {

inline const QString kManifestName = QStringLiteral("MANIFESTO.json");

// Writes a new archive at `path` (never over an existing file) holding the
// files named in the manifest, read from `folder`, and the log file. The
// manifest's hashes and line counts are filled from the bytes read. Throws
// SigfisError; a partial archive is removed.
void write(const QString &path, RemittanceManifest &manifest, const QString &folder, const QString &logPath);

// Throws SigfisError naming the archive when it cannot be read or its
// manifest is not one.
RemittanceManifest readManifest(const QString &path);

// The bytes of one of the archive's files, checked against the manifest's
// SHA-256; empty when the archive holds no such file (the run wrote none).
// Throws SigfisError when the archive or the file is damaged.
QByteArray readFile(const QString &path, const RemittanceManifest &manifest, const QString &fileName);

} // namespace RemittanceArchive
