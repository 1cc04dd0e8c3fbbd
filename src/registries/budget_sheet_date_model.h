#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The budgetary expenditure sheets (DESDIS with EXTRA 'N') with the date
// that decides the month they are sent to SIGFIS. Dates are edited here and
// written only by save(): the sheets are found by FICHA alone.
class BudgetSheetDateModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Data, Empresa, Catec, Codlo, Projativ, Foncodigo, Subfuncao, Funcao, Programa, Orgao, ColumnCount };

    explicit BudgetSheetDateModel(QObject *parent = nullptr);

    // Reads the sheets again; pending edits are dropped. Throws SigfisError.
    void load(QSqlDatabase database);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int ficha(int row) const;
    QDate date(int row) const; // null when the sheet has no date

    // "Alterar Todas": every listed sheet takes the date.
    void setAllDates(const QDate &date);
    bool hasPendingChanges() const;
    // Drops every edit not saved.
    void revert() override;

    // Writes the edited dates in one write transaction, committed only when
    // every sheet took its date; otherwise rolled back with the edits kept.
    // Returns one text per refused sheet, empty when saved. Throws
    // SigfisError when the transaction itself fails.
    QStringList save(QSqlDatabase database);

private:
    struct Sheet
    {
        int ficha = 0;
        QDate read;
        QDate edited;
        QStringList columns; // EMPRESA to ORGAO, as read
    };
    QList<Sheet> m_sheets;
};
