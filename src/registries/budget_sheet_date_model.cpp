/*
 * Lists the non-extra DESDIS expenditure sheets in a table model whose only editable column is the
 * date. load keeps each sheet's date twice, as read and as edited. setData, setAllDates and revert
 * change only the edited copy, and hasPendingChanges compares the two. save turns each difference
 * into an UPDATE by FICHA inside one WriteTransaction. If any sheet is refused, it rolls back and
 * reports each refused sheet; on success the edited dates become the read ones.
 */
#include "registries/budget_sheet_date_model.h"

#include "common/sigfis_error.h"
#include "shell/read_failure.h"
#include "shell/write_transaction.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Every selected column is grouped on, so each distinct combination is one row, and a FICHA whose
// DESDIS rows differ in any of them shows more than once. PODER and ORGAO are joined into one
// ORGAO column.
const QString kSheets = QStringLiteral(
    "SELECT A.FICHA, A.DT_INSERIR, A.EMPRESA, A.CATEC, A.CODLO, A.PROJATIV, A.FONCODIGO, A.FUNCAO, A.SUBFUNCAO, "
    "A.PROGRAMA, A.PODER || A.ORGAO AS ORGAO FROM DESDIS A WHERE A.EXTRA = 'N' "
    "GROUP BY A.FICHA, A.DT_INSERIR, A.EMPRESA, A.CATEC, A.CODLO, A.PROJATIV, A.FONCODIGO, A.FUNCAO, A.SUBFUNCAO, "
    "A.PROGRAMA, A.PODER || A.ORGAO ORDER BY A.FICHA");

// Query columns from EMPRESA on, in the order of the grid's columns.
constexpr int kQueryColumn[] = {2, 3, 4, 5, 6, 8, 7, 9, 10};

} // namespace

BudgetSheetDateModel::BudgetSheetDateModel(QObject *parent) : QAbstractTableModel(parent) {}

void BudgetSheetDateModel::load(QSqlDatabase database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(kSheets))
        throw SigfisError(QStringLiteral("Erro ao ler as fichas de despesa:\n%1").arg(query.lastError().text()));
    QList<Sheet> sheets;
    while (query.next()) {
        // read and edited start equal, so a fresh load has no pending change.
        Sheet sheet{query.value(0).toInt(), query.value(1).toDate(), query.value(1).toDate(), {}};
        // The grid puts Subfuncao before Funcao while the SELECT has FUNCAO first. Grid column 6
        // (Subfuncao) is list index 5, and kQueryColumn[5] = 8, the SUBFUNCAO column of the query.
        for (const int column : kQueryColumn)
            sheet.columns << (query.value(column).isNull() ? QString() : query.value(column).toString());
        sheets.append(sheet);
    }
    // The model is reset only after the whole read has succeeded; a throw leaves the previous
    // sheets in place.
    throwIfReadFailed(query, QStringLiteral("Erro ao ler as fichas de despesa:"));
    beginResetModel();
    m_sheets = sheets;
    endResetModel();
}

int BudgetSheetDateModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sheets.size());
}

int BudgetSheetDateModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BudgetSheetDateModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Sheet &sheet = m_sheets.at(index.row());
    if (index.column() == Data) {
        // Editors get the QDate itself; display gets dd/MM/yyyy, which is empty text for a null
        // date.
        if (role == Qt::EditRole)
            return sheet.edited;
        if (role == Qt::DisplayRole)
            return sheet.edited.toString(QStringLiteral("dd/MM/yyyy"));
        return {};
    }
    // columns starts at Empresa, hence the shift by one from the grid column.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return sheet.columns.at(index.column() - 1);
    return {};
}

bool BudgetSheetDateModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Data || role != Qt::EditRole)
        return false;
    // A value that is not a date gives a null QDate, which save writes as NULL.
    m_sheets[index.row()].edited = value.toDate();
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags BudgetSheetDateModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == Data ? flags | Qt::ItemIsEditable : flags;
}

QVariant BudgetSheetDateModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles = {"DATA", "EMP.", "CATEC", "CODLO", "PROJATIV", "FONCODIGO", "SUBFUNCAO", "FUNCAO",
                                       "PROGRAMA", "ORGAO"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return titles.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

int BudgetSheetDateModel::ficha(int row) const
{
    return m_sheets.at(row).ficha;
}

QDate BudgetSheetDateModel::date(int row) const
{
    return m_sheets.at(row).edited;
}

void BudgetSheetDateModel::setAllDates(const QDate &date)
{
    // With no rows, index(rowCount() - 1, Data) would be invalid, so nothing is changed or
    // emitted.
    if (m_sheets.isEmpty())
        return;
    for (Sheet &sheet : m_sheets)
        sheet.edited = date;
    emit dataChanged(index(0, Data), index(rowCount() - 1, Data));
}

bool BudgetSheetDateModel::hasPendingChanges() const
{
    return std::any_of(m_sheets.cbegin(), m_sheets.cend(), [](const Sheet &sheet) { return sheet.edited != sheet.read; });
}

void BudgetSheetDateModel::revert()
{
    for (Sheet &sheet : m_sheets)
        sheet.edited = sheet.read;
    if (!m_sheets.isEmpty())
        emit dataChanged(index(0, Data), index(rowCount() - 1, Data));
}

QStringList BudgetSheetDateModel::save(QSqlDatabase database)
{
    QList<PendingChange> changes;
    QList<int> changedSheets;
    for (int row = 0; row < m_sheets.size(); ++row) {
        const Sheet &sheet = m_sheets.at(row);
        if (sheet.edited == sheet.read)
            continue;
        // A null edited date is bound as a null QDate variant, so DT_INSERIR is set to NULL. The
        // WHERE uses FICHA alone, so every DESDIS row of that FICHA takes the date.
        changes.append({QStringLiteral("UPDATE DESDIS SET DT_INSERIR = ? WHERE FICHA = ?"),
                        {sheet.edited.isValid() ? QVariant(sheet.edited) : QVariant(QMetaType::fromType<QDate>()),
                         sheet.ficha}});
        // changedSheets maps each change to its row: with rows 0 and 3 edited, a failure at change
        // 1 reports the FICHA of row 3.
        changedSheets.append(row);
    }
    WriteTransaction transaction(database);
    if (transaction.apply(changes) > 0) {
        QStringList refused;
        for (const FailedChange &failed : transaction.lastErrors())
            refused << QStringLiteral("Ficha %1: %2").arg(m_sheets.at(changedSheets.at(failed.index)).ficha).arg(failed.error);
        // The edits stay in m_sheets, so the same changes can be saved again.
        transaction.rollback();
        return refused;
    }
    // On success, read catches up with edited and hasPendingChanges turns false.
    for (Sheet &sheet : m_sheets)
        sheet.read = sheet.edited;
    return {};
}
