/*
 * Tests TFrmPrincipalRJ, the main window, over a fixture installation for year 2024 whose session
 * uses DatabaseSession's connection name. init seeds a client record and entity 2, then points
 * SIGFIS_REGISTRO at a file that does not exist. It also sets EMPRESA_ATUAL and MULTI_EMPRESA to
 * values that show must overwrite. The window is built lazily by mainWindow, so a test can change
 * the ini or the registry first. cleanup destroys the window before the fixture is torn down. The
 * tests cover what show reads, the menus, the single-child work area, the Sair button, replaceable
 * window factories, modal menu windows, the external merge tool and the editor-path dialog.
 */
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/session_values.h"
#include "widgets/message_box.h"
#include "shell/ui/tfrm_principal_rj.h"
#include "window_test_fixture.h"
#include "window_test_helpers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <memory>

// A work window in the middle of something.
class RefusingWidget : public QWidget
{
protected:
    // Ignoring every close event keeps this child open whenever the window tries to close it.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Each test has a test installation with its client record and one entity,
// and the main window over it.
class TestMainWindow : public QObject, private WindowTestFixture
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Created on the first call to mainWindow and reset in cleanup before tearDownWindowTest.
    std::unique_ptr<TFrmPrincipalRJ> m_window;

    TFrmPrincipalRJ &mainWindow()
    {
        // Built over the fixture's session and installation, once per test.
        if (!m_window)
            m_window = std::make_unique<TFrmPrincipalRJ>(*m_session, installation());
        return *m_window;
    }

    TFrmPrincipalRJ &shownMainWindow()
    {
        mainWindow().show();
        return mainWindow();
    }

    // A plain window opened as the main window's child.
    QPointer<QWidget> openPlainChild()
    {
        // The QPointer turns null when the window deletes the child, which is how the tests see a
        // replaced or closed child go.
        QPointer<QWidget> child = new QWidget;
        mainWindow().openChild(child);
        return child;
    }

    void writeRegistry(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("registro.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Points SIGFIS_REGISTRO at the file just written, which the window reads when shown.
        qputenv("SIGFIS_REGISTRO", path.toLocal8Bit());
    }

    static QString panel(const TFrmPrincipalRJ &window, const QString &name)
    {
        const QLabel *label = window.findChild<QLabel *>(name);
        // A missing label gives "<sem painel>", so it is not mistaken for a label with empty text.
        return label ? label->text() : QStringLiteral("<sem painel>");
    }

    static QMdiArea *childArea(const TFrmPrincipalRJ &window)
    {
        return window.findChild<QMdiArea *>();
    }

private slots:
    void init()
    {
        setUpWindowTest(QStringLiteral("2024"), DatabaseSession::kConnectionName);
        m_db->exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES (?, ?, ?)"),
                   {QStringLiteral("29.138.310/0001-09"), QStringLiteral("Prefeitura Municipal de Itaperuna"),
                    QStringLiteral("2024")});
        m_db->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (?, ?)"),
                   {2, QStringLiteral("Fundo Municipal de Saúde")});
        m_db->closeDatabase();
        // The default registry is a missing file, which the "no key" row relies on.
        qputenv("SIGFIS_REGISTRO", m_dir.filePath(QStringLiteral("nao_existe.ini")).toLocal8Bit());
        // Values no row expects, so every row proves that show set them itself.
        EMPRESA_ATUAL = 77;
        MULTI_EMPRESA = true;
    }

    void cleanup()
    {
        m_window.reset();
        tearDownWindowTest();
        qunsetenv("SIGFIS_REGISTRO");
    }

    void showReadsTheEntityValues_data()
    {
        QTest::addColumn<QByteArray>("registry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("multi");
        // With 0, the test expects EMPRESA_ATUAL to be unset.
        QTest::addColumn<int>("empresa"); // 0: none
        // Without a registry the label keeps its design text, there is one entity and no current
        // one.
        QTest::newRow("no key") << QByteArray() << QStringLiteral("rótulo de desenho") << false << 0;
        QTest::newRow("one entity") << QByteArray("[KEBO8]\r\nMULT=NAO\r\nEMPRESA=2\r\n")
                                    << QStringLiteral("rótulo de desenho") << false << 2;
        // Only the exact value "SIM" turns on multiple entities; "sim" does not.
        QTest::newRow("MULT not exactly SIM") << QByteArray("[KEBO8]\r\nMULT=sim\r\nEMPRESA=2\r\n")
                                              << QStringLiteral("rótulo de desenho") << false << 2;
        // The label reads "code. name", with the name taken from TABEMPRESA.
        QTest::newRow("known entity") << QByteArray("[KEBO8]\r\nMULT=SIM\r\nEMPRESA=2\r\n")
                                      << QStringLiteral("2. Fundo Municipal de Saúde") << true << 2;
        // For a code missing from TABEMPRESA the label is emptied and multi stays false, yet
        // EMPRESA_ATUAL still takes 9.
        QTest::newRow("unknown entity") << QByteArray("[KEBO8]\r\nMULT=SIM\r\nEMPRESA=9\r\n") << QString() << false
                                        << 9;
    }
    void showReadsTheEntityValues()
    {
        QFETCH(QByteArray, registry);
        QFETCH(QString, label);
        QFETCH(bool, multi);
        QFETCH(int, empresa);
        if (!registry.isEmpty())
            writeRegistry(registry);
        TFrmPrincipalRJ &window = mainWindow();
        // The design text is set before show, so rows that leave the label alone are told apart
        // from rows that clear it.
        window.LBLENTIDADE->setText(QStringLiteral("rótulo de desenho"));
        window.show();
        QCOMPARE(window.LBLENTIDADE->text(), label);
        QCOMPARE(MULTI_EMPRESA, multi);
        QCOMPARE(EMPRESA_ATUAL, empresa ? std::optional<int>(empresa) : std::nullopt);
        QVERIFY(m_boxes.isEmpty());
    }

    void showShowsYearClientAndVersion()
    {
        TFrmPrincipalRJ &window = shownMainWindow();
        QVERIFY(window.isMaximized());
        QCOMPARE(window.mexer(), QStringLiteral("2024"));
        QCOMPARE(panel(window, QStringLiteral("pnlExercicio")), QStringLiteral("2024"));
        QCOMPARE(panel(window, QStringLiteral("pnlCliente")), QStringLiteral("Prefeitura Municipal de Itaperuna"));
        QCOMPARE(panel(window, QStringLiteral("pnlSistema")), QStringLiteral("SIGFIS - Remessa ao TCE-RJ"));
        // SIGFIS_VERSION must have four dot-separated parts; the title embeds it whole.
        QCOMPARE(QStringLiteral(SIGFIS_VERSION).split(QLatin1Char('.')).size(), 4);
        QCOMPARE(window.windowTitle(), QStringLiteral("Tribunal de Contas do Estado do Rio de Janeiro - Versão: ")
                                           + QStringLiteral(SIGFIS_VERSION) + QStringLiteral(" - SIGFIS VERSÃO 2009"));
    }

    void entityCodeNotANumberStopsTheShow()
    {
        // A non-numeric EMPRESA raises one error box that quotes the value. Show stops before
        // filling any panel, so pnlExercicio stays empty.
        writeRegistry("[KEBO8]\r\nMULT=SIM\r\nEMPRESA=dois\r\n");
        TFrmPrincipalRJ &window = shownMainWindow();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.constFirst().icon, MessageBox::Icon::Error);
        QVERIFY(m_boxes.constFirst().text.contains(QStringLiteral("'dois'")));
        QVERIFY(panel(window, QStringLiteral("pnlExercicio")).isEmpty());
    }

    void missingDatabaseEndsTheProgram()
    {
        // Changing Ano to 2023 makes the window look for a database the fixture did not create.
        installation().keboIni().writeString(QStringLiteral("KEBO"), QStringLiteral("Ano"), QStringLiteral("2023"));
        TFrmPrincipalRJ &window = mainWindow();
        QSignalSpy termination(&window, &TFrmPrincipalRJ::terminationRequested);
        window.show();
        // terminationRequested is emitted once, alongside a single error box.
        QCOMPARE(termination.size(), 1);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.constFirst().icon, MessageBox::Icon::Error);
        QCOMPARE(m_boxes.constFirst().caption, QStringLiteral("Erro na Base de Dados"));
        // The database the installation names follows, for whoever sets it up.
        const QStringList text = m_boxes.constFirst().text.split(QLatin1Char('\n'));
        QCOMPARE(text.constFirst(), QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."));
        // The third line of the message holds the path, ending in the year's database name.
        QVERIFY(text.at(2).endsWith(QStringLiteral("KEBO2023.FDB")));
        QVERIFY(panel(window, QStringLiteral("pnlCliente")).isEmpty());
    }

    void menusAsCaptioned()
    {
        const QMenuBar *bar = mainWindow().findChild<QMenuBar *>();
        QVERIFY(bar);
        // "-" is a separator, "+" marks an entry that works now.
        QStringList menus;
        for (const QAction *menuAction : bar->actions()) {
            QStringList entries{QLatin1Char('[') + menuAction->text() + QLatin1Char(']')};
            for (const QAction *entry : menuAction->menu()->actions()) {
                if (entry->isSeparator())
                    entries.append(QStringLiteral("-"));
                else
                    entries.append((entry->isEnabled() ? QStringLiteral("+") : QString()) + entry->text());
            }
            menus.append(entries.join(QLatin1Char('|')));
        }
        const QStringList expected{
            QStringLiteral("[     Relacionamento das Tabelas     ]"
                           "|Relacionamento das Entidades Contábeis (KEBO - SIGFIS)"
                           "|Relacionamento das Fontes de Recurso (KEBO - SIGFIS)|-"
                           "|Relacionamento da Receita Orçamentária|-|Relacionamento do Plano de Contas|-"
                           "|Copiar Relacionamentos do Exercício Anterior"),
            QStringLiteral("[    Tabelas TCE - RJ    ]|Consulta Tabela de Itens de Receita|-"
                           "|Consulta Tabela de Itens de Despesa"),
            QStringLiteral("[    Cadastro Responsáveis    ]|Responsáveis pelo Patrimônio|-"
                           "|Responsáveis pelo Almoxarifado|-|Responsáveis pela Contábilidade"),
            QStringLiteral("[    Utilitários    ]|Acertar Envio de Dotação Orçamentária|-"
                           "|+Acerta Cadastros Duplicador  (Fornecedores)|-"
                           "|+Caminho do Editor de Texto (Bloco de Notas)"),
            QStringLiteral("[    Remessas SIGFIS    ]|Remessas do Exercício"),
        };
        // Only the two Utilitários entries marked "+" are enabled once the window is built.
        QCOMPARE(menus, expected);
    }

    void oneChildAtATime()
    {
        TFrmPrincipalRJ &window = shownMainWindow();
        QPointer<QWidget> first = openPlainChild();
        QCOMPARE(window.activeChild(), first.data());
        QPointer<QWidget> second = openPlainChild();
        QCOMPARE(window.activeChild(), second.data());
        // Opening a second child closes the first. The deletion happens later, so QTRY waits for
        // it.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(childArea(window)->subWindowList().size(), 1);
        // The one remaining sub-window is maximized.
        QVERIFY(childArea(window)->subWindowList().constFirst()->isMaximized());
    }

    void sairClosesTheChildThenTheProgram()
    {
        TFrmPrincipalRJ &window = shownMainWindow();
        QPointer<QWidget> child = openPlainChild();
        // The first click only closes the open child. The second, with no child left, closes the
        // window.
        QTest::mouseClick(window.btnSair, Qt::LeftButton);
        QTRY_VERIFY(child.isNull());
        QVERIFY(window.isVisible());
        QTest::mouseClick(window.btnSair, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void childClosedByItselfIsGone()
    {
        TFrmPrincipalRJ &window = shownMainWindow();
        QPointer<QWidget> child = openPlainChild();
        // A child closing itself clears activeChild at once, while its sub-window is removed
        // later.
        child->close();
        QCOMPARE(window.activeChild(), nullptr);
        QTRY_VERIFY(child.isNull());
        QTRY_VERIFY(childArea(window)->subWindowList().isEmpty());
        QTest::mouseClick(window.btnSair, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void childThatRefusesToCloseStays()
    {
        TFrmPrincipalRJ &window = shownMainWindow();
        QPointer<RefusingWidget> busy = new RefusingWidget;
        window.openChild(busy);
        QPointer<QWidget> other = openPlainChild();
        // While the busy child refuses to close, the new child is not kept; its QPointer is
        // already null.
        QVERIFY(other.isNull());
        // Sair cannot close the busy child, so the child stays active and the window stays
        // visible.
        QTest::mouseClick(window.btnSair, Qt::LeftButton);
        QCOMPARE(window.activeChild(), busy.data());
        QVERIFY(window.isVisible());
    }

    void gerarArquivosOpensTheFactorysWindow()
    {
        TFrmPrincipalRJ &window = shownMainWindow();
        // Both buttons start disabled; btnAnexos is enabled once its factory is set.
        QVERIFY(!window.btnGerarArquivos->isEnabled());
        QVERIFY(!window.btnAnexos->isEnabled());
        int created = 0;
        window.setGeraArquivoFactory([&created] {
            ++created;
            return new QLabel(QStringLiteral("geração"));
        });
        QTest::mouseClick(window.btnGerarArquivos, Qt::LeftButton);
        // Each click calls the factory again, and the new window replaces the previous one,
        // leaving a single sub-window.
        QTest::mouseClick(window.btnGerarArquivos, Qt::LeftButton);
        QCOMPARE(created, 2);
        QVERIFY(qobject_cast<QLabel *>(window.activeChild()));
        QTRY_COMPARE(childArea(window)->subWindowList().size(), 1);
    }

    void anexosReplacesTheGenerationWindow()
    {
        TFrmPrincipalRJ &window = shownMainWindow();
        window.setGeraArquivoFactory([] { return new QLabel(QStringLiteral("geração")); });
        window.setAnexosFactory([] { return new QLabel(QStringLiteral("anexos")); });
        QVERIFY(window.btnAnexos->isEnabled());
        QTest::mouseClick(window.btnGerarArquivos, Qt::LeftButton);
        QPointer<QWidget> geracao = window.activeChild();
        // The annexes window replaces the generation window, which is then deleted.
        QTest::mouseClick(window.btnAnexos, Qt::LeftButton);
        QCOMPARE(qobject_cast<QLabel *>(window.activeChild())->text(), QStringLiteral("anexos"));
        QTRY_VERIFY(geracao.isNull());
    }

    void signerEntriesOpenTheirWindowsModally()
    {
        TFrmPrincipalRJ &window = shownMainWindow();
        QStringList opened;
        // setMenuWindow binds the entry with this text to a builder that takes the parent. The
        // built dialog rejects itself from a timer once its event loop runs.
        window.setMenuWindow(QStringLiteral("Responsáveis pelo Almoxarifado"), [&opened](QWidget *parent) {
            auto *dialog = new QDialog(parent);
            dialog->setWindowTitle(QStringLiteral("almoxarifado"));
            QTimer::singleShot(0, dialog, [dialog, &opened] {
                opened << dialog->windowTitle() + (dialog->isModal() ? QStringLiteral(" modal") : QString());
                dialog->reject();
            });
            return dialog;
        });
        QAction *entry = nullptr;
        for (const QAction *menu : window.findChild<QMenuBar *>()->actions())
            for (QAction *action : menu->menu()->actions())
                if (action->text() == QStringLiteral("Responsáveis pelo Almoxarifado"))
                    entry = action;
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        entry->trigger();
        // Both triggers open a fresh modal dialog.
        QCOMPARE(opened, (QStringList{"almoxarifado modal", "almoxarifado modal"}));
        QVERIFY(window.findChildren<QDialog *>().isEmpty()); // destroyed when closed
    }

    void mergeToolMissing()
    {
        // With no Unifica tool in the database folder, an information box explains the download
        // and ends with the folder to save it in.
        mainWindow().acertaCadastrosDuplicadosClick();
        QCOMPARE(m_boxes.size(), 1);
        const MessageBox::Shown &shown = m_boxes.constFirst();
        QCOMPARE(shown.icon, MessageBox::Icon::Information);
        QCOMPARE(shown.caption, QStringLiteral("Atenção"));
        QVERIFY(shown.text.contains(QStringLiteral("Unifica.exe")));
        QVERIFY(shown.text.contains(QStringLiteral("download")));
        QVERIFY(shown.text.endsWith(QStringLiteral("Salve em: ") + installation().folder()));
    }

    void mergeToolStarts()
    {
        // An executable shell script named "Unifica", without ".exe", is started as a separate
        // process. Its marker file appears later, so QTRY waits for it.
        const QString marker = m_db->folder() + QStringLiteral("rodou");
        QFile tool(m_db->folder() + QStringLiteral("Unifica"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        tool.close();
        tool.setPermissions(tool.permissions() | QFile::ExeOwner);
        mainWindow().acertaCadastrosDuplicadosClick();
        QVERIFY(m_boxes.isEmpty());
        QTRY_VERIFY(QFile::exists(marker));
    }

    void mergeToolFailsToStart()
    {
        // A file named "Unifica.exe" holding two bytes and no execute permission makes the start
        // fail, which raises the fixed information box.
        QFile tool(m_db->folder() + QStringLiteral("Unifica.exe"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("MZ");
        tool.close();
        mainWindow().acertaCadastrosDuplicadosClick();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.constFirst().icon, MessageBox::Icon::Information);
        QCOMPARE(m_boxes.constFirst().caption, QStringLiteral("Atenção"));
        QCOMPARE(m_boxes.constFirst().text,
                 QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !\n\n"
                                "               Favor Verificar !!!               "));
    }

    // The editor's path opens as a dialog of the main window: nothing covers
    // the screen behind it.
    void editorPathOpensAsADialog()
    {
        TFrmPrincipalRJ &window = shownMainWindow();
        QString opened;
        QWidget *parent = nullptr;
        // caminhoNotasClick blocks in a modal loop, so the check is queued first. It records the
        // modal's class and parent, then closes it.
        QTimer::singleShot(0, [&opened, &parent] {
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            opened = QString::fromLatin1(modal->metaObject()->className());
            parent = modal->parentWidget();
            modal->close();
        });
        window.caminhoNotasClick();
        QCOMPARE(opened, QStringLiteral("TfrmCaminhoNotas"));
        // The dialog's parent is the main window itself, not a backdrop.
        QCOMPARE(parent, &window);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_tfrm_principal_rj.moc"
