#pragma once

#include "shell/installation.h"

#include <QList>
#include <QWidget>

class QTableView;
class StatusListModel;
struct StatusEntry;

// The status list of a run, one row per file, with the legend of its
// pictures below. A double click on a written file opens it in the text
// editor of the installation (Kebo.ini, ZADUD/BLOCO_NOTAS).
class StatusListPane : public QWidget
{
    Q_OBJECT

public:
    explicit StatusListPane(const Installation &installation, QWidget *parent = nullptr);

    StatusListModel *model() const { return m_model; }

    // A file that starts: its row, current and in view.
    void addFile(const QString &fileName);
    // The current row as the run left it.
    void setCurrent(const StatusEntry &entry);
    // The rows of a run already done.
    void showEntries(const QList<StatusEntry> &entries);
    void clear();

private:
    void lstStatusDblClick(const QModelIndex &index);

    Installation m_installation;
    StatusListModel *m_model;
    QTableView *lstStatus;
};
