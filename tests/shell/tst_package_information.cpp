#include "shell/ui/package_information.h"

#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>

namespace {

QStringList childTexts(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

const QTreeWidgetItem *child(const QTreeWidgetItem *item, const QString &text)
{
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->text(0) == text)
            return item->child(i);
    }
    return nullptr;
}

} // namespace

class TestPackageInformation : public QObject
{
    Q_OBJECT

private slots:
    void listsTheModulesOfTheProcess()
    {
        PackageInformation window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Package Information"));
        const QTreeWidget *tree = window.tree();

        const QTreeWidgetItem *program = tree->topLevelItem(0);
        QCOMPARE(program->text(0), QCoreApplication::applicationFilePath());
        QCOMPARE(childTexts(child(program, QStringLiteral("Contains"))),
                 QStringList{QStringLiteral("tst_package_information (Main Unit )")});
        QVERIFY(childTexts(child(program, QStringLiteral("Requires"))).contains(QStringLiteral("libQt6Widgets.so.6")));

        // The platform plugin this test runs on.
        const QTreeWidgetItem *plugin = nullptr;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(0).endsWith(QStringLiteral("/platforms/libqoffscreen.so")))
                plugin = tree->topLevelItem(i);
        }
        QVERIFY(plugin);
        const QStringList contains = childTexts(child(plugin, QStringLiteral("Contains")));
        QVERIFY(contains.contains(QStringLiteral("offscreen")));
        QVERIFY(contains.constFirst().startsWith(QStringLiteral("org.qt-project.Qt.QPA")));
        const QStringList details = childTexts(plugin);
        QVERIFY(std::any_of(details.cbegin(), details.cend(), [](const QString &text) {
            return text.startsWith(QStringLiteral("Description: QOffscreenIntegrationPlugin, Qt 6."));
        }));
        QVERIFY(childTexts(child(plugin, QStringLiteral("Requires"))).contains(QStringLiteral("libQt6Gui.so.6")));

        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            QCOMPARE(childTexts(tree->topLevelItem(i)).constLast(), QStringLiteral("Run Only"));
    }

    void escapeCloses()
    {
        PackageInformation window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestPackageInformation)
#include "tst_package_information.moc"
