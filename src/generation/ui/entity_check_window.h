#pragma once

#include "generation/entity_check.h"

#include <QDialog>

class EntityCheckModel;
class QPushButton;
class QTableView;

// "Verificar Todas as Entidades": one row per entity with its files with
// errors and its log rows. A row opens that entity's log ("Abrir Log",
// double click or Enter); an entity without a unit says so.
class EntityCheckWindow : public QDialog
{
    Q_OBJECT

public:
    explicit EntityCheckWindow(const QList<EntityCheck> &checks, QWidget *parent = nullptr);

    // The row chosen when the window closed with "Abrir Log"; -1 otherwise.
    int chosen() const { return m_chosen; }

    QTableView *grid() const { return m_grid; }
    QPushButton *btnAbrir() const { return m_btnAbrir; }

private:
    void choose();

    EntityCheckModel *m_model;
    QTableView *m_grid;
    QPushButton *m_btnAbrir;
    int m_chosen = -1;
};
