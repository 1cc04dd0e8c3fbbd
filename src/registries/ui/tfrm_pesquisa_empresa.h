#pragma once

#include "shell/database_session.h"

#include <QDialog>
#include <QSqlDatabase>

#include <optional>

class QLabel;
class QPushButton;
class QTableView;
class EntityListModel;

// "Pesquisa de Entidades": picks an accounting entity from TABEMPRESA.
// The caller reads current() after the dialog was accepted.
class TFrmPesquisaEmpresa : public QDialog
{
    Q_OBJECT

public:
    // Reads the entities at once; throws SigfisError when the query fails.
    explicit TFrmPesquisaEmpresa(QSqlDatabase database, QWidget *parent = nullptr);
    ~TFrmPesquisaEmpresa() override;

    // The entity of the grid's current row; nothing when the table is empty.
    std::optional<EntityRecord> current() const;

    QTableView *grid() const { return m_grid; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnVoltar() const { return m_btnVoltar; }

private:
    EntityListModel *m_model;
    QTableView *m_grid;
    QPushButton *m_btnOk;
    QPushButton *m_btnVoltar;
};
