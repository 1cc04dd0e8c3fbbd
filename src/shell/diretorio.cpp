#include "shell/diretorio.h"

#include "shell/kebo_settings.h"
#include "shell/sigfis_error.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kMarker = QStringLiteral("KEBO_8");

// The installation root: the path cut after its first "KEBO_8", which is
// written in upper case whatever the case it had.
QString cutAtMarker(const QString &path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path.mid(i, kMarker.size()).toUpper() == kMarker)
            return path.left(i) + kMarker;
    }
    return path;
}

QString withSeparator(const QString &path, QChar separator)
{
    return path.endsWith(separator) ? path : path + separator;
}

QString tabdefUnder(const QString &root, QChar separator)
{
    return withSeparator(root, separator) + QStringLiteral("TABDEF") + separator;
}

int toInteger(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw SigfisError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return value;
}

// Year offset of the earlier-year kinds: "DA3" goes back 3 years, a bare
// "DA" or "BA" one; "B2A", "B3A" and "B4A" go back 2, 3 and 4 whatever follows.
int yearOffset(const QString &kind)
{
    if (kind.startsWith(QStringLiteral("B2A")))
        return 2;
    if (kind.startsWith(QStringLiteral("B3A")))
        return 3;
    if (kind.startsWith(QStringLiteral("B4A")))
        return 4;
    const QString suffix = kind.mid(2);
    return suffix.isEmpty() ? 1 : toInteger(suffix);
}

QString earlierYear(const KeboSettings &settings, const QString &kind)
{
    return QString::number(toInteger(settings.Ano) - yearOffset(kind));
}

bool isEarlierYearKind(const QString &kind)
{
    return kind.startsWith(QStringLiteral("B2A")) || kind.startsWith(QStringLiteral("B3A"))
        || kind.startsWith(QStringLiteral("B4A"));
}

// Creates the last level of a local folder; the parent must exist.
void createFolder(const QString &path, QChar localSeparator)
{
    QString qtPath = path;
    qtPath.replace(localSeparator, QLatin1Char('/'));
    if (QFileInfo(qtPath).isDir())
        return;
    if (!QDir().mkdir(qtPath))
        throw SigfisError(QStringLiteral("Não é possível criar o diretório: ") + path);
}

QString created(const QString &path, QChar localSeparator)
{
    createFolder(path, localSeparator);
    return path;
}

QString serverMode(const KeboSettings &s, const QString &kind, QChar local)
{
    const QChar sep = s.SO_Servidor == QStringLiteral("LINUX") ? QLatin1Char('/') : QLatin1Char('\\');
    const QString raizLocal = cutAtMarker(s.Caminho_Base_Dados);
    const QString raizServidor = cutAtMarker(s.Diretorio_Servidor);
    const QString servidorTabdef = s.ServidorTABDEF.isEmpty() ? s.Servidor : s.ServidorTABDEF;
    const QString caminhoTabdef = s.Caminho_Base_Dados_TABDEF.isEmpty() ? raizLocal : s.Caminho_Base_Dados_TABDEF;
    const QString yearFolder = QStringLiteral("ARQ") + s.Ano;
    const QString clientYear = s.Diretorio_Servidor + yearFolder + local;
    const QString serverYear = s.Caminho_Base_Dados + yearFolder + sep;
    const QString serverRoot = s.Servidor + QLatin1Char(':') + s.Caminho_Base_Dados;

    if (kind == QStringLiteral("D"))
        return clientYear;
    if (kind == QStringLiteral("B"))
        return serverRoot + yearFolder + sep;
    if (kind.startsWith(QStringLiteral("DA")))
        return s.Diretorio_Servidor + QStringLiteral("ARQ") + earlierYear(s, kind) + local;
    if (kind.startsWith(QStringLiteral("BA")) || isEarlierYearKind(kind))
        return serverRoot + QStringLiteral("ARQ") + earlierYear(s, kind) + sep;
    if (kind == QStringLiteral("TD"))
        return tabdefUnder(raizServidor, local);
    if (kind == QStringLiteral("TB")) {
        const QString p = servidorTabdef + QLatin1Char(':') + caminhoTabdef;
        return p.endsWith(QLatin1Char('\\')) ? p + QStringLiteral("TABDEF") + sep
                                             : p + sep + QStringLiteral("TABDEF") + sep;
    }
    if (kind == QStringLiteral("BK"))
        return serverYear;
    if (kind == QStringLiteral("BKT"))
        return serverYear + QStringLiteral("TEMP") + sep;
    if (kind == QStringLiteral("BKAD"))
        return created(clientYear + QStringLiteral("BCK") + local, local);
    if (kind == QStringLiteral("BKAB")) {
        createFolder(clientYear + QStringLiteral("BCK") + local, local);
        return serverYear + QStringLiteral("BCK") + sep;
    }
    if (kind == QStringLiteral("AP"))
        return s.Diretorio_Servidor;
    if (kind == QStringLiteral("TPD"))
        return created(clientYear + QStringLiteral("TEMP") + local, local);
    if (kind == QStringLiteral("TPB")) {
        createFolder(clientYear + QStringLiteral("TEMP") + local, local);
        return serverYear + QStringLiteral("TEMP") + sep;
    }
    if (kind == QStringLiteral("DE"))
        return created(clientYear + QStringLiteral("EXPORTA") + local, local);
    if (kind == QStringLiteral("DI"))
        return created(clientYear + QStringLiteral("IMPORTA") + local, local);
    if (kind == QStringLiteral("RTM"))
        return created(s.Diretorio_Servidor + QStringLiteral("RTM") + local, local);
    if (kind == QStringLiteral("EXE"))
        return withSeparator(raizServidor, local);
    return {};
}

QString localMode(const KeboSettings &s, const QString &kind, QChar local)
{
    const QString yearFolder = s.Caminho_Base_Dados + QStringLiteral("ARQ") + s.Ano + local;

    if (kind == QStringLiteral("B") || kind == QStringLiteral("D") || kind == QStringLiteral("BK"))
        return yearFolder;
    if (kind.startsWith(QStringLiteral("BA")) || kind.startsWith(QStringLiteral("DA")) || isEarlierYearKind(kind))
        return s.Caminho_Base_Dados + QStringLiteral("ARQ") + earlierYear(s, kind) + local;
    if (kind == QStringLiteral("AP"))
        return s.Caminho_Base_Dados;
    if (kind == QStringLiteral("BKAD") || kind == QStringLiteral("BKAB"))
        return created(yearFolder + QStringLiteral("BCK") + local, local);
    if (kind == QStringLiteral("TPB") || kind == QStringLiteral("TPD"))
        return created(yearFolder + QStringLiteral("TEMP") + local, local);
    if (kind == QStringLiteral("DE"))
        return created(yearFolder + QStringLiteral("EXPORTA") + local, local);
    if (kind == QStringLiteral("DI"))
        return created(yearFolder + QStringLiteral("IMPORTA") + local, local);
    if (kind == QStringLiteral("RTM"))
        return created(s.Caminho_Base_Dados + QStringLiteral("RTM") + local, local);
    const QString raizLocal = cutAtMarker(s.Caminho_Base_Dados);
    if (kind == QStringLiteral("EXE"))
        return withSeparator(raizLocal, local);
    return tabdefUnder(raizLocal, local);
}

} // namespace

QString DIRETORIO(const KeboSettings &settings, const QString &kind, QChar localSeparator)
{
    const QString upperKind = kind.toUpper();
    return settings.Servidor.isEmpty() ? localMode(settings, upperKind, localSeparator)
                                       : serverMode(settings, upperKind, localSeparator);
}
