#include "demo/firebird_server.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The engine's installed root: plugins, character sets and messages.
QString firebirdRoot()
{
    const QStringList machines = QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &machine : machines) {
        const QString root = QStringLiteral("/usr/lib/%1/firebird/3.0").arg(machine);
        if (QFile::exists(root + QStringLiteral("/plugins")))
            return root;
    }
    return {};
}

QString serverBinary()
{
    return QStandardPaths::findExecutable(QStringLiteral("firebird"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

int loopbackSocket(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (port == 0) {
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
    } else if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool accepts(quint16 port)
{
    const int fd = loopbackSocket(port);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

QString sqlText(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

quint16 FirebirdServer::freePort()
{
    const int fd = loopbackSocket(0);
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

FirebirdServer::FirebirdServer()
    : m_port(freePort())
{
    const QString root = firebirdRoot();
    const QString dir = m_root.path();
    for (const QString &shared : {QStringLiteral("plugins"), QStringLiteral("UDF"), QStringLiteral("lib"),
                                  QStringLiteral("firebird.msg"), QStringLiteral("plugins.conf")})
        QFile::link(root + QLatin1Char('/') + shared, dir + QLatin1Char('/') + shared);
    // The character sets (WIN1252 among them) load only from a real copy.
    QDir(dir).mkpath(QStringLiteral("intl"));
    for (const QString &intl : {QStringLiteral("intl/libfbintl.so"), QStringLiteral("intl/fbintl.conf")})
        QFile::copy(root + QLatin1Char('/') + intl, dir + QLatin1Char('/') + intl);
    QDir(dir).mkpath(QStringLiteral("lock"));
    QDir(dir).mkpath(QStringLiteral("tmp"));
    const QString security = dir + QStringLiteral("/security3.fdb");
    writeFile(dir + QStringLiteral("/firebird.conf"),
              QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\n"
                             "ServerMode = Super\nUdfAccess = None\nDefaultDbCachePages = 512\n")
                  .arg(m_port)
                  .arg(security));
    writeFile(dir + QStringLiteral("/databases.conf"), QStringLiteral("security.db = %1\n").arg(security));
    m_process.setProcessEnvironment(environment());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setWorkingDirectory(dir);
}

FirebirdServer::~FirebirdServer()
{
    stop();
}

// The engine reads its configuration from FIREBIRD and keeps its locks in
// FIREBIRD_LOCK: both private, so the system's server is never touched.
QProcessEnvironment FirebirdServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), m_root.path());
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), m_root.path() + QStringLiteral("/lock"));
    environment.insert(QStringLiteral("FIREBIRD_TMP"), m_root.path() + QStringLiteral("/tmp"));
    return environment;
}

// Runs a script with the embedded engine under the private configuration;
// any output is an error.
QString FirebirdServer::runIsql(const QString &script)
{
    QProcess isql;
    isql.setProcessEnvironment(environment());
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStandardPaths::findExecutable(QStringLiteral("isql-fb")), {QStringLiteral("-q"), QStringLiteral("-b")});
    if (!isql.waitForStarted())
        return QStringLiteral("isql-fb não executou");
    isql.write(script.toUtf8());
    isql.closeWriteChannel();
    isql.waitForFinished(60000);
    const QString output = QString::fromUtf8(isql.readAll()).trimmed();
    if (isql.exitCode() != 0 && output.isEmpty())
        return QStringLiteral("isql-fb terminou com código %1").arg(isql.exitCode());
    return output;
}

QString FirebirdServer::createLogin(const QString &user, const QString &password)
{
    if (isRunning())
        return QStringLiteral("o servidor está no ar");
    const QString security = m_root.path() + QStringLiteral("/security3.fdb");
    // Embedded, the first attachment creates the security database itself.
    const QString attach = QFile::exists(security)
        ? QStringLiteral("CONNECT %1 USER 'SYSDBA';\n").arg(sqlText(security))
        : QStringLiteral("CREATE DATABASE %1 USER 'SYSDBA';\n").arg(sqlText(security));
    return runIsql(attach + QStringLiteral("CREATE USER %1 PASSWORD %2 USING PLUGIN Srp;\nCOMMIT;\n")
                                .arg(QLatin1Char('"') + user + QLatin1Char('"'), sqlText(password)));
}

QString FirebirdServer::start()
{
    if (isRunning())
        return {};
    const QString binary = serverBinary();
    if (binary.isEmpty() || firebirdRoot().isEmpty())
        return QStringLiteral("servidor Firebird não instalado (pacote firebird3.0-server)");
    m_process.start(binary, {});
    if (!m_process.waitForStarted())
        return m_process.errorString();
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (accepts(m_port))
            return {};
        if (m_process.waitForFinished(50))
            return QStringLiteral("o servidor terminou: %1").arg(QString::fromUtf8(m_process.readAll()));
    }
    stop();
    return QStringLiteral("o servidor não abriu a porta %1").arg(m_port);
}

void FirebirdServer::stop()
{
    if (!isRunning())
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool FirebirdServer::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

QString FirebirdServer::host() const
{
    return QStringLiteral("127.0.0.1/%1").arg(m_port);
}
