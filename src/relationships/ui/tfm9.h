#pragma once

#include "relationships/court_table.h"
#include "relationships/ui/relationship_window.h"

#include <optional>

class QComboBox;
class QPushButton;

// "Relacionamento da Receita Orçamentária": the court's revenue code
// (BALCO_TCE) of each budgetary revenue sheet.
class TFM9 : public RelationshipWindow
{
    Q_OBJECT

public:
    static inline const QString kConsolidado = QStringLiteral("<CONSOLIDADO>");

    // `courtFolder` is the parameter-table folder, ending with a separator.
    TFM9(DatabaseSession &dm, const QString &courtFolder, QWidget *parent = nullptr);

    void FormShow();
    void BitAplicarClick();
    // "Marcar Todos os Itens" (true) and "Desmarcar Todos os Itens" (false).
    void marcarTodos(bool marcar);
    // Lists the entity's sheets and makes the first of the classification
    // the current row; false when the list has none.
    bool locate(int empresa, const QString &codre);

    QComboBox *cboEnt() const { return m_cboEnt; }

protected:
    void DBGrid1F2() override;
    QString courtDescription(int row) const override;

private:
    QString m_courtFolder;
    std::optional<CourtTable> m_cdsXML;
    QComboBox *m_cboEnt;
    QPushButton *m_BitAplicar;
};
