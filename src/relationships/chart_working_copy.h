#pragma once

#include "relationships/court_table.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A ledger account with its relation to the court's chart, as the
// chart-of-accounts relationship keeps it in its working copy. An account
// is identified by BALCO and EMPRESA together; EMPRESA 0 is the general
// chart (CONPLA), any other the entity's accounts (CONPLA_KEBO).
struct ChartAccount
{
    QString balco;
    QString titco;
    QString codigoTce;
    QString seqTce;
    int empresa = 0;

    // Characters 5 and 6 of the code are "00".
    bool isTitle() const { return balco.mid(4, 2) == QLatin1String("00"); }
    bool isRelated() const { return !seqTce.trimmed().isEmpty(); }
    friend bool operator==(const ChartAccount &, const ChartAccount &) = default;
};

// CODIGO_TCE of CONPLA_KEBO and CONPLA holds 20 characters.
inline constexpr int kCourtAccountCodeLength = 20;

// The working copy lives in the parameter-table folder between uses.
inline const QString kChartCacheFile = QStringLiteral("CONFIG_PLANO_CONTAS_RJ.XML");

// The accounts to relate: entity accounts with movement and the title
// accounts of the general chart, by code. A query error throws SigfisError.
QList<ChartAccount> readChartAccounts(QSqlDatabase database);

// The working copy in code order; a malformed file throws SigfisError.
QList<ChartAccount> loadChartCache(const QString &path);
void saveChartCache(const QString &path, const QList<ChartAccount> &accounts);

// Puts the database's relation over the working copy: an account already
// there takes the database's values, a new one is appended; then saves it.
// Without accounts the file is left as it is.
void refreshChartCache(const QString &path, const QList<ChartAccount> &accounts);

// Typing a court account code: a code found in the chart brings its SEQ;
// an unknown code keeps the previous SEQ_TCE; an emptied code clears it.
// False when a filled code is not in the chart.
bool setCourtAccount(ChartAccount &account, const QString &code, const CourtTable *chart);

// How the court's chart takes an account's relation (CODIGO_TCE and
// SEQ_TCE, blanks around them not counted).
enum class ChartRelation {
    Nenhuma,             // neither code nor sequence number
    Valida,              // the code is a CONTA of the chart and the number its SEQ
    ContaInexistente,    // the chart lacks the code
    SequenciaDivergente, // the chart gives the code another SEQ
};
ChartRelation chartRelation(const QString &codigoTce, const QString &seqTce, const CourtTable &chart);

// The exchange file carries the related accounts between installations:
// BALCO, SIGFIS (the court account) and SEQTCE.
void exportChartRelation(const QString &path, const QList<ChartAccount> &accounts);
// Puts each file row's relation on the first account of its code; the
// number of accounts changed.
int importChartRelation(const QString &path, QList<ChartAccount> &accounts);

// Writes CODIGO_TCE and SEQ_TCE of every account, each in its own
// transaction. Accounts the database no longer holds are skipped and taken
// out of `accounts`: they could never be saved, and are reported once.
struct ChartSaveResult
{
    int saved = 0;
    QStringList skipped; // "BALCO (entidade EMPRESA)"
    QStringList failed;  // the same, with the reason
};
ChartSaveResult saveChartRelation(QSqlDatabase database, QList<ChartAccount> &accounts);
