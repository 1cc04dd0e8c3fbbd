#pragma once

#include "relationships/court_table.h"
#include "shell/write_transaction.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct KeboSettings;

// The relations a new exercise can take from the previous one.
enum class CopiedRelation { Entidade, Fonte, Receita, Plano };

// What the copy does with one relation of the current exercise.
enum class CopyStatus {
    Copiar,     // empty now: takes the previous exercise's value
    Conflito,   // holds another value now: copied only when overwriting
    Ambiguo,    // the previous exercise holds several values for the key
    AusenteTce, // the previous value is not in the current court table
};

inline constexpr CopiedRelation kCopiedRelations[] = {CopiedRelation::Entidade, CopiedRelation::Fonte,
                                                      CopiedRelation::Receita, CopiedRelation::Plano};

QString relationName(CopiedRelation relation); // "ENTIDADE", "FONTE", "RECEITA", "PLANO"
QString copyStatusName(CopyStatus status);     // "copiar", "conflito", "ambiguo", "ausente-tce"

// A relation of the current exercise that the previous one would change or
// cannot change. Keys: ENTIDADE the entity, FONTE the funding source,
// RECEITA entity/revenue classification/sheet, PLANO entity/account (entity 0
// for the general chart). A chart value reads court account/court sequence.
struct RelationDifference
{
    CopiedRelation relation;
    QString key;
    QString current;
    QString previous;
    CopyStatus status;
    PendingChange update; // the copy of the value; empty for the rows never copied
};

struct RelationCopyCounts
{
    int copiar = 0;
    int conflito = 0;
    int ambiguo = 0;
    int ausenteTce = 0;
};

// The court tables the copied codes must be found in: the installation's
// current ones.
struct CopyCourtTables
{
    CourtTable fontes;
    CourtTable receitas;
    CourtTable plano;

    // Throws SigfisError naming a missing or unreadable table.
    static CopyCourtTables load(const QString &tabdefFolder);
};

// Years between the exercise of Kebo.ini and an earlier exercise; throws
// SigfisError when `year` is not an earlier exercise year.
int yearsBefore(const KeboSettings &settings, const QString &year);

// Copies the relations of the previous exercise's database into the current
// one. Keys are matched as the exercises share them: entities, funding
// sources and accounts by their codes, revenue by entity and classification
// (sheet numbers change from one exercise to the next). A chart account
// copied takes its court sequence from the current court chart.
class RelationCopy
{
public:
    RelationCopy(QSqlDatabase current, QSqlDatabase previous, const CopyCourtTables &tables);

    // The differences, relation by relation in key order. Reads only.
    QList<RelationDifference> compare() const;

    // The rows a copy writes: every `copiar` row, and the `conflito` ones
    // when overwriting.
    static QList<RelationDifference> rowsToCopy(const QList<RelationDifference> &rows, bool overwrite);

    // Writes the rows in one write transaction: all or nothing. A row changed
    // by someone else since it was compared fails the copy. Returns the
    // failures, one per failed row naming it; empty when committed. Throws
    // SigfisError when the transaction itself fails.
    QStringList apply(const QList<RelationDifference> &rows) const;

    static RelationCopyCounts count(const QList<RelationDifference> &rows, CopiedRelation relation);

private:
    QSqlDatabase m_current;
    QSqlDatabase m_previous;
    CopyCourtTables m_tables;
};
