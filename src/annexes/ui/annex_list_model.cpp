/*
 * Table model of the annex browser over AnnexEntry::all(), with one row per entry and two columns.
 * The tick flags live only in this model, one per entry; tick() sets them, and they show as the
 * check state of the Modelo column.
 */
#include "annexes/ui/annex_list_model.h"

#include <QApplication>
#include <QColor>
#include <QStyle>

// m_ticked starts with one false per entry, so a row number indexes it directly.
AnnexListModel::AnnexListModel(QObject *parent)
    : QAbstractTableModel(parent), m_ticked(AnnexEntry::all().size(), false)
{
    const QStyle *style = QApplication::style();
    // Theme icons are tried first, with the style's standard icons as fallback. The order must
    // follow AnnexEntry::Icon, because data() indexes this list by it.
    m_icons = {
        QIcon::fromTheme(QStringLiteral("x-office-document-template"), style->standardIcon(QStyle::SP_FileDialogContentsView)),
        QIcon::fromTheme(QStringLiteral("text-x-generic"), style->standardIcon(QStyle::SP_FileIcon)),
        QIcon::fromTheme(QStringLiteral("x-office-document"), style->standardIcon(QStyle::SP_FileLinkIcon)),
    };
}

int AnnexListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(AnnexEntry::all().size());
}

int AnnexListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AnnexListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const AnnexEntry &annex = entry(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == Modelo ? annex.modelo : annex.descricao;
    case Qt::DecorationRole:
        return index.column() == Modelo ? QVariant(m_icons.at(int(annex.icon))) : QVariant();
    case Qt::CheckStateRole:
        return index.column() == Modelo ? QVariant(m_ticked.at(index.row()) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::BackgroundRole:
        // The foreground is fixed to black below, so the text stays readable on both row colours
        // whatever the palette is.
        return index.row() % 2 == 0 ? QColor(233, 243, 233) : QColor(Qt::white);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::ToolTipRole:
        return annex.isTemplate() ? QStringLiteral("Abre o modelo %1 no editor de documentos").arg(annex.templateFile)
                                  : QStringLiteral("Abre o demonstrativo");
    default:
        return {};
    }
}

// row must lie within rowCount(). Ticks are set and never cleared here, and only the Modelo cell
// is reported as changed because only it shows the check.
void AnnexListModel::tick(int row)
{
    m_ticked[row] = true;
    const QModelIndex cell = index(row, Modelo);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}
