/*
 * Supplies the status list's cells and the pictures of the file statuses. pictures() holds one
 * entry for each status plus one for a file not written; picture() finds an icon by status, and
 * legend() lists all five in order. The run adds a row with addFile and then updates that last row
 * with setCurrent as the file goes.
 */
#include "generation/ui/status_list_model.h"

#include <QPainter>
#include <QPixmap>

#include <optional>

namespace {

constexpr int kPictureSize = 16;

// A round lamp of the status colour; drawn here so the program needs no
// image files.
QIcon lamp(const QColor &colour)
{
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(160), 1));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(2.5, 2.5, kPictureSize - 5, kPictureSize - 5));
    return QIcon(pixmap);
}

struct Picture
{
    std::optional<FileStatus> status; // none: not written
    QIcon icon;
    QString legend;
};

// Built on first use: pictures need the application object.
const QList<Picture> &pictures()
{
    // The order here is the order of the legend.
    static const QList<Picture> list = {
        {FileStatus::Preenchendo, lamp(QColor(255, 200, 0)), QStringLiteral("Sendo Preenchido")},
        {FileStatus::Gerado, lamp(QColor(0, 170, 0)), QStringLiteral("Gerado com Sucesso")},
        {FileStatus::ComErros, lamp(QColor(220, 0, 0)), QStringLiteral("Dados incorretos no arquivo")},
        {FileStatus::SemDados, lamp(QColor(70, 130, 220)), QStringLiteral("Nenhuma Informação Encontrada")},
        {std::nullopt, lamp(QColor(150, 150, 150)), QStringLiteral("Não Gerado")},
    };
    return list;
}

} // namespace

StatusListModel::StatusListModel(QObject *parent)
    : RowListModel({QStringLiteral("Arquivo Gerado"), QStringLiteral("Linhas"), QStringLiteral("Data"),
                    QStringLiteral("Tamanho"), QStringLiteral("Arquivo Gerado em...")},
                   parent)
{
}

QVariant StatusListModel::data(const QModelIndex &index, int role) const
{
    const StatusEntry *row = rowAt(index);
    // An index with no row gives an empty value for every role.
    if (!row)
        return {};
    // The lamp shows only beside the file name, and the full path is also a tooltip, so a path cut
    // short by its column can still be read.
    if (role == Qt::DecorationRole && index.column() == Arquivo)
        return picture(row->status);
    if (role == Qt::ToolTipRole && index.column() == Caminho)
        return row->path;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Arquivo:
        return row->fileName;
    case Linhas:
        return row->lines;
    case Data:
        return row->date;
    case Tamanho:
        return row->size;
    case Caminho:
        return row->path;
    default:
        return {};
    }
}

int StatusListModel::columnWidth(int column)
{
    // Widths follow the order of Column; any other column gets 0.
    static const int widths[ColumnCount] = {200, 75, 90, 99, 280};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

void StatusListModel::addFile(const QString &fileName)
{
    append({StatusEntry{fileName, FileStatus::Preenchendo, {}, {}, {}, {}}});
}

void StatusListModel::setCurrent(const StatusEntry &entry)
{
    // With no rows, setCurrent does nothing.
    if (!rows().isEmpty())
        replace(int(rows().size()) - 1, entry);
}

QIcon StatusListModel::picture(FileStatus status)
{
    for (const Picture &picture : pictures()) {
        // The entry with no status never equals a real status, so its grey lamp appears only in
        // the legend; a status not in the list gets an empty icon.
        if (picture.status == status)
            return picture.icon;
    }
    return {};
}

QList<StatusListModel::LegendEntry> StatusListModel::legend()
{
    QList<LegendEntry> entries;
    for (const Picture &picture : pictures())
        entries.append({picture.icon, picture.legend});
    return entries;
}
