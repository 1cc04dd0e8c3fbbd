#include "shell/kebo_settings.h"

#include "shell/ini_file.h"

KeboSettings KeboSettings::read(const IniFile &keboIni)
{
    const QString section = QStringLiteral("KEBO");
    KeboSettings settings;
    settings.Ano = keboIni.readString(section, QStringLiteral("Ano"));
    settings.Servidor = keboIni.readString(section, QStringLiteral("Servidor"));
    settings.ServidorTABDEF = keboIni.readString(section, QStringLiteral("ServidorTABDEF"));
    settings.SO_Servidor = keboIni.readString(section, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    settings.Caminho_Base_Dados = keboIni.readString(section, QStringLiteral("Caminho_Base_Dados"));
    settings.Diretorio_Servidor = keboIni.readString(section, QStringLiteral("Diretorio_Servidor"));
    settings.Caminho_Base_Dados_TABDEF = keboIni.readString(section, QStringLiteral("Caminho_Base_Dados_TABDEF"));
    settings.DLL = keboIni.readString(section, QStringLiteral("DLL"));
    return settings;
}
