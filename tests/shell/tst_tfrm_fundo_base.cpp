/*
 * Tests MOSTRA_COM_FUNDO, which shows a form in front of a backdrop window and returns the form's
 * result code. ScriptedForm runs its whenShown step from a zero timer after each show, so the step
 * sees the form on screen and can end it with done or accept. Backdrops occupy five slots,
 * TFrmFundo to TFrmFundo5, whose static instance pointers slotsInUse reads. The tests check that
 * nested calls fill these slots, that a sixth nested call shows nothing, and that every slot is
 * empty again at the end.
 */
#include "shell/ui/tfrm_fundo_base.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

// A form that runs a step once it is on screen.
class ScriptedForm : public QDialog
{
public:
    std::function<void(ScriptedForm &)> whenShown;
    // Counts shows; the form refused at the sixth level must stay at 0.
    int timesShown = 0;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        ++timesShown;
        // The step is queued rather than run inside showEvent, so it runs once the form is
        // showing. A step that calls done ends the call waiting on the form.
        QTimer::singleShot(0, this, [this] { whenShown(*this); });
    }
};

namespace {

// Index 0 is TFrmFundo and index 4 is TFrmFundo5, matching nesting depth 1 to 5.
std::array<bool, 5> slotsInUse()
{
    return {TFrmFundo::instance != nullptr, TFrmFundo2::instance != nullptr, TFrmFundo3::instance != nullptr,
            TFrmFundo4::instance != nullptr, TFrmFundo5::instance != nullptr};
}

} // namespace

class TestBackdrop : public QObject
{
    Q_OBJECT

private slots:
    void showsTheFormInFrontAndReturnsItsResult_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("accepted") << int(QDialog::Accepted);
        QTest::newRow("rejected") << int(QDialog::Rejected);
        // 7 shows that any code passed to done comes back, not only Accepted or Rejected.
        QTest::newRow("own code") << 7;
    }
    void showsTheFormInFrontAndReturnsItsResult()
    {
        QFETCH(int, result);
        QWidget owner;
        ScriptedForm form;
        // Passing the form's own flags keeps it a top-level dialog while giving it an owner. The
        // test checks that this owner is restored after the call.
        form.setParent(&owner, form.windowFlags());
        bool inFrontOfBackdrop = false;
        form.whenShown = [&](ScriptedForm &shown) {
            // While shown, the form's parent must be the first backdrop, and that backdrop must be
            // visible.
            inFrontOfBackdrop = TFrmFundo::instance && shown.parentWidget() == TFrmFundo::instance
                && TFrmFundo::instance->isVisible();
            shown.done(result);
        };
        QCOMPARE(MOSTRA_COM_FUNDO(&form), result);
        QCOMPARE(form.timesShown, 1);
        QVERIFY(inFrontOfBackdrop);
        QCOMPARE(form.parentWidget(), &owner);
        QCOMPARE(slotsInUse(), (std::array<bool, 5>{}));
    }

    void backdropCoversTheWorkArea()
    {
        ScriptedForm form;
        QRect covered;
        qreal opacity = 0;
        QColor colour;
        form.whenShown = [&](ScriptedForm &shown) {
            covered = TFrmFundo::instance->geometry();
            opacity = TFrmFundo::instance->windowOpacity();
            colour = TFrmFundo::instance->palette().color(QPalette::Window);
            shown.accept();
        };
        MOSTRA_COM_FUNDO(&form);
        QCOMPARE(covered, QGuiApplication::primaryScreen()->availableGeometry());
        // The backdrop's opacity is checked as 200 out of 255, within 0.01.
        QVERIFY(qAbs(opacity - 200.0 / 255.0) < 0.01);
        QCOMPARE(colour, QColor(83, 83, 83));
    }

    void sixthNestedCallShowsNothing()
    {
        std::array<std::unique_ptr<ScriptedForm>, 6> forms;
        for (auto &form : forms)
            form = std::make_unique<ScriptedForm>();
        std::array<int, 6> results{-1, -1, -1, -1, -1, -1};
        std::array<bool, 5> deepest{};
        for (int level = 0; level < 5; ++level) {
            // Each level opens the next form from inside its own shown step, nesting the calls.
            // The fifth level records the slots just before attempting the sixth.
            forms[level]->whenShown = [&, level](ScriptedForm &shown) {
                const int next = level + 1;
                if (next == 5)
                    deepest = slotsInUse();
                results[next] = MOSTRA_COM_FUNDO(forms[next].get());
                shown.accept();
            };
        }
        results[0] = MOSTRA_COM_FUNDO(forms[0].get());

        QCOMPARE(deepest, (std::array<bool, 5>{true, true, true, true, true}));
        // The five forms that were shown accept, giving 1 each. The sixth call shows nothing and
        // returns 0.
        QCOMPARE(results, (std::array<int, 6>{1, 1, 1, 1, 1, 0}));
        QCOMPARE(forms[5]->timesShown, 0);
        QCOMPARE(slotsInUse(), (std::array<bool, 5>{}));
    }
};

QTEST_MAIN(TestBackdrop)
#include "tst_tfrm_fundo_base.moc"
