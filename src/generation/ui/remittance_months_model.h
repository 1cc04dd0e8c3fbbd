#pragma once

#include "generation/remittance_comparison.h"
#include "generation/remittance_history.h"

#include <QAbstractTableModel>

#include <array>
#include <optional>

// One month of an entity in the exercise: its kept runs and, once checked,
// how the books differ from the run sent.
struct MonthRuns
{
    int mes = 0;
    QList<KeptRun> runs; // oldest first
    std::optional<RemittanceComparison> sinceSent;

    std::optional<KeptRun> latest() const;
    std::optional<KeptRun> sent() const;
    // The sent run corrects an earlier one that was sent too.
    bool correction() const;
    // "Não gerada", "Gerada em ...", "Enviada em ..." or "Alterada desde o
    // envio: n registro(s) em m arquivo(s)".
    QString situacao() const;
};

// The twelve months of the entity: "Mês", "Situação", "Última Geração",
// "Enviada em", "Remessas".
class RemittanceMonthsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RemittanceMonthsModel(QObject *parent = nullptr);

    // The entity's kept runs; the checks of the months are forgotten.
    void setRuns(const QList<KeptRun> &runs);
    void setSinceSent(int mes, const RemittanceComparison &comparison);
    const MonthRuns &month(int mes) const { return m_months[size_t(mes - 1)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::array<MonthRuns, 12> m_months;
};
