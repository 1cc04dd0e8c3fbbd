#include "shell/installation.h"
#include "shell/ui/message_box.h"
#include "shell/ui/tfrm_caminho_notas.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestTextEditorPath : public QObject
{
    Q_OBJECT

private:
    QList<MessageBox::Shown> m_shown;

private slots:
    void init()
    {
        m_shown.clear();
        MessageBox::setHook([this](const MessageBox::Shown &shown) {
            m_shown.append(shown);
            return QMessageBox::Ok;
        });
    }

    void cleanup()
    {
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
        QVERIFY(form.isVisible());

        QFile ini(installation.keboIniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), QByteArray("[KEBO]\r\nAno=2024\r\n[ZADUD]\r\nBLOCO_NOTAS=/usr/bin/gedit --new-window \r\n"));
        TfrmCaminhoNotas again(installation);
        again.show();
        QCOMPARE(again.edCaminho->text(), typed.trimmed());
    }
};

QTEST_MAIN(TestTextEditorPath)
#include "tst_tfrm_caminho_notas.moc"
