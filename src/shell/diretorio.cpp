/*
 * Maps folder codes and kinds to paths of the accounting installation, using one of two layouts
 * picked from the settings. folderFromCode turns a short code into a Folder and reads the year
 * offset for the earlier-year kinds. DIRETORIO chooses localMode when Servidor is empty and
 * serverMode otherwise. Both build paths from the year folder ("ARQ" plus the year), the
 * installation root cut at "KEBO_8" and the "TABDEF" tables folder. Work-folder kinds create their
 * last level on this machine before returning, and a bad number or a failed creation throws
 * SigfisError.
 */
#include "shell/diretorio.h"

#include "common/sigfis_error.h"
#include "shell/kebo_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// Marker that ends the installation root in any configured path; cutAtMarker matches it in any
// case.
const QString kMarker = QStringLiteral("KEBO_8");

// The installation root: the path cut after its first "KEBO_8", which is
// written in upper case whatever the case it had.
QString cutAtMarker(const QString &path)
{
    // Every start position is tried in order, so the first occurrence wins: "c:/kebo_8/x/KEBO_8/y"
    // becomes "c:/KEBO_8". Near the end the slice is shorter than the marker and cannot match.
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path.mid(i, kMarker.size()).toUpper() == kMarker)
            return path.left(i) + kMarker;
    }
    // With no marker the path comes back whole, not cut.
    return path;
}

QString withSeparator(const QString &path, QChar separator)
{
    // The separator is added only when it is missing, so "C:\KEBO_8" and "C:\KEBO_8\" both end
    // with exactly one.
    return path.endsWith(separator) ? path : path + separator;
}

QString tabdefUnder(const QString &root, QChar separator)
{
    // With '\' as the separator, root "C:\KEBO_8" gives "C:\KEBO_8\TABDEF\".
    return withSeparator(root, separator) + QStringLiteral("TABDEF") + separator;
}

int toInteger(const QString &text)
{
    bool ok = false;
    // Empty text, or text that is not an int (including out-of-range values), leaves ok false and
    // throws.
    const int value = text.toInt(&ok);
    if (!ok)
        throw SigfisError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return value;
}

QString earlierYear(const KeboSettings &settings, const Folder &folder)
{
    // Ano minus yearsBack: Ano "2024" with yearsBack 3 gives "2021"; a non-numeric Ano throws.
    return QString::number(toInteger(settings.Ano) - folder.yearsBack);
}

// Creates the last level of a local folder; the parent must exist.
void createFolder(const QString &path, QChar localSeparator)
{
    QString qtPath = path;
    // QDir and QFileInfo take '/' on every platform, so the local separator is swapped before the
    // check; the error message still shows the path as it was given.
    qtPath.replace(localSeparator, QLatin1Char('/'));
    // A folder that already exists is not an error, so repeated calls for the same kind just
    // return.
    if (QFileInfo(qtPath).isDir())
        return;
    // mkdir makes one level only, so a missing parent makes it fail and throw.
    if (!QDir().mkdir(qtPath))
        throw SigfisError(QStringLiteral("Não é possível criar o diretório: ") + path);
}

QString created(const QString &path, QChar localSeparator)
{
    createFolder(path, localSeparator);
    return path;
}

QString serverMode(const KeboSettings &s, const Folder &folder, QChar local)
{
    // Paths the server reads use its separator: "/" only when SO_Servidor is exactly "LINUX", and
    // "\" for any other value.
    const QChar sep = s.SO_Servidor == QStringLiteral("LINUX") ? QLatin1Char('/') : QLatin1Char('\\');
    const QString raizServidor = cutAtMarker(s.Diretorio_Servidor);
    const QString yearFolder = QStringLiteral("ARQ") + s.Ano;
    // clientYear is the year folder as this machine reaches it, with the local separator.
    // serverYear is the same folder in the server's terms. serverRoot adds "host:" in front for a
    // database connection.
    const QString clientYear = s.Diretorio_Servidor + yearFolder + local;
    const QString serverYear = s.Caminho_Base_Dados + yearFolder + sep;
    const QString serverRoot = s.Servidor + QLatin1Char(':') + s.Caminho_Base_Dados;

    switch (folder.kind) {
    case FolderKind::Dados:
        return clientYear;
    case FolderKind::Banco:
        return serverRoot + yearFolder + sep;
    case FolderKind::DadosAnterior:
        // Only the year changes for earlier years: Diretorio_Servidor "X:\KEBO_8\", Ano 2024 and
        // yearsBack 1 give "X:\KEBO_8\ARQ2023\".
        return s.Diretorio_Servidor + QStringLiteral("ARQ") + earlierYear(s, folder) + local;
    case FolderKind::BancoAnterior:
        return serverRoot + QStringLiteral("ARQ") + earlierYear(s, folder) + sep;
    case FolderKind::Tabelas:
        return tabdefUnder(raizServidor, local);
    case FolderKind::TabelasServidor: {
        // Empty TABDEF settings fall back to the main server and to the database path cut at the
        // marker.
        const QString servidorTabdef = s.ServidorTABDEF.isEmpty() ? s.Servidor : s.ServidorTABDEF;
        const QString caminhoTabdef =
            s.Caminho_Base_Dados_TABDEF.isEmpty() ? cutAtMarker(s.Caminho_Base_Dados) : s.Caminho_Base_Dados_TABDEF;
        const QString p = servidorTabdef + QLatin1Char(':') + caminhoTabdef;
        // When the path already ends in a backslash, no further separator is put before TABDEF.
        return p.endsWith(QLatin1Char('\\')) ? p + QStringLiteral("TABDEF") + sep
                                             : p + sep + QStringLiteral("TABDEF") + sep;
    }
    case FolderKind::Backup:
        return serverYear;
    case FolderKind::BackupTemporario:
        return serverYear + QStringLiteral("TEMP") + sep;
    case FolderKind::BackupDados:
        return created(clientYear + QStringLiteral("BCK") + local, local);
    case FolderKind::BackupBanco:
        // The server path is returned, but the folder actually created is its client-side twin
        // under clientYear; the server path itself is never created here.
        createFolder(clientYear + QStringLiteral("BCK") + local, local);
        return serverYear + QStringLiteral("BCK") + sep;
    case FolderKind::Aplicativo:
        return s.Diretorio_Servidor;
    case FolderKind::TemporarioDados:
        return created(clientYear + QStringLiteral("TEMP") + local, local);
    case FolderKind::TemporarioBanco:
        createFolder(clientYear + QStringLiteral("TEMP") + local, local);
        return serverYear + QStringLiteral("TEMP") + sep;
    case FolderKind::Exportacao:
        return created(clientYear + QStringLiteral("EXPORTA") + local, local);
    case FolderKind::Importacao:
        return created(clientYear + QStringLiteral("IMPORTA") + local, local);
    case FolderKind::Rtm:
        return created(s.Diretorio_Servidor + QStringLiteral("RTM") + local, local);
    case FolderKind::Executaveis:
        return withSeparator(raizServidor, local);
    case FolderKind::Outra:
        break;
    }
    // Outra reaches this point and yields an empty path.
    return {};
}

QString localMode(const KeboSettings &s, const Folder &folder, QChar local)
{
    // The local layout has no server: Caminho_Base_Dados is the base for every kind, and the local
    // separator is used throughout.
    const QString yearFolder = s.Caminho_Base_Dados + QStringLiteral("ARQ") + s.Ano + local;
    const QString raizLocal = cutAtMarker(s.Caminho_Base_Dados);

    switch (folder.kind) {
    case FolderKind::Banco:
    case FolderKind::Dados:
    case FolderKind::Backup:
        return yearFolder;
    case FolderKind::BancoAnterior:
    case FolderKind::DadosAnterior:
        return s.Caminho_Base_Dados + QStringLiteral("ARQ") + earlierYear(s, folder) + local;
    case FolderKind::Aplicativo:
        return s.Caminho_Base_Dados;
    case FolderKind::BackupDados:
    case FolderKind::BackupBanco:
        // Data and database kinds share one folder in this layout, so BackupBanco also creates and
        // returns the local BCK folder.
        return created(yearFolder + QStringLiteral("BCK") + local, local);
    case FolderKind::TemporarioBanco:
    case FolderKind::TemporarioDados:
        return created(yearFolder + QStringLiteral("TEMP") + local, local);
    case FolderKind::Exportacao:
        return created(yearFolder + QStringLiteral("EXPORTA") + local, local);
    case FolderKind::Importacao:
        return created(yearFolder + QStringLiteral("IMPORTA") + local, local);
    case FolderKind::Rtm:
        return created(s.Caminho_Base_Dados + QStringLiteral("RTM") + local, local);
    case FolderKind::Executaveis:
        return withSeparator(raizLocal, local);
    case FolderKind::Tabelas:
    case FolderKind::TabelasServidor:
    case FolderKind::BackupTemporario:
    case FolderKind::Outra:
        break;
    }
    // Tabelas, TabelasServidor, BackupTemporario and Outra all end here at the local TABDEF
    // folder, unlike server mode, where Outra gives an empty path.
    return tabdefUnder(raizLocal, local);
}

} // namespace

// The prefix rules run before the exact-match table, so any code starting with "DA" or "BA" never
// reaches the table: "BAD" tries to read "D" as an offset and throws.
Folder folderFromCode(const QString &code)
{
    static const QHash<QString, FolderKind> kinds = {
        {QStringLiteral("D"), FolderKind::Dados},
        {QStringLiteral("B"), FolderKind::Banco},
        {QStringLiteral("TD"), FolderKind::Tabelas},
        {QStringLiteral("TB"), FolderKind::TabelasServidor},
        {QStringLiteral("BK"), FolderKind::Backup},
        {QStringLiteral("BKT"), FolderKind::BackupTemporario},
        {QStringLiteral("BKAD"), FolderKind::BackupDados},
        {QStringLiteral("BKAB"), FolderKind::BackupBanco},
        {QStringLiteral("AP"), FolderKind::Aplicativo},
        {QStringLiteral("TPD"), FolderKind::TemporarioDados},
        {QStringLiteral("TPB"), FolderKind::TemporarioBanco},
        {QStringLiteral("DE"), FolderKind::Exportacao},
        {QStringLiteral("DI"), FolderKind::Importacao},
        {QStringLiteral("RTM"), FolderKind::Rtm},
        {QStringLiteral("EXE"), FolderKind::Executaveis},
    };
    // Codes are compared in upper case, so "td" and "TD" are the same code.
    const QString upper = code.toUpper();
    // "B2A", "B3A" and "B4A" go back 2, 3 and 4 years whatever follows;
    // "DA3" and "BA3" go back 3 years, a bare "DA" or "BA" one.
    for (int years = 2; years <= 4; ++years) {
        // Only offsets 2 to 4 take this form. "B5A" falls through and, since it starts with
        // neither "BA" nor "DA", ends as Outra.
        if (upper.startsWith(QStringLiteral("B%1A").arg(years)))
            return {FolderKind::BancoAnterior, years};
    }
    const bool earlierData = upper.startsWith(QStringLiteral("DA"));
    if (earlierData || upper.startsWith(QStringLiteral("BA"))) {
        // The rest of the code is the offset: "DA3" gives DadosAnterior 3, "BA" gives
        // BancoAnterior 1, and "DAX" throws.
        const QString suffix = upper.mid(2);
        return {earlierData ? FolderKind::DadosAnterior : FolderKind::BancoAnterior,
                suffix.isEmpty() ? 1 : toInteger(suffix)};
    }
    // Unknown codes map to Outra rather than failing.
    return kinds.value(upper, FolderKind::Outra);
}

QString DIRETORIO(const KeboSettings &settings, Folder folder, QChar localSeparator)
{
    // An empty Servidor setting selects the local layout; any other value selects the server
    // paths.
    return settings.Servidor.isEmpty() ? localMode(settings, folder, localSeparator)
                                       : serverMode(settings, folder, localSeparator);
}

QString DIRETORIO(const KeboSettings &settings, const QString &code, QChar localSeparator)
{
    return DIRETORIO(settings, folderFromCode(code), localSeparator);
}
