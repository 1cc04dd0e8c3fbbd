#include "widgets/file_dialogs.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace FileDialogs {

namespace {

Hook &hook()
{
    static Hook installed;
    return installed;
}

QString ask(QWidget *parent, const Asked &asked, const QString &filter, const QString &defaultSuffix)
{
    if (hook())
        return hook()(asked);
    QFileDialog dialog(parent, asked.caption, asked.suggested, filter);
    dialog.setAcceptMode(asked.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(asked.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    fit(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                     const QString &defaultSuffix)
{
    return ask(parent, {caption, suggested, true}, filter, defaultSuffix);
}

QString openFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter)
{
    return ask(parent, {caption, suggested, false}, filter, {});
}

void fit(QFileDialog &dialog)
{
    // The system's dialog may be in another language, or in English.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QScreen *screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size();
    dialog.resize(std::min(920, room.width() - 40), std::min(560, room.height() - 60));
    // The titles of the detail columns ("Data de modificação") whole.
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = details->header();
        for (int section = 0; section < header->count(); ++section) {
            const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
            header->resizeSection(section, std::max(header->sectionSize(section),
                                                    header->fontMetrics().horizontalAdvance(title) + 32));
        }
    }
    // The places beside the list ("Computador", the home folder) whole.
    auto *places = dialog.findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    if (!places || !splitter || !places->model())
        return;
    int widest = 0;
    for (int row = 0; row < places->model()->rowCount(); ++row)
        widest = std::max(widest, places->fontMetrics().horizontalAdvance(
                                      places->model()->index(row, 0).data().toString()));
    const int placesWidth = widest + places->iconSize().width() + 48;
    splitter->setSizes({placesWidth, dialog.width() - placesWidth});
}

void setHook(Hook installed)
{
    hook() = std::move(installed);
}

} // namespace FileDialogs
