#pragma once

#include "annexes/ui/statement_window.h"

#include <optional>

class QCheckBox;
class QRadioButton;

// "Relação de Restos a Pagar" (model 5): processed or not, of the entity
// chosen (at first the start-up one) or of every entity.
class TFRelD200_Modelo5 : public StatementWindow
{
    Q_OBJECT

public:
    // `currentEntity` is the entity chosen at start-up, none when unknown.
    TFRelD200_Modelo5(QSqlDatabase database, int exercise, std::optional<int> currentEntity,
                      QWidget *parent = nullptr);

    QRadioButton *sim() const { return m_sim; }
    QRadioButton *nao() const { return m_nao; }
    QCheckBox *checkBox1() const { return m_checkBox1; }
    QPushButton *btnOK() const { return m_btnOK; }

    void btnOKClick();

private:
    int m_exercise;
    QRadioButton *m_sim;
    QRadioButton *m_nao;
    QCheckBox *m_checkBox1;
    QPushButton *m_btnOK;
};
