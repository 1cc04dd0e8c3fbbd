#pragma once

#include "registries/funding_link_lookup.h"

#include <QDialog>
#include <QSqlDatabase>

#include <optional>

class QCheckBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStandardItemModel;
class QTreeView;

// "Pesquisa de Vínculos": picks a funding link from a tree of groups and
// links. The caller reads current() after the dialog was accepted.
class TFrmPesquisaVinculo : public QDialog
{
    Q_OBJECT

public:
    // Loads the links at once; throws SigfisError when the query fails.
    explicit TFrmPesquisaVinculo(QSqlDatabase database, QWidget *parent = nullptr);
    ~TFrmPesquisaVinculo() override;

    // The link row the tree last moved to; the first row until a link is
    // chosen, nothing when there is no link.
    std::optional<FundingLinkRow> current() const;

    QLineEdit *edit1() const { return m_edit1; }
    QCheckBox *check() const { return m_check; }
    QTreeView *tree() const { return m_tree; }
    QPushButton *btnConfirmar() const { return m_btnConfirmar; }

    // Reads the links again from the search text and the check box.
    void carregar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PEGA(const QModelIndex &node);
    void confirmar();

    QSqlDatabase m_database;
    QList<FundingLinkRow> m_rows;
    int m_current = 0;
    QStandardItemModel *m_model;
    QLineEdit *m_edit1;
    QCheckBox *m_check;
    QTreeView *m_tree;
    QPushButton *m_btnPesquisar;
    QPushButton *m_btnConfirmar;
    QPushButton *m_btnCancelar;
};
