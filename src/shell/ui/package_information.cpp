#include "shell/ui/package_information.h"

#include "shell/loaded_modules.h"
#include "widgets/screen_fit.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidgetItem *addItem(QTreeWidgetItem *parent, const QString &text)
{
    return new QTreeWidgetItem(parent, QStringList{text});
}

void addList(QTreeWidgetItem *parent, const QString &title, const QStringList &entries)
{
    QTreeWidgetItem *list = addItem(parent, title);
    for (const QString &entry : entries)
        addItem(list, entry);
}

} // namespace

PackageInformation::PackageInformation(QWidget *parent)
    : QDialog(parent), m_tree(new QTreeWidget(this))
{
    fitToScreen(this);
    setWindowTitle(QStringLiteral("Package Information"));
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);

    for (const LoadedModule &module : loadedModules()) {
        auto *root = new QTreeWidgetItem(m_tree, QStringList{module.fileName});
        addList(root, QStringLiteral("Contains"), module.contains);
        addList(root, QStringLiteral("Requires"), module.needed);
        if (!module.description.isEmpty())
            addItem(root, QStringLiteral("Description: ") + module.description);
        addItem(root, QStringLiteral("Run Only"));
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    resize(640, 480);
}
