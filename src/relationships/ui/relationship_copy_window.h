#pragma once

#include "shell/installation.h"

#include <QDialog>

#include <memory>

class DatabaseSession;
class PreviousExercise;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class RelationDifferenceModel;

// "Copiar Relacionamentos do Exercício Anterior": compares the relations of
// the current exercise with an earlier one, shows what a copy would do and
// copies on confirmation.
class RelationshipCopyWindow : public QDialog
{
    Q_OBJECT

public:
    RelationshipCopyWindow(const Installation &installation, DatabaseSession &dm, QWidget *parent = nullptr);
    ~RelationshipCopyWindow() override;

    QSpinBox *edExercicio;
    QPushButton *btnComparar;
    QCheckBox *chSobrescrever;
    QPushButton *btnAplicar;
    QPushButton *btnFechar;
    QLabel *lblResumo;
    QTableView *grid() const { return m_grid; }
    RelationDifferenceModel *model() const { return m_model; }

    // Reads both exercises again and shows the differences.
    void compare();
    // Asks, then copies the rows the preview marks.
    void apply();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSummary();

    Installation m_installation;
    DatabaseSession &m_dm;
    std::unique_ptr<PreviousExercise> m_previous;
    RelationDifferenceModel *m_model;
    QTableView *m_grid;
};
