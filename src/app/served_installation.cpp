/*
 * Starts the installation's Firebird server under its own login, puts a turn-counting relay before
 * its port, then copies Kebo.ini into a temporary folder and rewrites the copy so clients reach
 * the relay. Every failure surfaces as SigfisError.
 */
#include "app/served_installation.h"

#include "common/sigfis_error.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"

#include <QFile>

#include <stdexcept>

namespace {

const QString kKebo = QStringLiteral("KEBO");

} // namespace

ServedInstallation::ServedInstallation(const Installation &local)
{
    const DatabaseSession::Login login = DatabaseSession(local).login();
    // A non-empty string is the failure message, and the server is started only once the login was
    // created.
    QString failure = m_server.createLogin(login.user, login.password);
    if (failure.isEmpty())
        failure = m_server.start();
    if (!failure.isEmpty())
        throw SigfisError(QStringLiteral("O servidor Firebird não iniciou: %1").arg(failure));
    try {
        // Relay errors come as std::runtime_error and are rewrapped so callers catch one type.
        m_relay = std::make_unique<TurnRelay>(m_server.port());
    } catch (const std::runtime_error &error) {
        throw SigfisError(QString::fromUtf8(error.what()));
    }

    const QString keboIni = m_folder.filePath(QStringLiteral("Kebo.ini"));
    if (!QFile::copy(local.keboIniPath(), keboIni))
        throw SigfisError(QStringLiteral("Não foi possível copiar o %1.").arg(local.keboIniPath()));
    IniFile kebo(keboIni);
    QString databaseFolder = kebo.readString(kKebo, QStringLiteral("Caminho_Base_Dados"), QString());
    // An empty path falls back to the installation's own folder.
    if (databaseFolder.isEmpty())
        databaseFolder = local.folder();
    kebo.writeString(kKebo, QStringLiteral("Servidor"), QStringLiteral("127.0.0.1/%1").arg(m_relay->port()));
    kebo.writeString(kKebo, QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
    kebo.writeString(kKebo, QStringLiteral("Caminho_Base_Dados"), databaseFolder);
    kebo.writeString(kKebo, QStringLiteral("Diretorio_Servidor"), local.folder());
    // Runs last, once the copy in the folder is fully rewritten.
    m_installation = Installation(m_folder.path());
}
