#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// A funding link (code of application) with its group's name.
struct FundingLinkRow
{
    QString vingrupo;
    QString vincodigo;
    QString vincodigonome;
    QString vingruponome;

    // "001   RECURSOS PRÓPRIOS": the caption of the group's node.
    QString groupCaption() const;
    // "001 002   IMPOSTOS": the caption of the link's node.
    QString linkCaption() const;
};

namespace funding_link_lookup {

// The links whose name matches the search terms (MONTA_FILTRO_LIKE); with no
// terms, every link or, with `onlyUsed`, the links that a revenue sheet, an
// expense sheet or a bank account uses. Ordered by group and code. Throws
// SigfisError when the query fails.
QList<FundingLinkRow> load(const QSqlDatabase &database, const QString &terms, bool onlyUsed);

} // namespace funding_link_lookup
