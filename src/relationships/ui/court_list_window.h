#pragma once

#include "relationships/ui/court_table_model.h"

#include <QDialog>

class QLabel;
class QStatusBar;
class QTableView;
class QVBoxLayout;
class QHBoxLayout;

// A window listing a court table: title line, grid with whole rows
// selected, buttons and the row count in the status bar. Enter or a double
// click in the grid chooses the current row.
class CourtListWindow : public QDialog
{
    Q_OBJECT

public:
    CourtTableModel *model() const { return m_model; }
    QTableView *grid() const { return m_grid; }
    QLabel *lblTitulo() const { return m_lblTitulo; }
    QStatusBar *statusBar() const { return m_statusBar; }

    void setTitleLine(const QString &title);
    // The value of the grid's current row; empty when there is none.
    QString currentValue(const QString &field) const;

protected:
    CourtListWindow(QList<GridColumn> columns, QWidget *parent);

    QVBoxLayout *topArea() const { return m_topArea; }
    QHBoxLayout *buttonArea() const { return m_buttonArea; }
    void showCount();
    // Loaded into the model at its first row; a loader error throws.
    void loadTable(const QString &path, const QString &sortField = {});
    void applyFilter(const QString &expression);

    // A typed text as a literal of a filter expression.
    static QString quoted(const QString &text);

    // Enter or double click in the grid.
    virtual void chooseRow() = 0;

private:
    CourtTableModel *m_model;
    QTableView *m_grid;
    QLabel *m_lblTitulo;
    QVBoxLayout *m_topArea;
    QHBoxLayout *m_buttonArea;
    QStatusBar *m_statusBar;
};
