#pragma once

#include <QList>
#include <QString>

// One entry of the annex browser's list and what a click on it does.
struct AnnexEntry
{
    enum class Icon { Statement = 0, Document = 1, Template = 2 };
    enum class Action {
        Template,          // open the Word template `target`
        Statement,         // open the statement window `target` with the month
        StatementWithWait, // the same, over the wait window
        DirectPrint,       // print the statement `target` at once, over the wait window
        Dialog,            // open the window `target`, which takes no month
    };

    QString modelo;    // "MODELO 6"
    QString descricao;
    Icon icon = Icon::Statement;
    Action action = Action::Statement;
    QString target; // the template's file name or the statement window's class

    bool isTemplate() const { return action == Action::Template; }
    bool usesWaitWindow() const { return action == Action::StatementWithWait || action == Action::DirectPrint; }

    // The 27 entries in the order of the list.
    static const QList<AnnexEntry> &all();
};
