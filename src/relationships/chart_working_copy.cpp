/*
 * Ledger accounts move between the database, a working copy on disk, the court's chart and an
 * exchange file. readChartAccounts reads them from the database. refreshChartCache merges them
 * into the DataPacket file, and loadChartCache reads that file back in code order. setCourtAccount
 * and chartRelation fill and check each account's CODIGO_TCE and SEQ_TCE against a CourtTable.
 * saveChartRelation writes them back, one transaction per account. Each account is identified by
 * the key that accountKey builds from BALCO and EMPRESA. The exchange file matches accounts by
 * BALCO alone.
 */
#include "relationships/chart_working_copy.h"

#include "relationships/data_packet.h"
#include "common/sigfis_error.h"
#include "shell/read_failure.h"
#include "shell/write_transaction.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// loadChartCache finds these fields by name, so their order only fixes how the file is written.
QList<DataPacketField> cacheFields()
{
    return {{QStringLiteral("BALCO"), DataPacketFieldType::String, 30},
            {QStringLiteral("TITCO"), DataPacketFieldType::String, 120},
            {QStringLiteral("CODIGO_TCE"), DataPacketFieldType::String, 255},
            {QStringLiteral("SEQ_TCE"), DataPacketFieldType::String, 10},
            {QStringLiteral("EMPRESA"), DataPacketFieldType::Int32}};
}

// For example, BALCO "11100000" with EMPRESA 0 gives "11100000/0", and the same code in entity 3
// gives "11100000/3", so the two stay distinct.
QString accountKey(const QString &balco, int empresa)
{
    return balco + QLatin1Char('/') + QString::number(empresa);
}

// Builds the text shown in skipped and failed messages; a general-chart account shows only its
// code.
QString accountName(const ChartAccount &account)
{
    return account.empresa > 0 ? QStringLiteral("%1 (entidade %2)").arg(account.balco).arg(account.empresa)
                               : account.balco;
}

// The stable sort keeps accounts that share a BALCO across entities in their previous relative
// order.
void sortByCode(QList<ChartAccount> &accounts)
{
    std::stable_sort(accounts.begin(), accounts.end(),
                     [](const ChartAccount &a, const ChartAccount &b) { return a.balco < b.balco; });
}

// Empty text becomes a null QVariant, so blank codes are written as NULL both to the file and to
// the database.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

QList<ChartAccount> readChartAccounts(QSqlDatabase database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // The first part keeps only entity accounts with at least one CONDIA row for the same BALCO
    // and EMPRESA. The second adds the general chart's accounts whose characters 5 and 6 are "00",
    // with EMPRESA 0. UNION drops repeated rows, and ORDER BY 1 sorts by BALCO.
    if (!query.exec(QStringLiteral(
            "SELECT DISTINCT K.BALCO, K.TITCO, K.CODIGO_TCE, K.SEQ_TCE, K.EMPRESA FROM CONPLA_KEBO K "
            "INNER JOIN CONDIA D ON D.BALCO = K.BALCO AND D.EMPRESA = K.EMPRESA "
            "UNION "
            "SELECT DISTINCT BALCO, TITCO, CODIGO_TCE, SEQ_TCE, 0 FROM CONPLA WHERE SUBSTRING(BALCO FROM 5 FOR 2) = '00' "
            "ORDER BY 1")))
        throw SigfisError(QStringLiteral("Erro ao ler o plano de contas:\n") + query.lastError().text());
    QList<ChartAccount> accounts;
    while (query.next())
        accounts.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toInt()});
    throwIfReadFailed(query, QStringLiteral("Erro ao ler o plano de contas:"));
    return accounts;
}

QList<ChartAccount> loadChartCache(const QString &path)
{
    const DataPacket packet = DataPacket::load(path);
    const int balco = packet.fieldIndex(QStringLiteral("BALCO"));
    const int titco = packet.fieldIndex(QStringLiteral("TITCO"));
    const int codigo = packet.fieldIndex(QStringLiteral("CODIGO_TCE"));
    const int seq = packet.fieldIndex(QStringLiteral("SEQ_TCE"));
    const int empresa = packet.fieldIndex(QStringLiteral("EMPRESA"));
    // All five fields must be present. A file that lacks any of them throws, naming the path.
    if (balco < 0 || titco < 0 || codigo < 0 || seq < 0 || empresa < 0)
        throw SigfisError(QStringLiteral("O arquivo %1 não tem os campos do plano de contas.").arg(path));
    QList<ChartAccount> accounts;
    for (const QVariantList &row : packet.rows)
        accounts.append({row[balco].toString(), row[titco].toString(), row[codigo].toString(), row[seq].toString(),
                         row[empresa].toInt()});
    // The sort is needed because refreshChartCache appends new accounts at the end of the file, so
    // the file's order need not be code order.
    sortByCode(accounts);
    return accounts;
}

void saveChartCache(const QString &path, const QList<ChartAccount> &accounts)
{
    DataPacket packet;
    packet.fields = cacheFields();
    for (const ChartAccount &account : accounts)
        packet.rows.append({account.balco, account.titco, textOrNull(account.codigoTce), textOrNull(account.seqTce),
                            qint64(account.empresa)});
    packet.save(path);
}

void refreshChartCache(const QString &path, const QList<ChartAccount> &accounts)
{
    if (accounts.isEmpty())
        return;
    // A missing file starts from an empty copy. A malformed one throws before anything is saved.
    QList<ChartAccount> cache = QFileInfo::exists(path) ? loadChartCache(path) : QList<ChartAccount>();
    QHash<QString, qsizetype> positions;
    // positions maps each key to its index in cache. Suppose cache holds "111/0" at 0 and the
    // database brings "111/0" and "222/5". The first replaces entry 0; the second is appended at 1
    // and recorded there, so a repeat of "222/5" would overwrite it instead of being added twice.
    for (qsizetype i = 0; i < cache.size(); ++i)
        positions.insert(accountKey(cache[i].balco, cache[i].empresa), i);
    for (const ChartAccount &account : accounts) {
        const auto found = positions.constFind(accountKey(account.balco, account.empresa));
        if (found != positions.cend()) {
            // The whole record is replaced, so the database's code and sequence win over edits
            // made in the file. Accounts that exist only in the file are kept.
            cache[*found] = account;
        } else {
            positions.insert(accountKey(account.balco, account.empresa), cache.size());
            cache.append(account);
        }
    }
    saveChartCache(path, cache);
}

bool setCourtAccount(ChartAccount &account, const QString &code, const CourtTable *chart)
{
    // The code is stored even when it is not in the chart. In that case the function returns false
    // and leaves the previous seqTce in place.
    account.codigoTce = code;
    if (code.isEmpty()) {
        account.seqTce.clear();
        return true;
    }
    if (!chart)
        return true;
    const int row = chart->find(QStringLiteral("CONTA"), code);
    if (row < 0)
        return false;
    account.seqTce = chart->value(row, QStringLiteral("SEQ"));
    return true;
}

ChartRelation chartRelation(const QString &codigoTce, const QString &seqTce, const CourtTable &chart)
{
    // Both values are trimmed before comparing. For example, code "1.1" with SEQ "12" in the chart
    // gives Valida for seq " 12 " and SequenciaDivergente for "13". A blank code with a filled seq
    // is looked up as "" and normally gives ContaInexistente.
    const QString codigo = codigoTce.trimmed();
    const QString seq = seqTce.trimmed();
    if (codigo.isEmpty() && seq.isEmpty())
        return ChartRelation::Nenhuma;
    const int row = chart.find(QStringLiteral("CONTA"), codigo);
    if (row < 0)
        return ChartRelation::ContaInexistente;
    return chart.value(row, QStringLiteral("SEQ")).trimmed() == seq ? ChartRelation::Valida
                                                                      : ChartRelation::SequenciaDivergente;
}

void exportChartRelation(const QString &path, const QList<ChartAccount> &accounts)
{
    DataPacket packet;
    // Only accounts with a non-blank code are written. EMPRESA is not written, which is why import
    // matches by BALCO alone.
    packet.fields = {{QStringLiteral("BALCO"), DataPacketFieldType::String, 20},
                     {QStringLiteral("SIGFIS"), DataPacketFieldType::String, 30},
                     {QStringLiteral("SEQTCE"), DataPacketFieldType::String, 10}};
    for (const ChartAccount &account : accounts)
        if (!account.codigoTce.trimmed().isEmpty())
            packet.rows.append({account.balco, account.codigoTce, textOrNull(account.seqTce)});
    packet.save(path);
}

int importChartRelation(const QString &path, QList<ChartAccount> &accounts)
{
    const CourtTable file = CourtTable::load(path);
    int changed = 0;
    for (int row = 0; row < file.rowCount(); ++row) {
        // CourtTable::value throws when the file lacks BALCO, SIGFIS or SEQTCE.
        const QString balco = file.value(row, QStringLiteral("BALCO"));
        // Only the first account with this BALCO is changed. File rows whose code is not in the
        // list are skipped and not counted, while a code repeated in the file is counted once per
        // row.
        const auto account = std::find_if(accounts.begin(), accounts.end(),
                                          [&](const ChartAccount &a) { return a.balco == balco; });
        if (account == accounts.end())
            continue;
        account->codigoTce = file.value(row, QStringLiteral("SIGFIS"));
        account->seqTce = file.value(row, QStringLiteral("SEQTCE"));
        ++changed;
    }
    return changed;
}

ChartSaveResult saveChartRelation(QSqlDatabase database, QList<ChartAccount> &accounts)
{
    QSet<QString> existing;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // Entity accounts carry their EMPRESA, and every CONPLA account is keyed with 0, matching how
    // accountKey identifies general-chart accounts.
    if (!query.exec(QStringLiteral("SELECT BALCO, EMPRESA FROM CONPLA_KEBO WHERE EMPRESA > 0 "
                                   "UNION SELECT BALCO, 0 FROM CONPLA")))
        throw SigfisError(QStringLiteral("Erro ao ler o plano de contas:\n") + query.lastError().text());
    while (query.next())
        existing.insert(accountKey(query.value(0).toString(), query.value(1).toInt()));
    throwIfReadFailed(query, QStringLiteral("Erro ao ler o plano de contas:"));
    // Finishing releases the result set before the updates run on the same connection.
    query.finish();

    // A sorted copy makes the writes and the messages follow code order, while accounts itself
    // keeps its order.
    QList<ChartAccount> ordered = accounts;
    sortByCode(ordered);
    ChartSaveResult result;
    WriteTransaction transaction(database);
    for (const ChartAccount &account : ordered) {
        if (!existing.contains(accountKey(account.balco, account.empresa))) {
            result.skipped.append(accountName(account));
            continue;
        }
        PendingChange change;
        if (account.empresa > 0) {
            change.sql = QStringLiteral("UPDATE CONPLA_KEBO SET SEQ_TCE = ?, CODIGO_TCE = ? WHERE EMPRESA = ? AND BALCO = ?");
            change.values = {textOrNull(account.seqTce), textOrNull(account.codigoTce), account.empresa, account.balco};
        } else {
            change.sql = QStringLiteral("UPDATE CONPLA SET SEQ_TCE = ?, CODIGO_TCE = ? WHERE BALCO = ?");
            change.values = {textOrNull(account.seqTce), textOrNull(account.codigoTce), account.balco};
        }
        // A result of 0 counts as saved. Otherwise the first error is reported with the account's
        // name, that account's change is rolled back, and the loop moves on to the next account.
        if (transaction.apply({change}) == 0) {
            ++result.saved;
        } else {
            result.failed.append(accountName(account) + QStringLiteral(": ") + transaction.lastErrors().first().error);
            transaction.rollback();
        }
    }
    // The removal uses the same key set as the skip, so exactly the skipped accounts leave the
    // caller's list.
    accounts.removeIf([&](const ChartAccount &account) {
        return !existing.contains(accountKey(account.balco, account.empresa));
    });
    return result;
}
