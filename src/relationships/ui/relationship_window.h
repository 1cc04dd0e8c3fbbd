#pragma once

#include "relationships/relationship_edit_buffer.h"
#include "relationships/ui/relationship_table_model.h"
#include "widgets/unsaved_edits_dialog.h"

class DatabaseSession;
class QLabel;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class RelationshipGrid;

// A relationship window: a grid over the database's rows whose edits stay
// in the window until "save" applies them in one write transaction; closed
// with unsaved edits, it asks whether to save them. Rows cannot be inserted
// or deleted.
class RelationshipWindow : public UnsavedEditsDialog
{
    Q_OBJECT

public:
    struct Texts
    {
        QString caption;
        QString title;
        QStringList hints;          // bottom panel
        QString saveButton;         // "&OK" or "&Salvar"
        QString savedMessage;       // shown after a save
        QString countSuffix;        // status bar after the row count; empty: no status bar
        bool courtLine = false;     // the "TCE-RJ: " line below the grid
    };

    RelationshipEditBuffer &buffer() { return m_buffer; }
    const RelationshipEditBuffer &buffer() const { return m_buffer; }
    RelationshipTableModel *model() const { return m_model; }
    RelationshipGrid *grid() const { return m_grid; }
    QPushButton *btnOK() const { return m_btnOK; }
    QPushButton *btncancelar() const { return m_btncancelar; }
    QLabel *lblTitulo2() const { return m_lblTitulo2; }
    QStatusBar *statusBar() const { return m_statusBar; }

    // The grid's current row, -1 when none.
    int currentRow() const;
    // Makes the first row whose field holds the value (trailing blanks not
    // counted) the current one, on its editable cell; false when none does.
    bool locate(const QString &field, const QString &value);

    // Applies the edits; true when they were saved.
    bool btnOKClick();
    void btncancelarClick();

protected:
    RelationshipWindow(DatabaseSession &dm, RelationshipEditBuffer buffer, QList<GridColumn> columns,
                       const Texts &texts, QWidget *parent);

    // Reads the rows again at the first row; edits are dropped.
    void reopen(const QString &sql, const QVariantList &values = {});
    void showCount();
    // Sets an editable value of the current row, as typing it would.
    void setCurrentValue(const QString &field, const QString &value);

    // Where a subclass puts its controls above the grid.
    QVBoxLayout *topArea() const { return m_topArea; }

    // F2 in the grid; by default it edits the current cell.
    virtual void DBGrid1F2();
    // The text of the "TCE-RJ: " line for a row.
    virtual QString courtDescription(int row) const;
    // Why the edits may not be saved as they are; empty when they may.
    virtual QString saveRefusal() const;
    void updateCourtLine();

    bool hasUnsavedEdits() override;
    bool saveEdits() override;
    void discardEdits() override;

    DatabaseSession &m_dm;

private:
    RelationshipEditBuffer m_buffer;
    RelationshipTableModel *m_model;
    RelationshipGrid *m_grid;
    QVBoxLayout *m_topArea;
    QLabel *m_lblTitulo2 = nullptr;
    QPushButton *m_btnOK;
    QPushButton *m_btncancelar;
    QStatusBar *m_statusBar = nullptr;
    Texts m_texts;
};
