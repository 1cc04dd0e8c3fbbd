/*
 * Writes and reads a remittance archive with libzip. Writing hashes and counts each file, then
 * adds the files, the log and a JSON manifest to a new zip, and removes the zip when any step
 * fails. Reading opens the archive with stricter consistency checks and parses the manifest entry
 * back into a RemittanceManifest. A single entry is returned only after its SHA-256 matches the
 * manifest. Every failure surfaces as SigfisError, and reading errors are wrapped by damaged so
 * the message names the archive; each read call opens the archive anew, so no handle is shared.
 */
#include "generation/remittance_archive.h"

#include "common/sigfis_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

// Deleter for ZipHandle: zip_discard frees the archive without writing it, so a handle dropped by
// an exception leaves no changes on disk; a handle whose archive was already closed must be
// released first.
struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Message for any archive that cannot be read: the path in native separators, then the libzip or
// manifest reason on its own line.
QString damaged(const QString &path, const QString &reason)
{
    return QStringLiteral("Remessa guardada danificada ou ilegível: %1\n%2").arg(nativePath(path), reason);
}

// Turns a libzip error code, as set by zip_open, into its text; the zip_error_t is initialized and
// finalized around the call so nothing is left held.
QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// JSON form that manifestOf reads back; an unset month or entity is written as 0, and the hash
// goes in as the hex text it already is.
QJsonObject manifestObject(const RemittanceManifest &manifest)
{
    const RunInputs &inputs = manifest.inputs;
    QJsonArray arquivos;
    for (const KeptFile &file : manifest.arquivos)
        arquivos.append(QJsonObject{{QStringLiteral("nome"), file.nome},
                                    {QStringLiteral("sha256"), QString::fromLatin1(file.sha256)},
                                    {QStringLiteral("linhas"), file.linhas}});
    return {{QStringLiteral("exercicio"), manifest.exercicio},
            {QStringLiteral("mes"), inputs.mes.value_or(0)},
            {QStringLiteral("entidade"), inputs.entidade.value_or(0)},
            {QStringLiteral("nomeEntidade"), inputs.nomeEntidade},
            {QStringLiteral("unidade"), inputs.unidade},
            {QStringLiteral("responsavel"), inputs.nome},
            {QStringLiteral("cpf"), inputs.cpf},
            {QStringLiteral("inicioMandato"), inputs.dataInicioMandato},
            {QStringLiteral("tipoAto"), inputs.tipoAto},
            {QStringLiteral("ignorarContasSemRelacionamento"), inputs.ignorarContasSemRelacionamento},
            {QStringLiteral("momento"), manifest.momento.toString(Qt::ISODate)},
            {QStringLiteral("versao"), manifest.versao},
            {QStringLiteral("arquivos"), arquivos}};
}

// Throws the reason when a value is missing or of another type.
RemittanceManifest manifestOf(const QJsonObject &object)
{
    // Both lookups throw before any value is used, so a manifest missing a required key is
    // rejected whole rather than filled with defaults.
    const auto text = [&object](const char *key) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isString())
            throw SigfisError(QStringLiteral("o manifesto não tem \"%1\"").arg(QLatin1String(key)));
        return value.toString();
    };
    // QJsonValue holds every JSON number as a double, so isDouble accepts any number; toInteger
    // gives 0 for one that is not whole, and "3" as a string is refused.
    const auto number = [&object](const char *key) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isDouble())
            throw SigfisError(QStringLiteral("o manifesto não tem \"%1\"").arg(QLatin1String(key)));
        return value.toInteger();
    };
    RemittanceManifest manifest;
    manifest.exercicio = int(number("exercicio"));
    RunInputs &inputs = manifest.inputs;
    inputs.mes = int(number("mes"));
    // Only months 1 to 12 pass, so a manifest written with its month as 0 is refused here.
    if (*inputs.mes < 1 || *inputs.mes > 12)
        throw SigfisError(QStringLiteral("o mês do manifesto é inválido"));
    inputs.entidade = int(number("entidade"));
    inputs.nomeEntidade = text("nomeEntidade");
    inputs.unidade = text("unidade");
    inputs.nome = text("responsavel");
    inputs.cpf = text("cpf");
    inputs.dataInicioMandato = text("inicioMandato");
    inputs.tipoAto = text("tipoAto");
    // Not required: a missing or non-boolean value reads as false.
    inputs.ignorarContasSemRelacionamento = object.value(QStringLiteral("ignorarContasSemRelacionamento")).toBool();
    manifest.momento = QDateTime::fromString(text("momento"), Qt::ISODate);
    if (!manifest.momento.isValid())
        throw SigfisError(QStringLiteral("a data do manifesto é inválida"));
    manifest.versao = text("versao");
    // A missing file list reads as no files, and a file's missing line count reads as 0.
    for (const QJsonValue &value : object.value(QStringLiteral("arquivos")).toArray()) {
        const QJsonObject file = value.toObject();
        if (!file.value(QStringLiteral("nome")).isString() || !file.value(QStringLiteral("sha256")).isString())
            throw SigfisError(QStringLiteral("um arquivo do manifesto não tem nome ou SHA-256"));
        manifest.arquivos.append({file.value(QStringLiteral("nome")).toString(),
                                  file.value(QStringLiteral("sha256")).toString().toLatin1(),
                                  file.value(QStringLiteral("linhas")).toInteger()});
    }
    return manifest;
}

ZipHandle openForReading(const QString &path)
{
    int code = 0;
    // ZIP_CHECKCONS asks libzip for stricter consistency checks at open, so a truncated or altered
    // archive fails here, before any entry is read.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive)
        throw SigfisError(damaged(path, zipErrorText(code)));
    return ZipHandle(archive);
}

// The whole entry; libzip checks its CRC when the last byte is read.
QByteArray readEntry(zip_t *archive, const QString &path, const QString &name)
{
    // The size comes from the archive's directory; an entry that is absent or has no known size is
    // reported as missing.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8, &stat) != 0
        || !(stat.valid & ZIP_STAT_SIZE))
        throw SigfisError(damaged(path, QStringLiteral("falta %1").arg(name)));
    zip_file_t *entry = zip_fopen(archive, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    if (!entry)
        throw SigfisError(damaged(path, QString::fromLocal8Bit(zip_strerror(archive))));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(entry, bytes.data(), stat.size);
    // After exactly stat.size bytes, a further one-byte read must return 0: that proves the entry
    // ends there and drives libzip through its CRC check, whose failure makes a read return -1.
    char probe;
    const bool whole = read == zip_int64_t(stat.size) && zip_fread(entry, &probe, 1) == 0;
    // Taken before zip_fclose frees the entry; used only when the read was not whole.
    const QString reason = QString::fromLocal8Bit(zip_file_strerror(entry));
    zip_fclose(entry);
    if (!whole)
        throw SigfisError(damaged(path, QStringLiteral("%1: %2").arg(name, reason)));
    return bytes;
}

// The file's SHA-256 and its lines (line ends), read in pieces.
KeptFile describe(const QString &path, const QString &name)
{
    // Pieces of 1 MiB keep large files out of memory. Lines are counted as line ends, so "a\nb"
    // counts 1 and "a\nb\n" counts 2.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SigfisError(QStringLiteral("Não foi possível ler o arquivo %1:\n%2").arg(nativePath(path), file.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    KeptFile kept{name, {}, 0};
    QByteArray piece;
    while (!(piece = file.read(1 << 20)).isEmpty()) {
        hash.addData(piece);
        kept.linhas += piece.count('\n');
    }
    // read returns empty both at the end and on error, so the error state tells which one ended
    // the loop.
    if (file.error() != QFileDevice::NoError)
        throw SigfisError(QStringLiteral("Não foi possível ler o arquivo %1:\n%2").arg(nativePath(path), file.errorString()));
    kept.sha256 = hash.result().toHex();
    return kept;
}

void addFile(zip_t *archive, const QString &name, const QString &path)
{
    // Length -1 takes the whole file, which libzip reads only at zip_close, so the path must still
    // exist then; on success the archive owns the source, on failure it remains the caller's to
    // free.
    zip_source_t *source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, -1);
    if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
        if (source)
            zip_source_free(source);
        throw SigfisError(QString::fromLocal8Bit(zip_strerror(archive)));
    }
}

} // namespace

void RemittanceArchive::write(const QString &path, RemittanceManifest &manifest, const QString &folder,
                              const QString &logPath)
{
    // Every file is hashed and counted before the archive is created, so a file that cannot be
    // read throws before anything exists at path.
    for (KeptFile &file : manifest.arquivos)
        file = describe(folder + file.nome, file.nome);

    int code = 0;
    // ZIP_EXCL makes the open fail when path exists; that error is thrown outside the try, so the
    // catch below never removes a file this call did not create.
    ZipHandle archive(zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code));
    if (!archive)
        throw SigfisError(QStringLiteral("Não foi possível criar a cópia da remessa %1:\n%2")
                              .arg(nativePath(path), zipErrorText(code)));
    try {
        for (const KeptFile &file : manifest.arquivos)
            addFile(archive.get(), file.nome, folder + file.nome);
        // The log is stored under its base name beside the files, and is not one of the manifest's
        // files.
        addFile(archive.get(), QFileInfo(logPath).fileName(), logPath);
        const QByteArray json = QJsonDocument(manifestObject(manifest)).toJson();
        zip_source_t *source = zip_source_buffer(archive.get(), json.constData(), zip_uint64_t(json.size()), 0);
        if (!source || zip_file_add(archive.get(), kManifestName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            throw SigfisError(QString::fromLocal8Bit(zip_strerror(archive.get())));
        }
        // The buffer above must live until the archive is written here.
        if (zip_close(archive.get()) != 0)
            throw SigfisError(QString::fromLocal8Bit(zip_strerror(archive.get())));
        // A successful zip_close has already freed the archive, so the handle must let go of it
        // before ZipCloser would discard it again.
        archive.release();
    } catch (const SigfisError &error) {
        // Discarding first drops libzip's pending changes; then whatever reached path is removed,
        // and the message is rewrapped to name the archive.
        archive.reset();
        QFile::remove(path);
        throw SigfisError(QStringLiteral("Não foi possível gravar a cópia da remessa %1:\n%2")
                              .arg(nativePath(path), error.message()));
    }
}

// JSON that is not an object, including text that fails to parse, is reported as damage; errors
// from manifestOf are wrapped the same way so every message names the archive.
RemittanceManifest RemittanceArchive::readManifest(const QString &path)
{
    const ZipHandle archive = openForReading(path);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(readEntry(archive.get(), path, kManifestName), &parseError);
    if (!document.isObject())
        throw SigfisError(damaged(path, parseError.errorString()));
    try {
        return manifestOf(document.object());
    } catch (const SigfisError &error) {
        throw SigfisError(damaged(path, error.message()));
    }
}

QByteArray RemittanceArchive::readFile(const QString &path, const RemittanceManifest &manifest, const QString &fileName)
{
    const auto kept = std::find_if(manifest.arquivos.cbegin(), manifest.arquivos.cend(),
                                   [&fileName](const KeptFile &file) { return file.nome == fileName; });
    // A file the manifest does not list yields empty bytes without opening the archive, which
    // callers take as a file the run did not write.
    if (kept == manifest.arquivos.cend())
        return {};
    const ZipHandle archive = openForReading(path);
    QByteArray bytes = readEntry(archive.get(), path, fileName);
    // toHex gives lowercase hex, the same form describe stored, so the comparison is byte for
    // byte.
    if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != kept->sha256)
        throw SigfisError(damaged(path, QStringLiteral("%1 não confere com o manifesto").arg(fileName)));
    return bytes;
}
