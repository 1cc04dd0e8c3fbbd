/*
 * Drives the three signer windows (patrimony, warehouse, accounting) over one Kebo.ini in a
 * temporary folder that all tests share. create() builds the chosen window through its
 * SignerSettingsDialog base, so one data-driven test covers all three. Each test first rewrites
 * Kebo.ini, so keys saved by an earlier row or test do not carry over. zadud reads a key straight
 * from the file, independent of any window.
 */
#include "registries/ui/tfrm_cad_responsavel.h"
#include "registries/ui/tfrm_cad_responsavel_almox.h"
#include "registries/ui/tfrm_cad_responsavel_cont.h"
#include "shell/ini_file.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Stored as int in the test data, since the window column is declared as int.
enum Window { Patrimonio, Almoxarifado, Contabilidade };

// Any value other than Patrimonio or Almoxarifado yields the accounting window.
std::unique_ptr<SignerSettingsDialog> create(int window, const QString &folder)
{
    switch (window) {
    case Patrimonio:
        return std::make_unique<TfrmCadResponsavel>(Installation(folder));
    case Almoxarifado:
        return std::make_unique<TfrmCadResponsavelAlmox>(Installation(folder));
    default:
        return std::make_unique<TfrmCadResponsavelCont>(Installation(folder));
    }
}

} // namespace

class TestSignerWindows : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString keboIni() const { return m_dir.filePath(QStringLiteral("Kebo.ini")); }

    // Truncates, so the file holds only the given contents. A failing QVERIFY here returns only
    // from this helper, not from the calling test.
    void writeKeboIni(const QByteArray &contents)
    {
        QFile file(keboIni());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    // A fresh IniFile on each call reads what is on disk at that moment.
    QString zadud(const QString &key) const { return IniFile(keboIni()).readString(QStringLiteral("ZADUD"), key); }

private slots:
    void editsAndKeys_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("keys");
        // Edits and keys are in the same order: the text of edit i is saved under key i. Titles
        // begin with two spaces. Only the warehouse window's closing button reads "&Cancela".
        QTest::newRow("patrimônio") << int(Patrimonio)
                                    << "  Responsáveis pela Assinatura dos Relatórios do Patrimônio" << "&Voltar"
                                    << QStringList{"edElaborador", "edElaboradorMat", "edConferidor", "edConferidormat"}
                                    << QStringList{"ELABORADOR", "ELE_MAT", "CONFERIDOR", "CON_MAT"};
        // The checking officer's tab goes to the VISTO keys, the endorsing
        // officer's to the CONF keys.
        QTest::newRow("almoxarifado")
            << int(Almoxarifado) << "  Responsáveis pela Assinatura dos Relatórios do Almoxarifado" << "&Cancela"
            << QStringList{"edAlmoNome", "edAlmoCargo", "edAlmoMat", "edConfNome", "edConfCargo", "edConfMat",
                           "edVistoNome", "edVistoCargo", "edVistoMat"}
            << QStringList{"ALMOX_RESP", "ALMOX_CARGO", "ALMOX_MATRI", "ALMOX_NOMEVISTO", "ALMOX_CARGOVISTO",
                           "ALMOX_MATRIVISTO", "ALMOX_NOMECONF", "ALMOX_CARGOCONF", "ALMOX_MATRICONF"};
        QTest::newRow("contabilidade")
            << int(Contabilidade) << "  Responsáveis pela Assinatura dos Relatórios da Contabilidade" << "&Voltar"
            << QStringList{"edContNome", "edContCargo", "edContMat", "edTesoNome", "edTesoCargo", "edTesoMat"}
            << QStringList{"CONT_RESP", "CONT_CARGO", "CONT_MATRI", "TESO_NOMECONF", "TESO_CARGOCONF",
                           "TESO_MATRICONF"};
    }
    void editsAndKeys()
    {
        QFETCH(int, window);
        QFETCH(QString, title);
        QFETCH(QString, cancel);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, keys);
        // Only a [KEBO] section, so every window starts with empty edits.
        writeKeboIni("[KEBO]\r\nAno=2024\r\n");

        // No [ZADUD] section: empty edits; "&OK" writes every key, empty ones too.
        auto dialog = create(window, m_dir.path());
        dialog->show();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Responsáveis"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblTitulo"))->text(), title);
        // btncancelar and btnOK are reached as public members of the shared base.
        QCOMPARE(dialog->btncancelar->text(), cancel);
        for (const QString &name : edits)
            QVERIFY2(dialog->findChild<QLineEdit *>(name)->text().isEmpty(), qPrintable(name));
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        QFile file(keboIni());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Only ASCII key names are searched, so Latin-1 decoding suffices.
        const QString written = QString::fromLatin1(file.readAll());
        for (const QString &key : keys)
            QVERIFY2(written.contains(key + QStringLiteral("=\r\n")), qPrintable(written));

        // Each edit to its own key; the window stays open.
        for (int i = 0; i < edits.size(); ++i)
            dialog->findChild<QLineEdit *>(edits.at(i))->setText(QStringLiteral("valor %1").arg(i));
        // Edit i is given "valor i", and each key must then hold the matching value.
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(zadud(keys.at(i)), QStringLiteral("valor %1").arg(i));

        // Edits dropped by the closing button; the saved values come back.
        dialog->findChild<QLineEdit *>(edits.first())->setText(QStringLiteral("não salvo"));
        // Closing discards the unsaved edit: the first key still holds "valor 0".
        QTest::mouseClick(dialog->btncancelar, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(zadud(keys.first()), QStringLiteral("valor 0"));
        // A fresh window reads the saved values back into its edits.
        auto again = create(window, m_dir.path());
        again->show();
        for (int i = 0; i < edits.size(); ++i)
            QCOMPARE(again->findChild<QLineEdit *>(edits.at(i))->text(), QStringLiteral("valor %1").arg(i));
    }

    void tabsAsCaptioned()
    {
        // An empty [ZADUD] section, so the tab captions do not depend on saved values.
        writeKeboIni("[ZADUD]\r\n");
        TfrmCadResponsavelAlmox almox{Installation(m_dir.path())};
        QStringList captions;
        for (int i = 0; i < almox.tabs->count(); ++i)
            captions << almox.tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"Resp. pelo Almoxarifado", "Resp. pela Conferência", "Resp. pelo Visto"}));
        TfrmCadResponsavelCont cont{Installation(m_dir.path())};
        // The accounting tab captions begin with a space.
        QCOMPARE(cont.tabs->tabText(0), QStringLiteral(" Contador"));
        QCOMPARE(cont.tabs->tabText(1), QStringLiteral(" Tesoureiro"));
    }

    void escapeCloses()
    {
        writeKeboIni("[ZADUD]\r\n");
        TfrmCadResponsavel dialog{Installation(m_dir.path())};
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Escape hides the dialog, as the closing button does.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }
};

// The windows are shown, so a full GUI application is needed.
QTEST_MAIN(TestSignerWindows)
#include "tst_signer_windows.moc"
