#include "widgets/screen_fit.h"

#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A dialog of `count` buttons one under the other, fitted to the screen.
QDialog *dialogOfButtons(int count, bool fitted = true)
{
    auto *dialog = new QDialog;
    if (fitted)
        fitToScreen(dialog);
    auto *layout = new QVBoxLayout(dialog);
    for (int i = 0; i < count; ++i) {
        auto *button = new QPushButton(QStringLiteral("Botão %1").arg(i), dialog);
        button->setObjectName(QStringLiteral("botao%1").arg(i));
        button->setMinimumHeight(40);
        layout->addWidget(button);
    }
    return dialog;
}

bool scrollBarShown(const QWidget *window)
{
    for (const QScrollBar *bar : window->findChildren<QScrollBar *>()) {
        if (bar->isVisible())
            return true;
    }
    return false;
}

// The next control that Tab goes to.
QWidget *nextTabStop(QWidget *control)
{
    QWidget *next = control->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    // Taller than the screen: the dialog opens within the work area, its
    // frame included, and scrolls to each of its buttons.
    void tallDialogScrollsToEveryButton()
    {
        std::unique_ptr<QDialog> dialog(dialogOfButtons(30));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect workArea = dialog->screen()->availableGeometry();
        QVERIFY(dialog->height() <= screenRoom(dialog.get()).height());
        QVERIFY(screenRoom(dialog.get()).height() < workArea.height());
        QVERIFY(scrollBarShown(dialog.get()));

        auto *scroll = dialog->findChild<QScrollArea *>();
        QVERIFY(scroll);
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            scroll->ensureWidgetVisible(button, 0, 0);
            const QRect placed(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(scroll->viewport()->rect().contains(placed), qPrintable(button->objectName()));
        }
    }

    // A dialog that fits keeps the size it was given, or the one it asks
    // for, and shows no scroll bar; never less than its controls need.
    void dialogThatFitsKeepsItsSize_data()
    {
        QTest::addColumn<QSize>("given");
        QTest::addColumn<bool>("asked");
        QTest::newRow("given") << QSize(420, 300) << false;
        QTest::newRow("asked") << QSize() << true;
        QTest::newRow("less than its controls") << QSize(100, 60) << false;
    }
    void dialogThatFitsKeepsItsSize()
    {
        QFETCH(QSize, given);
        QFETCH(bool, asked);
        std::unique_ptr<QDialog> dialog(dialogOfButtons(3));
        if (given.isValid())
            dialog->resize(given);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QSize least = dialog->findChild<QScrollArea *>()->widget()->minimumSizeHint();
        if (asked)
            QCOMPARE(dialog->size(), dialog->sizeHint().expandedTo(least));
        else
            QCOMPARE(dialog->size(), given.expandedTo(least));
        QVERIFY(!scrollBarShown(dialog.get()));
    }

    // A dialog that fits looks as it would unfitted: its controls where
    // they were, within the dialog's own margins.
    void controlsStayWhereTheyWere()
    {
        std::unique_ptr<QDialog> fitted(dialogOfButtons(3));
        std::unique_ptr<QDialog> plain(dialogOfButtons(3, false));
        for (QDialog *dialog : {fitted.get(), plain.get()}) {
            dialog->resize(420, 300);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
        }
        for (const QString &name : {QStringLiteral("botao0"), QStringLiteral("botao2")}) {
            const QWidget *inFitted = fitted->findChild<QPushButton *>(name);
            const QWidget *inPlain = plain->findChild<QPushButton *>(name);
            QCOMPARE(QRect(inFitted->mapTo(fitted.get(), QPoint(0, 0)), inFitted->size()),
                     QRect(inPlain->mapTo(plain.get(), QPoint(0, 0)), inPlain->size()));
        }
    }

    // The controls change parent inside the dialog: the tab order it set stays.
    void tabOrderStays()
    {
        std::unique_ptr<QDialog> dialog(dialogOfButtons(3));
        auto *first = dialog->findChild<QPushButton *>(QStringLiteral("botao0"));
        auto *second = dialog->findChild<QPushButton *>(QStringLiteral("botao1"));
        auto *third = dialog->findChild<QPushButton *>(QStringLiteral("botao2"));
        QWidget::setTabOrder(third, first);
        QWidget::setTabOrder(first, second);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(first->parentWidget() != dialog.get());
        QCOMPARE(nextTabStop(third), first);
        QCOMPARE(nextTabStop(first), second);
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
