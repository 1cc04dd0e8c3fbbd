/*
 * Drives the statement windows through their widgets and simulated keys, recording every message
 * box through the MessageBox hook and every report preview by closing it from a timer. The two
 * shared installations are seeded once in initTestCase, and init empties the recorded messages and
 * preview titles before each test. A test that expects a preview arms a closing timer before it
 * clicks print, because the preview runs modally inside the click. Tests that need another year or
 * extra rows build their own installation. Each test then compares the recorded captions, texts
 * and preview titles with what the window should have shown.
 */
#include "annexes/ui/tfanexo_ix.h"
#include "annexes/ui/tfanexo_pagamentos.h"
#include "annexes/ui/tfrel_d200_modelo5.h"
#include "annexes/ui/tfrel_d200_modelo6.h"
#include "annexes/ui/tfrel_d200_modelo11.h"
#include "annexes/ui/tfrel_d200_modelo12.h"
#include "annexes/ui/tfrel_d200_modelo17.h"
#include "annexes/ui/tfrel_d200_modelo18.h"
#include "annexes/ui/tfrel_d200_modelo21.h"
#include "annexes/ui/tfrel_d200_quadro_a.h"
#include "payment_fixture.h"
#include "report/ui/report_preview.h"
#include "widgets/message_box.h"
#include "widgets/optional_date_edit.h"
#include "statement_fixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The statement windows: their presets, their refusals and their previews.
class TstStatementWindows : public QObject
{
    Q_OBJECT

private:
    // Seeded once for the whole run, so changes one test makes to it, such as the DESCON row,
    // remain for the tests after it.
    TestInstallation m_payments;
    // Bank fixture plus a CADCLI row for 2024; also serves windows that only need some database to
    // open.
    TestInstallation m_bank;
    // Each box shown, in order, as caption and text joined by a bar.
    QStringList m_messages;
    // Window titles of the previews that were closed, in order.
    QStringList m_previews;

    // Closes the preview that a print opens, noting its title.
    // Waits for the next preview and closes it: the wait window may run the
    // event loop before the preview is shown.
    void closePreviewSoon()
    {
        // Parented to the test object, so it is freed even if no preview ever appears.
        auto *closer = new QTimer(this);
        connect(closer, &QTimer::timeout, this, [this, closer] {
            // Polls every 10 ms instead of firing once, and takes only a ReportPreview that is the
            // active modal widget, so a wait window shown first is left alone.
            if (auto *preview = qobject_cast<ReportPreview *>(QApplication::activeModalWidget())) {
                m_previews.append(preview->windowTitle());
                // reject() ends the preview's modal loop so the click can return; stopping and
                // deleting the timer afterwards means each call closes exactly one preview.
                preview->reject();
                closer->deleteLater();
                closer->stop();
            }
        });
        closer->start(10);
    }

private slots:
    void initTestCase()
    {
        fillPaymentFixture(m_payments);
        fillBankFixture(m_bank);
        m_bank.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'MUNICIPIO', '2024')"));
        // Every box is recorded instead of shown and answered with Ok, so no box blocks the test.
        MessageBox::setHook([this](const MessageBox::Shown &shown) {
            m_messages.append(shown.caption + QLatin1Char('|') + shown.text);
            return QMessageBox::Ok;
        });
    }

    void init()
    {
        m_messages.clear();
        m_previews.clear();
    }

    void annexIxStartsOnTheBrowsersMonth()
    {
        // February of a leap year: the dates span the whole browser month, first to last day,
        // which is the 29th here.
        TFAnexo_IX window(m_payments.database(), MonthPeriod::of(2, 2012));
        QCOMPARE(window.windowTitle(), QStringLiteral("ANEXO IX - Relação de Pagamentos Realizados"));
        QCOMPARE(window.evDateIni()->date(), QDate(2012, 2, 1));
        QCOMPARE(window.evDateFim()->date(), QDate(2012, 2, 29));
        QCOMPARE(window.cboEnt()->itemText(0), QStringLiteral("00 - CONSOLIDADO"));
        QCOMPARE(window.cboEnt()->itemText(2), QStringLiteral("03 - FUNDO DE EDUCACAO"));
        // Only the budgetary box starts ticked.
        QVERIFY(window.ckOrcamentaria()->isChecked() && !window.ckExtraOrcamentaria()->isChecked());
    }

    void annexIxEnterOrder()
    {
        TFAnexo_IX window(m_payments.database(), MonthPeriod::of(3, 2024));
        // Shown and exposed so that focus and key events reach the widgets; Return then moves
        // focus from the account to the initial date, the final date and the entity.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.edConta()->setFocus();
        QTest::keyClick(window.edConta(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.evDateIni());
        QTest::keyClick(window.evDateIni(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.evDateFim());
        QTest::keyClick(window.evDateFim(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.cboEnt());
    }

    void annexIxAccountDescriptionOnExit()
    {
        // UPDATE OR INSERT ... MATCHING keeps this step repeatable on the shared installation
        // whether or not account 0001 already has a row.
        m_payments.exec(QStringLiteral("UPDATE OR INSERT INTO DESCON (CONTA, RECUR) VALUES ('0001', 'MOVIMENTO') "
                                       "MATCHING (CONTA)"));
        TFAnexo_IX window(m_payments.database(), MonthPeriod::of(3, 2024));
        // The trailing space checks that the lookup on exit ignores it.
        window.edConta()->setText(QStringLiteral("0001 "));
        window.edContaExit();
        QCOMPARE(window.lblConta()->text(), QStringLiteral("MOVIMENTO"));
        // An empty account clears the description instead of leaving the previous one.
        window.edConta()->clear();
        window.edContaExit();
        QVERIFY(window.lblConta()->text().isEmpty());
    }

    void annexIxWithoutDateIsRefused()
    {
        TFAnexo_IX window(m_payments.database(), MonthPeriod::of(3, 2024));
        // The window treats a final date at its minimum as unfilled, as the refusal below shows.
        window.evDateFim()->setDate(window.evDateFim()->minimumDate());
        window.btnOk()->click();
        QCOMPARE(m_messages,
                 QStringList{"Atenção|A Data Inicial e Final, devem ser devidamente preenchidas..."});
        QVERIFY(m_previews.isEmpty());
    }

    // A final date typed before the initial one is refused, with the focus
    // on it, instead of printing an empty period.
    void annexIxEndBeforeStartIsRefused()
    {
        TFAnexo_IX window(m_payments.database(), MonthPeriod::of(3, 2024));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.evDateFim()->setFocus();
        // Selecting the line edit's text first makes the typed digits replace the whole date
        // instead of inserting into it.
        window.evDateFim()->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(window.evDateFim(), QStringLiteral("01022024"));
        QCOMPARE(window.evDateFim()->date(), QDate(2024, 2, 1));
        window.btnOk()->click();
        QCOMPARE(m_messages, QStringList{"Atenção|A Data Final (01/02/2024) é anterior à Data Inicial (01/03/2024)."
                                         "\r\rCorrija o período."});
        QVERIFY(m_previews.isEmpty());
        // Focus goes back to the final date so it can be corrected.
        QCOMPARE(window.focusWidget(), window.evDateFim());
    }

    void paymentListsPreview()
    {
        TFAnexo_IX annex(m_payments.database(), MonthPeriod::of(3, 2024));
        // One timer per print, since each timer stops after closing a single preview; both prints
        // run synchronously inside their clicks.
        closePreviewSoon();
        annex.btnOk()->click();
        TFAnexo_Pagamentos education(m_payments.database(), MonthPeriod::of(3, 2024));
        QCOMPARE(education.windowTitle(), QStringLiteral("Quadro - Relação de Pagamentos Realizados da Educação"));
        // The box for the education fund starts unticked.
        QVERIFY(!education.chFundeb()->isChecked());
        closePreviewSoon();
        education.btnOk()->click();
        QCOMPARE(m_previews.size(), 2);
        QVERIFY(m_messages.isEmpty());
    }

    // Without an account the window asks for one, and an account that
    // DESCON lacks is named; every entity needs its code.
    void bankReconciliationRefusals()
    {
        TFRelD200_Modelo6 window(m_bank.database(), MonthPeriod::of(3, 2024),
                                 IniFile(m_bank.keboIniPath()));
        // Four clicks, one change before each: no account, an account DESCON lacks, every account
        // without an entity, and an entity without accounts. Each click yields exactly one message
        // and no preview.
        window.btnOK()->click();
        window.edConta()->setText(QStringLiteral("9999"));
        window.btnOK()->click();
        window.checkBox1()->setChecked(true);
        window.btnOK()->click();
        window.edEmpresa()->setText(QStringLiteral("9"));
        window.btnOK()->click();
        QCOMPARE(m_messages, QStringList({"Atenção|Selecione a Conta Bancária Antes de Continuar!",
                                          "Atenção|Conta Bancária 9999 Não Localizada!",
                                          "Atenção|Selecione uma Empresa Antes de Continuar!",
                                          "Atenção|Nenhuma Conta Encontrada para Essa Entidade!"}));
        QVERIFY(m_previews.isEmpty());
    }

    // An account typed by hand prints with the entity of its record.
    void bankReconciliationOfATypedAccount()
    {
        TFRelD200_Modelo6 window(m_bank.database(), MonthPeriod::of(3, 2024),
                                 IniFile(m_bank.keboIniPath()));
        // No entity is given; the print takes it from the account's record.
        window.edConta()->setText(QStringLiteral("0003"));
        closePreviewSoon();
        window.btnOK()->click();
        QCOMPARE(m_previews.size(), 1);
        QVERIFY(m_messages.isEmpty());
    }

    void bankReconciliationOfEveryAccount()
    {
        TFRelD200_Modelo6 window(m_bank.database(), MonthPeriod::of(3, 2024),
                                 IniFile(m_bank.keboIniPath()));
        window.checkBox1()->setChecked(true);
        window.edEmpresa()->setText(QStringLiteral("1"));
        // One preview per account, then "FIM !".
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [this] {
            if (auto *preview = qobject_cast<ReportPreview *>(QApplication::activeModalWidget())) {
                m_previews.append(preview->windowTitle());
                preview->reject();
            }
        });
        closer.start(20);
        window.btnOK()->click();
        // Two previews for the fixture's accounts of entity 1, then the closing message, and the
        // account field is left empty.
        QCOMPARE(m_previews.size(), 2);
        QCOMPARE(m_messages, QStringList{"Atenção|FIM !"});
        QVERIFY(window.edConta()->text().isEmpty());
    }

    void quadroAWithoutPeriodAsksForIt()
    {
        // Month -1 means none chosen; with no period typed either, printing asks for one.
        TFRelD200_QuadroA window(m_bank.database(), -1, 2024);
        window.btnOK()->click();
        QCOMPARE(m_messages, QStringList{"Atenção|Escolha o Mês de Referência ou Informe um Período !"});
        // The month is a zero-based index: 2 starts the combo on the third month.
        TFRelD200_QuadroA preset(m_bank.database(), 2, 2024);
        QCOMPARE(preset.cbMes()->currentText(), QStringLiteral("03 - Março"));
    }

    void remainingPayablesAskForTheEntity()
    {
        // With no current entity and the consolidated box clear, the first click only asks;
        // ticking the box lets the print through.
        TFRelD200_Modelo5 window(m_bank.database(), 2024, std::nullopt);
        window.btnOK()->click();
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().contains(QStringLiteral("Imprimir Consolidado")));
        window.checkBox1()->setChecked(true);
        closePreviewSoon();
        window.btnOK()->click();
        QCOMPARE(m_previews.size(), 1);
    }

    // The statements that name an entity start on the one chosen at
    // start-up and ask for one when none was, or one the database lacks.
    void entityChoiceStartsOnTheCurrentEntity_data()
    {
        // 0 is turned into std::nullopt when the window is built.
        QTest::addColumn<int>("current"); // 0: none
        QTest::addColumn<QString>("shown");
        QTest::newRow("current entity") << 2 << "02 - CAMARA";
        // Entity 9 is not in the fixture, so the combo starts with nothing selected, exactly as
        // when no entity is given.
        QTest::newRow("unknown entity") << 9 << "";
        QTest::newRow("none") << 0 << "";
    }
    void entityChoiceStartsOnTheCurrentEntity()
    {
        QFETCH(int, current);
        QFETCH(QString, shown);
        TestInstallation db;
        fillRemainingPayablesFixture(db);
        db.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'MUNICIPIO', '2012')"));
        TFRelD200_Modelo5 window(db.database(), 2012, current ? std::optional<int>(current) : std::nullopt);
        window.show();
        QComboBox *entity = window.cboEntidade();
        QVERIFY(entity);
        // Two entities are listed, whichever one the window starts on.
        QCOMPARE(entity->count(), 2);
        QCOMPARE(entity->currentText(), shown);
        if (shown.isEmpty()) {
            window.btnOK()->click();
            QCOMPARE(m_messages, QStringList{"Atenção|Escolha a Entidade ou marque \"Imprimir Consolidado\"!"});
            // After the refusal, focus is on the combo; choosing index 1 then lets the print run.
            QCOMPARE(window.focusWidget(), entity);
            entity->setCurrentIndex(1);
        }
        closePreviewSoon();
        window.btnOK()->click();
        QCOMPARE(m_previews.size(), 1);
    }

    void stockOperationsAskForTheEntity()
    {
        TestInstallation stock(QStringLiteral("2013"));
        fillStockFixture(stock);
        stock.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'MUNICIPIO', '2013')"));
        stock.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
        // Built with no current entity, so the print button refuses until the combo has a
        // selection.
        TFRelD200_Modelo21 window(stock.database(), MonthPeriod::of(2, 2013),
                                  IniFile(stock.keboIniPath()), std::nullopt);
        window.show();
        window.btnConsumo()->click();
        QCOMPARE(m_messages, QStringList{"Atenção|Escolha a Entidade!"});
        QVERIFY(m_previews.isEmpty());
        window.cboEntidade()->setCurrentIndex(0);
        closePreviewSoon();
        window.btnConsumo()->click();
        QCOMPARE(m_previews.size(), 1);
    }

    void assetMovementNewPageOnlyForTheAnalyticPrint()
    {
        TFRelD200_Modelo12 window(m_bank.database(), MonthPeriod::of(3, 2024),
                                  IniFile(m_bank.keboIniPath()));
        QVERIFY(window.analitico()->isChecked());
        // The new-page box is ticked and enabled for the analytic print and disabled for the
        // synthetic one.
        QVERIFY(window.chPag()->isChecked() && window.chPag()->isEnabled());
        window.sintetico()->setChecked(true);
        QVERIFY(!window.chPag()->isEnabled());
        closePreviewSoon();
        window.BtnImprimir()->click();
        QCOMPARE(m_previews.size(), 1);
        // The synthetic preview's title carries the summary label and a period running from the
        // start of the year to the end of the chosen month.
        QVERIFY2(m_previews.first().contains(QStringLiteral("(RESUMO) DE 01/01/2024 A 31/03/2024")),
                 qPrintable(m_previews.first()));
        window.analitico()->setChecked(true);
        QVERIFY(window.chPag()->isEnabled());
        QVERIFY(m_messages.isEmpty());
    }

    void assetListingOffersBothYearEnds()
    {
        TestInstallation assets(QStringLiteral("2012"));
        fillAssetListFixture(assets);
        assets.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'MUNICIPIO', '2012')"));
        TFRelD200_Modelo11 window(assets.database(), 2012, IniFile(assets.keboIniPath()));
        // For exercise 2012 the window offers the previous year end and the current one, with the
        // first ticked; choosing the second prints a single listing titled with that year end.
        QCOMPARE(window.item(0)->text(), QStringLiteral("Imprimir Arrolamento das Existências em 31/12/2011"));
        QCOMPARE(window.item(1)->text(), QStringLiteral("Imprimir Arrolamento das Existências em 31/12/2012"));
        QVERIFY(window.item(0)->isChecked() && window.chPag()->isChecked());
        window.item(1)->setChecked(true);
        closePreviewSoon();
        window.BtnImprimir()->click();
        QCOMPARE(m_previews,
                 QStringList{QStringLiteral("BENS PATRIMONIAS - ARROLAMENTO DAS EXISTÊNCIAS EM 31/12/2012")});
        QVERIFY(m_messages.isEmpty());
    }

    // What "&Salvar" keeps is in the box the next time the window opens.
    void writeOffJustificationSavedAndLoaded()
    {
        // A fresh data folder, so the memo starts empty and only this test's save is read back.
        QTemporaryDir dataFolder;
        const MonthPeriod march = MonthPeriod::of(3, 2024);
        {
            // The inner scope destroys this window before the second is built, so the text can
            // reach the second only through the saved file.
            TFRelD200_Modelo17 window(m_bank.database(), march, dataFolder.path());
            window.show();
            QVERIFY(window.Memo1()->toPlainText().isEmpty());
            window.Memo1()->setPlainText(QStringLiteral("Conforme laudo da comissão\nde inventário."));
            window.btnSalvar()->click();
            closePreviewSoon();
            window.BtnImprimir()->click();
        }
        QCOMPARE(m_messages, QStringList{"ATENÇÃO|Arquivo Salvo Com Sucesso!"});
        QCOMPARE(m_previews, QStringList{QStringLiteral("BENS PATRIMONIAS - TERMO DE BAIXA DEFINITIVA")});
        TFRelD200_Modelo17 again(m_bank.database(), march, dataFolder.path());
        again.show();
        QCOMPARE(again.Memo1()->toPlainText(), QStringLiteral("Conforme laudo da comissão\nde inventário."));
    }

    void writeOffJustificationSaveFailureIsNoSuccess()
    {
        // A folder that does not exist makes the save fail: one error box, and no success message.
        TFRelD200_Modelo17 window(m_bank.database(), MonthPeriod::of(3, 2024),
                                  QStringLiteral("/nonexistent/folder"));
        window.Memo1()->setPlainText(QStringLiteral("texto"));
        window.btnSalvar()->click();
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QStringLiteral("ATENÇÃO|Não foi possível gravar o arquivo")),
                 qPrintable(m_messages.first()));
        QVERIFY(m_messages.first().endsWith(QStringLiteral("O texto não foi salvo.")));
    }

    void assetSheetsOfWriteOffsOnly()
    {
        TestInstallation assets(QStringLiteral("2012"));
        fillAssetListFixture(assets);
        assets.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'MUNICIPIO', '2012')"));
        TFRelD200_Modelo18 window(assets.database(), 2012);
        QCOMPARE(window.todos()->text(), QStringLiteral("Todos o Itens"));
        QVERIFY(window.todos()->isChecked());
        // Switching from all items to write-offs still prints the individual asset sheet.
        window.baixados()->setChecked(true);
        closePreviewSoon();
        window.BtnImprimir()->click();
        QCOMPARE(m_previews, QStringList{QStringLiteral("FICHA INDIVIDUAL DE BENS PATRIMONIAIS - FBP")});
        QVERIFY(m_messages.isEmpty());
    }

    void stockOperationsLoadOnEachKindAndPrintAsLoaded()
    {
        TestInstallation stock(QStringLiteral("2013"));
        fillStockFixture(stock);
        stock.exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'MUNICIPIO', '2013')"));
        stock.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
        // Entity 1 is given, so the consumption balances load at construction. They are shown in
        // Brazilian notation, with a dot for thousands and a comma for decimals, as in 2.290,00.
        TFRelD200_Modelo21 window(stock.database(), MonthPeriod::of(2, 2013),
                                  IniFile(stock.keboIniPath()), 1);
        QVERIFY(window.tipo(StockKind::Consumo)->isChecked());
        QCOMPARE(window.saldo(3)->text(), QStringLiteral("2.290,00"));
        // Changing the kind reloads the balances for the permanent kind.
        window.tipo(StockKind::Permanente)->setChecked(true);
        QCOMPARE(window.saldo(0)->text(), QStringLiteral("700,00"));
        closePreviewSoon();
        // The print uses the kind that is currently loaded, here the permanent one.
        window.btnConsumo()->click();
        QCOMPARE(m_previews, QStringList{QStringLiteral("BENS EM ALMOXARIFADO")});
        QVERIFY(m_messages.isEmpty());
    }

    // A kind whose totals could not be read: "&Imprimir" tries again and,
    // failing, says why instead of doing nothing.
    void stockOperationsPrintAfterAFailedLoadSaysWhy()
    {
        TestInstallation stock(QStringLiteral("2013"));
        fillStockFixture(stock);
        stock.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
        // QSqlDatabase is a handle to a shared connection: the window loads its first kind while
        // the connection is open, and closing the handle afterwards makes the next load fail.
        QSqlDatabase database = stock.database();
        TFRelD200_Modelo21 window(database, MonthPeriod::of(2, 2013), IniFile(stock.keboIniPath()), 1);
        database.close();
        // The kind change reports one error box and leaves the balances blank.
        window.tipo(StockKind::Permanente)->setChecked(true);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].startsWith(QStringLiteral("Erro|")));
        QCOMPARE(window.saldo(0)->text(), QString());
        // Printing tries the load again, fails and says why, instead of doing nothing.
        window.btnConsumo()->click();
        QCOMPARE(m_messages.size(), 2);
        QVERIFY2(m_messages[1].startsWith(QStringLiteral("Atenção|O demonstrativo não pode ser impresso: os saldos do "
                                                         "estoque não foram lidos.")),
                 qPrintable(m_messages[1]));
        QVERIFY(m_previews.isEmpty());
    }
};

QTEST_MAIN(TstStatementWindows)
#include "tst_statement_windows.moc"
