#pragma once

#include "annexes/statement_model.h"

#include <QList>
#include <QString>

#include <optional>

// One entry of the annex browser's list and what a click on it does: a Word
// template, or a statement of the table of statements.
struct AnnexEntry
{
    enum class Icon { Statement = 0, Document = 1, Template = 2 };

    QString modelo;    // "MODELO 6"
    QString descricao;
    Icon icon = Icon::Statement;
    QString templateFile;                 // a template's file name ("Modelo.01.doc")
    std::optional<StatementId> statement; // a statement's id

    bool isTemplate() const { return !statement; }
    bool usesWaitWindow() const;

    // The 27 entries in the order of the list.
    static const QList<AnnexEntry> &all();
};
