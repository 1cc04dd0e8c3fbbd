#pragma once

#include <QString>

class IniFile;

// The installation keys of Kebo.ini, section KEBO, as the accounting system
// wrote them. The derived folders are worked out by DIRETORIO.
struct KeboSettings
{
    QString Ano;                       // exercise year, four digits
    QString Servidor;                  // database host; empty means local mode
    QString ServidorTABDEF;            // host of the parameter tables; empty: Servidor
    QString SO_Servidor;               // "LINUX" makes server-side paths use "/"
    QString Caminho_Base_Dados;        // installation folder as the database server sees it
    QString Diretorio_Servidor;        // the same folder as this machine sees it (server mode)
    QString Caminho_Base_Dados_TABDEF; // server-side parameter-table folder; empty: the KEBO_8 root
    QString DLL;                       // database client library

    static KeboSettings read(const IniFile &keboIni);
};
