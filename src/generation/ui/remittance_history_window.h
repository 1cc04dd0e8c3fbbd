#pragma once

#include "generation/entity_check.h"
#include "generation/remittance_comparison.h"
#include "shell/installation.h"

#include <QDialog>

class DatabaseSession;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class RemittanceMonthsModel;

// "Remessas do Exercício": for the chosen entity, the twelve months with
// what was generated and sent and whether the books still match what was
// sent; a month's kept runs; marking the latest as sent; the comparison of
// a month, printable and exportable as the statements are.
class RemittanceHistoryWindow : public QDialog
{
    Q_OBJECT

public:
    RemittanceHistoryWindow(const Installation &installation, DatabaseSession &dm, StepFactory steps, RecordKeys keys,
                            QWidget *parent = nullptr);
    ~RemittanceHistoryWindow() override;

    QComboBox *cboEntidade;
    QPushButton *btnMarcarEnviada;
    QPushButton *btnConferir;
    QPushButton *btnComparar;
    QPushButton *btnFechar;
    QLabel *lblDanificadas;
    QTableView *gridMeses() const { return m_monthsGrid; }
    QTableWidget *gridRemessas() const { return m_runsGrid; }
    RemittanceMonthsModel *months() const { return m_months; }

    // Reads the entity's kept runs again.
    void reload();
    // The chosen month (1 to 12).
    int selectedMonth() const;
    void selectMonth(int mes);

    void btnMarcarEnviadaClick();
    // Compares every sent month with the books.
    void btnConferirClick();
    // Shows the chosen month's comparison: the sent run and the books, or,
    // before any was sent, the last two runs.
    void btnCompararClick();

    // What the month's comparison shows and its description; none (with a
    // message) when the month has nothing to compare.
    std::optional<std::pair<RemittanceComparison, QString>> comparisonOf(int mes);

private:
    void showRuns();
    RemittanceComparison sinceSent(int mes);
    std::optional<int> entity() const;

    Installation m_installation;
    DatabaseSession &m_dm;
    StepFactory m_steps;
    RecordKeys m_keys;
    int m_exercicio;
    RemittanceMonthsModel *m_months;
    QTableView *m_monthsGrid;
    QTableWidget *m_runsGrid;
};
