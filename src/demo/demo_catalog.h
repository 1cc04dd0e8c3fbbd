#pragma once

#include <QList>
#include <QString>

// The fixed code tables of the demo, shared by the database and by the
// court's parameter tables so that most related codes exist in both.

struct CatalogAccount
{
    QString balco;
    QString titco;
    QString dc;
    QString codigoTce; // the court's account, empty when not related
    QString seqTce;    // empty when not related
    bool inCourtChart = true;
};

struct CatalogExpense
{
    QString catec;
    QString nome;
    bool inCourtTable = true;
};

struct CatalogRevenue
{
    QString codre;
    QString nomre;
    QString balcoTce; // empty when not related
    bool inCourtTable = true;
};

struct CatalogSource
{
    QString foncodigo;
    QString descricao;
    QString fongrupo;
    QString tce;      // empty when not related
    bool inCourtTable = true;
};

const QList<CatalogAccount> &catalogAccounts();
const QList<CatalogExpense> &catalogExpenses();
const QList<CatalogRevenue> &catalogRevenues();
const QList<CatalogSource> &catalogSources();

// The court's grouping items of the expenditure and revenue tables.
const QList<std::pair<QString, QString>> &courtExpenseGroups();
const QList<std::pair<QString, QString>> &courtRevenueGroups();
