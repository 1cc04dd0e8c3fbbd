/*
 * Builds a demonstration accounting installation in a folder. It writes the registry file,
 * Kebo.ini with its signers, the court tables, the annex templates and two Firebird databases: the
 * exercise year and the year before. Each database is created under a ".NOVO" name, filled on a
 * connection of its own and only then renamed, so the files checked by isDemoInstallationComplete
 * appear only when a build finishes. The year's database is built first, because the previous
 * year's is filled by writePreviousExercise with both databases open at once. Row counts per table
 * and timings go to the log when one is given.
 */
#include "demo/demo_installation.h"

#include "common/sigfis_error.h"
#include "demo/batch_database.h"
#include "demo/demo_court_files.h"
#include "demo/demo_data.h"
#include "demo/demo_previous_exercise.h"
#include "shell/database_creator.h"
#include "shell/database_session.h"
#include "shell/firebird_driver.h"
#include "shell/ini_file.h"
#include "shell/installation.h"
#include "shell/kebo_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QTextStream>
#include <QUuid>

#include <functional>

namespace {

// Numbers of the annex templates written as TABDEF/rj/Modelo.NN.doc; each one must exist for the
// installation to count as complete.
const QStringList kTemplates = {"01", "07", "08", "09", "10", "13", "14", "15", "16", "19", "22", "23", "24", "25", "26"};
// Court parameter files expected directly under TABDEF/, also part of the completeness check.
const QStringList kCourtTables = {"FONTE_RECURSO_RJ.XML", "ESP_DESPESA_RJ.XML", "ESP_RECEITA_RJ.XML", "PLANO_CONTAS_RJ.XML"};

// The officials who sign the statements, as the signer windows keep them.
void writeDemoSigners(IniFile &kebo)
{
    // Written under the ZADUD section of Kebo.ini in this list order; each key is paired with its
    // value.
    const QList<std::pair<QString, QString>> signers = {
        {"ELABORADOR", "Carlos Eduardo Moreira"}, {"ELE_MAT", "10452"},
        {"CONFERIDOR", "Luciana Ferraz Toledo"}, {"CON_MAT", "10877"},
        {"ALMOX_RESP", "Paulo Roberto Queiroz"}, {"ALMOX_CARGO", "Chefe do Almoxarifado"}, {"ALMOX_MATRI", "11230"},
        {"ALMOX_NOMEVISTO", "Sandra Regina Bastos"}, {"ALMOX_CARGOVISTO", "Assistente Administrativo"},
        {"ALMOX_MATRIVISTO", "11544"},
        {"ALMOX_NOMECONF", "Roberto Carlos Antunes"}, {"ALMOX_CARGOCONF", "Secretário de Administração"},
        {"ALMOX_MATRICONF", "10021"},
        {"CONT_RESP", "Márcia Conceição Simões"}, {"CONT_CARGO", "Contadora - CRC/RJ 087654/O"},
        {"CONT_MATRI", "10315"},
        {"TESO_NOMECONF", "André Luís Peçanha"}, {"TESO_CARGOCONF", "Tesoureiro"}, {"TESO_MATRICONF", "10498"}};
    for (const auto &[key, value] : signers)
        kebo.writeString(QStringLiteral("ZADUD"), key, value);
}

// Gives an absolute path with a trailing slash, so the helpers below can append names by plain
// concatenation; a relative "demo" becomes the current directory plus "demo/".
QString rootOf(const QString &folder)
{
    return QDir(folder).absolutePath() + QLatin1Char('/');
}

// For root "/d/" and year 2024 this gives "/d/ARQ2024/".
QString yearFolder(const QString &root, int ano)
{
    return root + QStringLiteral("ARQ%1/").arg(ano);
}

QString databaseFile(const QString &root, int ano)
{
    // For root "/d/" and year 2024 this gives "/d/ARQ2024/KEBO2024.FDB".
    return yearFolder(root, ano) + QStringLiteral("KEBO%1.FDB").arg(ano);
}

QStringList installationFiles(const QString &root, int ano)
{
    // Both the year's and the previous year's databases are listed, so an installation lacking the
    // earlier exercise is rebuilt; with the 4 court tables and 15 templates added below, the list
    // holds 23 paths.
    QStringList files = {root + QStringLiteral("Kebo.ini"), databaseFile(root, ano), databaseFile(root, ano - 1),
                         yearFolder(root, ano) + QStringLiteral("TCERJMODELO17.txt")};
    for (const QString &table : kCourtTables)
        files << root + QStringLiteral("TABDEF/") + table;
    for (const QString &number : kTemplates)
        files << root + QStringLiteral("TABDEF/rj/Modelo.%1.doc").arg(number);
    return files;
}

void makeFolder(const QString &path)
{
    // mkpath also creates missing parents and succeeds when the folder already exists, so only a
    // real failure throws.
    if (!QDir().mkpath(path))
        throw SigfisError(QStringLiteral("Não é possível criar o diretório: ") + QDir::toNativeSeparators(path));
}

void removeFile(const QString &path)
{
    // A missing file is not an error; only a file that exists and cannot be deleted throws.
    if (QFile::exists(path) && !QFile::remove(path))
        throw SigfisError(QStringLiteral("Não foi possível apagar o arquivo %1.").arg(QDir::toNativeSeparators(path)));
}

// Runs the work on a connection of its own to the database file.
void onDatabase(const QString &path, const DatabaseSession::Login &login, const std::function<void(QSqlDatabase)> &work)
{
    // A fresh name per call keeps nested calls apart in Qt's connection registry; the
    // previous-year build opens one connection inside another.
    const QString connection = QUuid::createUuid().toString();
    {
        // Registered before addDatabase so that FirebirdDriver::kName resolves to a driver.
        FirebirdDriver::registerDriver();
        QSqlDatabase db = QSqlDatabase::addDatabase(FirebirdDriver::kName, connection);
        db.setDatabaseName(path);
        db.setUserName(login.user);
        db.setPassword(login.password);
        if (!db.open()) {
            const QString error = db.lastError().text();
            // The handle is dropped before removeDatabase, because Qt treats a connection that a
            // live QSqlDatabase still refers to as in use.
            db = {};
            QSqlDatabase::removeDatabase(connection);
            throw SigfisError(QStringLiteral("Não foi possível abrir o banco de dados %1.\n%2").arg(path, error));
        }
        // On any exception from the work, the connection is closed and removed before the
        // exception is rethrown, so no registered name is left behind.
        try {
            work(db);
        } catch (...) {
            db.close();
            db = {};
            QSqlDatabase::removeDatabase(connection);
            throw;
        }
        // The inner scope ends here so that `db` is destroyed before removeDatabase runs below.
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Creates the database under another name and renames it when full: a file
// with the database's name is always a complete one.
void buildDatabase(const QString &target, const DatabaseSession::Login &login, DeclaredCharacterSet set,
                   const std::function<void(QSqlDatabase)> &fill)
{
    // For a target of ".../KEBO2024.FDB" the database is built as ".../KEBO2024.FDB.NOVO".
    const QString building = target + QStringLiteral(".NOVO");
    // A leftover from an interrupted earlier build is deleted, so the database is always created
    // fresh.
    removeFile(building);
    createAccountingDatabase(building, login.user, login.password, set);
    try {
        onDatabase(building, login, fill);
    } catch (...) {
        // A failed fill drops the partial file and leaves any earlier target as it was.
        QFile::remove(building);
        throw;
    }
    // The old target is deleted first because QFile::rename does not replace an existing file.
    removeFile(target);
    if (!QFile::rename(building, target))
        throw SigfisError(QStringLiteral("Não foi possível renomear %1.").arg(QDir::toNativeSeparators(building)));
}

} // namespace

// Years are accepted from 2000 to 2099 and scales from 1 to kDemoTopScale; an empty string means
// the options are usable.
QString demoOptionsProblem(const DemoOptions &options)
{
    if (options.ano < 2000 || options.ano > 2099)
        return QStringLiteral("Ano do exercício inválido: %1 (de 2000 a 2099).").arg(options.ano);
    if (options.escala < 1 || options.escala > kDemoTopScale)
        return QStringLiteral("Escala inválida: %1 (de 1 a %2).").arg(options.escala).arg(kDemoTopScale);
    return {};
}

// Only checks that each of the listed files exists, not what it holds.
bool isDemoInstallationComplete(const QString &folder, int ano)
{
    const QStringList files = installationFiles(rootOf(folder), ano);
    return std::all_of(files.cbegin(), files.cend(), [](const QString &file) { return QFile::exists(file); });
}

void buildDemoInstallation(const QString &folder, const DemoOptions &options)
{
    // Validation runs before anything is written to disk.
    if (const QString problem = demoOptionsProblem(options); !problem.isEmpty())
        throw SigfisError(problem);
    // A blank folder is refused here, because rootOf would otherwise resolve it to the current
    // directory.
    if (folder.trimmed().isEmpty())
        throw SigfisError(QStringLiteral("Informe a pasta da instalação."));

    const QString root = rootOf(folder);
    // No accounting system runs beside the demo to say which entity is the
    // current one: the installation says it itself, the prefeitura.
    makeFolder(root);
    // The registry is written only when absent, so an existing one is kept even when `recriar` is
    // set.
    if (!QFile::exists(installationRegistryPath(root)))
        writeKeboRegistry(installationRegistryPath(root), {QStringLiteral("SIM"), QStringLiteral("1")});
    // Without `recriar`, an installation whose files are all present returns here with nothing
    // changed.
    if (!options.recriar && isDemoInstallationComplete(root, options.ano)) {
        if (options.log)
            *options.log << QStringLiteral("Instalação completa já existe em %1; nada foi alterado.\n").arg(QDir::toNativeSeparators(root)) << Qt::flush;
        return;
    }

    // Measures the whole build, including both databases, for the final "Tempo" figure.
    QElapsedTimer timer;
    timer.start();
    const QString year = yearFolder(root, options.ano);
    makeFolder(year);
    makeFolder(root + QStringLiteral("TABDEF/rj"));

    // Records the year, an empty server entry and the installation root as the database path.
    IniFile kebo(root + QStringLiteral("Kebo.ini"));
    kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("Ano"), QString::number(options.ano));
    kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("Servidor"), QString());
    kebo.writeString(QStringLiteral("KEBO"), QStringLiteral("Caminho_Base_Dados"), root);
    writeDemoSigners(kebo);

    writeDemoCourtTables(root + QStringLiteral("TABDEF/"), options.ano);
    writeDemoTemplates(root + QStringLiteral("TABDEF/rj/"));
    writeDemoWriteOffJustification(year);

    const QString target = databaseFile(root, options.ano);
    // One login, taken from a session on the installation just configured, serves both databases.
    const DatabaseSession::Login login = DatabaseSession(Installation(root), QUuid::createUuid().toString()).login();
    // Filled inside the fill callback; sorted by table name because it is a std::map.
    std::map<QString, qint64> counts;
    QElapsedTimer filling;
    filling.start();
    // All writers share one batch and one context; finish() runs after the last of them and before
    // rowCounts() is read.
    buildDatabase(target, login, options.conjuntoCaracteres, [&](QSqlDatabase db) {
        BatchDatabase batch(db);
        DemoContext context(batch, options.ano, options.escala);
        writeInstallationAndBudget(context);
        writeProcurement(context);
        writeMovement(context);
        writeAssetsAndStock(context);
        batch.finish();
        counts = batch.rowCounts();
    });
    // Covers only the filling of the year's database, which is what the rows-per-second figure is
    // based on.
    const double fillSeconds = double(filling.elapsed()) / 1000.0;

    // The exercise before, for the copy of relations.
    const int previousYear = options.ano - 1;
    // Only the year's folder was made earlier, so the previous year's folder is created here.
    makeFolder(yearFolder(root, previousYear));
    // The callback opens the already renamed year database while the previous one is still being
    // filled, so both connections are live together.
    buildDatabase(databaseFile(root, previousYear), login, options.conjuntoCaracteres, [&](QSqlDatabase previous) {
        onDatabase(target, login, [&](QSqlDatabase demoYear) { writePreviousExercise(demoYear, previous, previousYear); });
    });
    // Without a log the build is complete and nothing is reported.
    if (!options.log)
        return;
    QTextStream &log = *options.log;
    qint64 total = 0;
    log << QStringLiteral("Instalação de demonstração criada em %1 (exercício %2, escala %3, conjunto de caracteres "
                          "%4; exercício anterior %5 para a cópia dos relacionamentos)\n")
               .arg(QDir::toNativeSeparators(root)).arg(options.ano).arg(options.escala)
               .arg(characterSetName(options.conjuntoCaracteres)).arg(previousYear);
    // Rows of the year's database only; the previous exercise is not counted.
    for (const auto &[table, rows] : counts) {
        // A width of -22 left-aligns table names in 22 columns, and 10 right-aligns the counts.
        log << QStringLiteral("  %1 %2\n").arg(table, -22).arg(rows, 10);
        total += rows;
    }
    const double seconds = double(timer.elapsed()) / 1000.0;
    // qMax keeps the rate finite when filling took under a millisecond; for example, 1,000,000
    // rows in 12.5 s gives 80000 rows per second.
    log << QStringLiteral("  %1 %2\n").arg(QStringLiteral("Total"), -22).arg(total, 10)
        << QStringLiteral("Tempo: %1 s; dados gravados em %2 s (%3 linhas por segundo)\n")
               .arg(seconds, 0, 'f', 1).arg(fillSeconds, 0, 'f', 1).arg(qint64(double(total) / qMax(fillSeconds, 0.001)))
        << Qt::flush;
}
