/*
 * Tests the wait window: its progress bar steps by ten up to a maximum of 100 and then starts over
 * at zero. The WaitWindow guard shows exactly one such window, with its label and a bar moved by
 * each step, only while it lives.
 */
#include "widgets/tfrmaguarde.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {

// Finds wait windows among the top-level widgets, so the guard test can count them without a
// pointer to the one the guard makes.
QList<Tfrmaguarde *> waitWindows()
{
    QList<Tfrmaguarde *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Tfrmaguarde *>(widget))
            found.append(window);
    }
    return found;
}

} // namespace

class TestWaitWindow : public QObject
{
    Q_OBJECT

private slots:
    void barStepsByTenAndStartsOver()
    {
        Tfrmaguarde window;
        QCOMPARE(window.progresso()->maximum(), 100);
        // Ten steps of ten fill the bar to 100; the eleventh wraps it back to 0.
        for (int step = 1; step <= 10; ++step)
            window.stepIt();
        QCOMPARE(window.progresso()->value(), 100);
        window.stepIt();
        QCOMPARE(window.progresso()->value(), 0);
    }

    void shownWhileTheGuardLives()
    {
        {
            WaitWindow wait;
            wait.step();
            const QList<Tfrmaguarde *> shown = waitWindows();
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown.constFirst()->isVisible());
            QCOMPARE(shown.constFirst()->findChild<QLabel *>(QStringLiteral("lblAguarde"))->text(),
                     QStringLiteral("Aguarde..."));
            QCOMPARE(shown.constFirst()->progresso()->value(), 10);
        }
        // Once the guard's scope closes, no wait window may remain among the top-level widgets.
        QVERIFY(waitWindows().isEmpty());
    }
};

QTEST_MAIN(TestWaitWindow)
#include "tst_tfrmaguarde.moc"
