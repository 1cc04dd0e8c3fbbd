/*
 * Checks MessageBox's dialogs by driving them from a zero-delay timer. The timer fires once the
 * dialog's modal loop is running, when the box is the active modal widget. One test measures the
 * information box against its caption set in bold. The other two check which button Enter and
 * Escape choose.
 */
#include "widgets/message_box.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

// The message boxes as shown: wide enough that a window manager's title bar
// (its icon and buttons beside a larger bold title) never cuts the caption.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void captionFitsTheTitleBar_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("Atenção, texto curto") << "Atenção" << "Data Inválida!";
        QTest::newRow("ATENÇÃO") << "ATENÇÃO" << "Relátorio Não Disponível!";
        QTest::newRow("título longo") << "Relacionamento das Entidades Contábeis (KEBO - SIGFIS)" << "OK";
    }
    void captionFitsTheTitleBar()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        // These are filled inside the timer, which runs before information() returns, and they are
        // checked after it returns.
        int width = 0;
        int titleWidth = 0;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), caption);
            QFont title = box->font();
            title.setBold(true);
            width = box->width();
            titleWidth = QFontMetrics(title).horizontalAdvance(caption);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(MessageBox::information(nullptr, caption, text), QMessageBox::Ok);
        // An icon and three buttons of some 30 pixels each beside the title.
        QVERIFY2(width >= titleWidth + 130, qPrintable(QStringLiteral("%1 < %2 + 130").arg(width).arg(titleWidth)));
        // For example, a caption 150 pixels wide needs a box of at least 280 by the first check,
        // and the floor of 300 then decides.
        QVERIFY2(width >= 300, qPrintable(QString::number(width)));
    }

    void questionDefaultsToNo()
    {
        // Return picks the default button, so getting No back shows that No is the default.
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
        QCOMPARE(MessageBox::question(nullptr, QStringLiteral("Atenção"), QStringLiteral("Deseja Salvar?")),
                 QMessageBox::No);
    }

    // Asked to save before closing: Enter saves, Escape cancels.
    void questionWithCancelDefaultsToYes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        // Keys and buttons go through int columns and are cast back in the test.
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QMessageBox::Yes);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QMessageBox::Cancel);
    }
    void questionWithCancelDefaultsToYes()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        QTimer::singleShot(0, [key] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key(key)); });
        QCOMPARE(MessageBox::questionWithCancel(nullptr, QStringLiteral("Atenção"), QStringLiteral("Salvar as alterações?")),
                 QMessageBox::StandardButton(answer));
    }
};

// QTEST_MAIN creates the QApplication that the dialogs need. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
