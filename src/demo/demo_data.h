#pragma once

#include "demo/batch_database.h"
#include "demo/demo_random.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

// What one generator leaves for the next: the keys and classifications that
// the movement refers to.

struct DemoEntity
{
    int empresa = 0;
    QString nome;
    QString cnpj;
    int codaudesp = 0;     // 0: not related to the court yet
    int creditor = 0;      // CODIF of the entity itself (payroll)
    int monthlyCommitments = 0; // ordinary commitments a month at scale 1
};

// A budget allocation sheet (DESDIS).
struct DemoSheet
{
    int ficha = 0;
    int empresa = 0;
    QString poder, orgao, codlo, funcao, subfuncao, programa, projativ, catec;
    QString fongrupo, foncodigo, vingrupo, vincodigo, tipo;
    bool extra = false;
    QString rproc;  // 'S'/'N' on the remaining-payables sheets
    qint64 dotac = 0; // cents
};

// A financial account (DESCON).
struct DemoAccount
{
    QString conta;
    int empresa = 0;
    QString balco;
    QString vingrupo, vincodigo;
    int nextCheque = 1;
};

// A revenue sheet (RECDIS).
struct DemoRevenueSheet
{
    int ficha = 0;
    int empresa = 0;
    QString codre, nomre, vingrupo, vincodigo, balco;
    bool extra = false;
    qint64 monthly = 0; // expected collection a month, cents
    int entriesPerMonth = 1;
};

struct DemoCreditor
{
    int codif = 0;
    QString nome;
    QString insmf;
    bool person = false;
};

struct DemoContract
{
    QString codigo;
    int empresa = 0;
    QString numlic;
    int codif = 0;
    QDate start, end;
    qint64 value = 0; // cents
    const DemoSheet *sheet = nullptr;
};

// A commitment (DESPES) with what its liquidations and payments need.
struct DemoCommitment
{
    int pkemp = 0;
    int nempg = 0;
    const DemoSheet *sheet = nullptr;
    int codif = 0;
    QDate date;
    qint64 value = 0; // cents, after the reversal
    QString tpem;
    QString catec;
};

struct DemoContext
{
    DemoContext(BatchDatabase &database, int year, int scale);

    BatchDatabase &db;
    DemoRandom random;
    int year;
    int scale;     // multiplies the movement of the demo month
    // How many times the month's movement is written: the scale in the demo
    // month, once in the others, so a large build stays quick.
    int scaleOf(int month) const { return month == kDemoMonth ? scale : 1; }
    static constexpr int kDemoMonth = 3;
    int structure; // multiplies the registers, far less than the scale

    QList<DemoEntity> entities;
    QList<DemoSheet> sheets;
    QList<DemoAccount> accounts;
    QList<DemoRevenueSheet> revenueSheets;
    QList<DemoCreditor> suppliers; // firms
    QList<DemoCreditor> servants;  // people
    QList<DemoContract> contracts;
    QStringList tenders;           // NUMLIC of every tender
    QList<QString> stockItems;     // CADPRO codes
    QStringList destinations;      // CADDESTINO codes

    int nextPkemp = 1;
    int nextOrdpg = 1;
    int nextOrdcai = 1;
    int nextOrdcaibanco = 1;
    int nextCodif = 1;

    const DemoEntity &entity(int empresa) const;
    // The entity's account for a funding link, else its main account.
    DemoAccount &accountFor(int empresa, const QString &vingrupo, const QString &vincodigo);
    DemoAccount &mainAccount(int empresa);
    // The extra-budgetary revenue sheet of an entity that receives a retention.
    const DemoRevenueSheet &retentionSheet(int empresa, const QString &balco) const;

    // A daily ledger entry pair: debit one account, credit the other.
    void ledger(int empresa, const QDate &date, int ie, const QString &debit, const QString &credit, qint64 cents);
    // A book entry on a financial account (money in when positive) and, once
    // the bank shows it, its statement entry.
    void bankEntry(DemoAccount &account, const QDate &date, const QString &cheque, const QString &nome, qint64 cents);
};

// Money in cents as the value bound to a NUMERIC column.
inline double reais(qint64 cents)
{
    return double(cents) / 100.0;
}

// The generators, in the order they run.
void writeInstallationAndBudget(DemoContext &context);
void writeProcurement(DemoContext &context);
void writeMovement(DemoContext &context);
void writeAssetsAndStock(DemoContext &context);
