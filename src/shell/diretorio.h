#pragma once

#include <QChar>
#include <QString>

struct KeboSettings;

// The folders of the accounting installation. The installation's own files
// name them by short codes ("D", "TD", "B", ...): folderFromCode reads those.
enum class FolderKind {
    Dados,            // "D": the year's data folder
    Banco,            // "B": the year's database folder
    DadosAnterior,    // "DA", "DAn": an earlier year's data folder
    BancoAnterior,    // "BA", "BAn", "B2A", "B3A", "B4A": an earlier year's database folder
    Tabelas,          // "TD": the parameter tables
    TabelasServidor,  // "TB": the parameter tables as their server sees them
    Backup,           // "BK"
    BackupTemporario, // "BKT"
    BackupDados,      // "BKAD"
    BackupBanco,      // "BKAB"
    Aplicativo,       // "AP"
    TemporarioDados,  // "TPD"
    TemporarioBanco,  // "TPB"
    Exportacao,       // "DE"
    Importacao,       // "DI"
    Rtm,              // "RTM"
    Executaveis,      // "EXE"
    Outra,            // any other code
};

// A folder kind and, for the earlier-year kinds, how many years back.
struct Folder
{
    Folder(FolderKind kind, int yearsBack = 1) : kind(kind), yearsBack(yearsBack) {}

    FolderKind kind;
    int yearsBack;
};

// Reads a short code, compared in upper case; a year offset that is not a
// number throws SigfisError.
Folder folderFromCode(const QString &code);

// Path of the folder. Paths for this machine use localSeparator; paths handed
// to the database server use "/" when the server runs Linux and "\"
// otherwise. Kinds that name a work folder create it (one level) and throw
// SigfisError when that fails; a non-numeric year throws SigfisError too.
QString DIRETORIO(const KeboSettings &settings, Folder folder, QChar localSeparator);
QString DIRETORIO(const KeboSettings &settings, const QString &code, QChar localSeparator);
