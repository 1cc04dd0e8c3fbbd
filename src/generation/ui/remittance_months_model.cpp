#include "generation/ui/remittance_months_model.h"

#include "format/month_period.h"

#include <QBrush>
#include <QColor>

namespace {

const QString kDate = QStringLiteral("dd/MM/yyyy");

} // namespace

std::optional<KeptRun> MonthRuns::latest() const
{
    return runs.isEmpty() ? std::nullopt : std::optional(runs.last());
}

std::optional<KeptRun> MonthRuns::sent() const
{
    return sentRun(runs, mes, runs.isEmpty() ? 0 : runs.first().entidade());
}

bool MonthRuns::correction() const
{
    return std::count_if(runs.cbegin(), runs.cend(), [](const KeptRun &run) { return run.enviadaEm.has_value(); }) > 1;
}

QString MonthRuns::situacao() const
{
    const std::optional<KeptRun> enviada = sent();
    if (enviada && sinceSent && !sinceSent->matches())
        return QStringLiteral("Alterada desde o envio: %1 registro(s) em %2 arquivo(s)")
            .arg(sinceSent->records())
            .arg(sinceSent->files.size());
    if (enviada)
        return (correction() ? QStringLiteral("Retificação enviada em %1") : QStringLiteral("Enviada em %1"))
            .arg(enviada->enviadaEm->toString(kDate));
    if (const std::optional<KeptRun> gerada = latest())
        return QStringLiteral("Gerada em %1").arg(gerada->manifest.momento.toString(kDate));
    return QStringLiteral("Não gerada");
}

RemittanceMonthsModel::RemittanceMonthsModel(QObject *parent) : QAbstractTableModel(parent)
{
    setRuns({});
}

void RemittanceMonthsModel::setRuns(const QList<KeptRun> &runs)
{
    beginResetModel();
    for (int mes = 1; mes <= 12; ++mes) {
        MonthRuns &month = m_months[size_t(mes - 1)];
        month = MonthRuns{mes, {}, std::nullopt};
        std::copy_if(runs.cbegin(), runs.cend(), std::back_inserter(month.runs),
                     [mes](const KeptRun &run) { return run.mes() == mes; });
    }
    endResetModel();
}

void RemittanceMonthsModel::setSinceSent(int mes, const RemittanceComparison &comparison)
{
    m_months[size_t(mes - 1)].sinceSent = comparison;
    emit dataChanged(index(mes - 1, 0), index(mes - 1, columnCount() - 1));
}

int RemittanceMonthsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 12;
}

int RemittanceMonthsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant RemittanceMonthsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const MonthRuns &month = m_months[size_t(index.row())];
    if (role == Qt::ForegroundRole && index.column() == 1 && month.sinceSent && !month.sinceSent->matches())
        return QBrush(QColor(Qt::red));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return monthLabel(month.mes);
    case 1:
        return month.situacao();
    case 2:
        return month.latest() ? month.latest()->manifest.momento.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
    case 3:
        return month.sent() ? month.sent()->enviadaEm->toString(kDate) : QString();
    default:
        return month.runs.isEmpty() ? QVariant() : QVariant(month.runs.size());
    }
}

QVariant RemittanceMonthsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles = {QStringLiteral("Mês"), QStringLiteral("Situação"),
                                       QStringLiteral("Última Geração"), QStringLiteral("Enviada em"),
                                       QStringLiteral("Remessas")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return titles.value(section);
}
