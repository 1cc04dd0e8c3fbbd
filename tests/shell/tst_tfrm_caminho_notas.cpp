/*
 * Tests TfrmCaminhoNotas, the form that shows and saves the text editor's path kept as BLOCO_NOTAS
 * in section ZADUD of the installation's KEBO ini. init clears m_shown and sends message boxes
 * into it, and cleanup removes the hook, so each test sees only its own boxes. One test saves a
 * typed path and reads the ini file back byte for byte. The other opens the browse dialog from a
 * queued timer and reads the dialog's list.
 */
#include "shell/installation.h"
#include "widgets/message_box.h"
#include "shell/ui/tfrm_caminho_notas.h"
#include "window_test_helpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestTextEditorPath : public QObject
{
    Q_OBJECT

private:
    // Boxes the hook recorded instead of showing them. Cleared before each test.
    QList<MessageBox::Shown> m_shown;

private slots:
    void init()
    {
        m_shown.clear();
        recordMessageBoxes(m_shown);
    }

    void cleanup()
    {
        // An empty hook ends the recording set up in init.
        MessageBox::setHook({});
    }

    void showsAndSavesTheEditorPath()
    {
        QTemporaryDir dir;
        const Installation installation(dir.path());
        installation.keboIni().writeString(QStringLiteral("KEBO"), QStringLiteral("Ano"), QStringLiteral("2024"));
        installation.keboIni().writeString(QStringLiteral("ZADUD"), QStringLiteral("BLOCO_NOTAS"),
                                           QStringLiteral("C:\\windows\\notepad.exe"));

        TfrmCaminhoNotas form(installation);
        form.show();
        QCOMPARE(form.edCaminho->text(), QStringLiteral("C:\\windows\\notepad.exe"));

        // Saved as typed, blanks and all.
        const QString typed = QStringLiteral("/usr/bin/gedit --new-window ");
        form.edCaminho->setText(typed);
        QTest::mouseClick(form.btnSalvar, Qt::LeftButton);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.constFirst().text, QStringLiteral("Parâmetro Salvo Com Sucesso!"));
        // Saving confirms with one box and leaves the form open.
        QVERIFY(form.isVisible());

        QFile ini(installation.keboIniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The file keeps its existing keys in order and uses CRLF line ends. The value is stored
        // exactly as typed, trailing blank included.
        QCOMPARE(ini.readAll(), QByteArray("[KEBO]\r\nAno=2024\r\n[ZADUD]\r\nBLOCO_NOTAS=/usr/bin/gedit --new-window \r\n"));
        TfrmCaminhoNotas again(installation);
        again.show();
        // A new form reading the same file shows the value without its trailing blank.
        QCOMPARE(again.edCaminho->text(), typed.trimmed());
    }

    // The browse dialog lists the folders and the programs, not other files.
    void browseListsFoldersAndPrograms()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pasta")));
        QFile program(dir.filePath(QStringLiteral("editor")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        // The execute bits make "editor" a program. "dados.txt" stays a plain file, so the dialog
        // should leave it out.
        QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
        QFile data(dir.filePath(QStringLiteral("dados.txt")));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.close();
        const Installation installation(dir.path());
        installation.keboIni().writeString(QStringLiteral("ZADUD"), QStringLiteral("BLOCO_NOTAS"),
                                           dir.filePath(QStringLiteral("editor")));

        TfrmCaminhoNotas form(installation);
        form.show();
        QStringList listed;
        // Clicking btnProcurar blocks in the dialog's modal loop, so the check is queued with a
        // zero timer that runs inside that loop.
        QTimer::singleShot(0, this, [&listed] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The guard rejects the dialog on every exit, including an early return from a failed
            // QVERIFY, so the click always returns.
            const auto closeDialog = qScopeGuard([dialog] { dialog->reject(); });
            auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
            QVERIFY(view);
            const auto names = [view] {
                QStringList names;
                for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                    names << view->model()->index(row, 0, view->rootIndex()).data().toString();
                return names;
            };
            // The directory model fills in after the dialog opens, so QTRY_VERIFY polls until both
            // entries are listed.
            QTRY_VERIFY(names().contains(QStringLiteral("editor")) && names().contains(QStringLiteral("pasta")));
            listed = names();
        });
        QTest::mouseClick(form.btnProcurar, Qt::LeftButton);
        QVERIFY(listed.contains(QStringLiteral("editor")));
        QVERIFY(listed.contains(QStringLiteral("pasta")));
        // The saved path points inside dir, and the test expects the dialog to list that folder
        // without the non-program file.
        QVERIFY(!listed.contains(QStringLiteral("dados.txt")));
    }
};

QTEST_MAIN(TestTextEditorPath)
#include "tst_tfrm_caminho_notas.moc"
