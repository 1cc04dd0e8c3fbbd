/*
 * Tests the annex browser window: its list model, the month combo, and what a click on an entry
 * does. open() sets up a window-test installation for a year and builds the window with a
 * statement opener and a document opener that only record what they receive; the statement opener
 * throws for model 6 to exercise the error path. Statement entries call the opener with a context
 * holding the chosen month's period. Template entries copy a .doc file from the shared folder into
 * the data folder once and hand its local path to the document opener. cleanup() destroys the
 * window before tearing down the fixture.
 */
#include "annexes/annex_statements.h"
#include "annexes/ui/annex_list_model.h"
#include "annexes/ui/tfrm_rj_anexos.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "widgets/message_box.h"
#include "window_test_fixture.h"
#include "window_test_helpers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTreeView>

#include <memory>
#include <vector>

namespace {

// Creates the parent folders first. A failed open trips QVERIFY, which returns from this void
// helper and fails the running test.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// A file that cannot be opened reads as an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTfrmRjAnexos : public QObject, private WindowTestFixture
{
    Q_OBJECT

private:
    std::unique_ptr<TfrmRJ_ANEXOS> m_window;
    // Context of every statement window opened, in order.
    std::vector<AnnexContext> m_opened;
    // Every statement passed to the opener, including the one that throws.
    QList<StatementId> m_openedStatements;
    QList<QUrl> m_documents;
    // What the document opener reports back; false stands for a document that cannot be opened.
    bool m_documentOpens = true;
    // Set inside the opener from row 9's tick state, so a test can tell a tick made while the
    // window is open from one made after it returns.
    bool m_tickedWhileOpen = false;

    // Must run first in every test that touches m_window; the CADCLI row carries the year as
    // MEXER.
    void open(const QString &mexer = QStringLiteral("2012"))
    {
        setUpWindowTest(mexer, QStringLiteral("anexos"));
        m_db->exec(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER) VALUES ('1', 'Município', ?)"), {mexer});
        const StatementWindowOpener windows = [this](StatementId statement, QWidget *, const AnnexContext &context) {
            m_openedStatements.append(statement);
            // Thrown before the context is recorded, so a failing statement leaves m_opened
            // unchanged.
            if (statement == StatementId::Modelo6)
                throw SigfisError(QStringLiteral("Falha no banco"));
            m_opened.push_back(context);
            m_tickedWhileOpen = m_window->model()->isTicked(9);
        };
        m_window = std::make_unique<TfrmRJ_ANEXOS>(installation(), *m_session, windows);
        m_window->setDocumentOpener([this](const QUrl &document) {
            m_documents.append(document);
            return m_documentOpens;
        });
        m_window->show();
    }

    // Clicks column 1 of the row, the description column.
    void click(int row) { m_window->lstMunicipalClick(m_window->model()->index(row, 1)); }
    QString dataFolder() const { return installation().DIRETORIO(FolderKind::Dados); }

private slots:
    void init()
    {
        m_opened.clear();
        m_openedStatements.clear();
        m_documents.clear();
        m_documentOpens = true;
    }
    void cleanup()
    {
        // The window goes first, because it uses the installation and session that the fixture
        // tears down.
        m_window.reset();
        tearDownWindowTest();
    }

    void listsTheEntriesInOrder()
    {
        open();
        QCOMPARE(m_window->Label6->text(), QStringLiteral("Deliberação TCE-RJ Nº 200/96"));
        QCOMPARE(m_window->cbMesMun->count(), 12);
        QCOMPARE(m_window->cbMesMun->itemText(2), QStringLiteral("03 - Março"));
        QCOMPARE(m_window->cbMesMun->currentIndex(), -1);
        const AnnexListModel *model = m_window->model();
        // 27 entries, of which 15 are templates according to the count at the end.
        QCOMPARE(model->rowCount(), 27);
        const auto text = [model](int row, int column) { return model->index(row, column).data().toString(); };
        QCOMPARE(text(0, 0), QStringLiteral("MODELO 1"));
        QCOMPARE(text(0, 1), QStringLiteral("Relação dos Responsáveis - *doc"));
        QCOMPARE(text(11, 1), QStringLiteral("Pronunciamento do Dirigente - *doc"));
        QCOMPARE(text(19, 1), QStringLiteral("Bens em Almoxarifado - Termo de Verificação - *doc"));
        QCOMPARE(text(24, 0), QStringLiteral("ANEXO IX"));
        QCOMPARE(text(25, 0), QStringLiteral("Quadro"));
        QCOMPARE(text(26, 0), QStringLiteral("Quadro A"));
        QCOMPARE(text(26, 1), QStringLiteral("Consolidado"));
        // Same descriptions, different templates.
        QCOMPARE(text(6, 1), text(13, 1));
        QCOMPARE(model->entry(6).templateFile, QStringLiteral("Modelo.09.doc"));
        QCOMPARE(model->entry(13).templateFile, QStringLiteral("Modelo.16.doc"));
        QCOMPARE(model->entry(16).templateFile, QStringLiteral("Modelo.19.doc"));
        int templates = 0;
        for (int row = 0; row < 27; ++row) {
            // Rows alternate a pale green and white background, starting with green at row 0.
            QCOMPARE(model->index(row, 0).data(Qt::BackgroundRole).value<QColor>(),
                     row % 2 == 0 ? QColor(233, 243, 233) : QColor(Qt::white));
            QCOMPARE(model->index(row, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
            QVERIFY(!model->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
            templates += model->entry(row).isTemplate();
        }
        QCOMPARE(templates, 15);
    }

    // At 1366x768 under a window manager (its title bar and a panel), the
    // browser gets about 1180x560 of the main window: every entry is in
    // sight without scrolling, and the text stays readable.
    void everyEntryInSightAt1366x768_data()
    {
        QTest::addColumn<QSize>("size");
        // The window sizes under test: the room a 1366x768 screen leaves the browser, and a larger
        // screen.
        QTest::newRow("1366x768") << QSize(1180, 560);
        QTest::newRow("tela maior") << QSize(1700, 900);
    }
    void everyEntryInSightAt1366x768()
    {
        QFETCH(QSize, size);
        open();
        m_window->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QTreeView *list = m_window->lstMunicipal;
        // Each entry's rectangle must lie within the viewport's height, so no entry needs
        // scrolling at the given size.
        const int room = list->viewport()->height();
        for (int row = 0; row < m_window->model()->rowCount(); ++row) {
            const QRect entry = list->visualRect(m_window->model()->index(row, 1));
            QVERIFY2(entry.top() >= 0 && entry.bottom() < room,
                     qPrintable(QStringLiteral("entrada %1 em %2..%3, lista com %4").arg(row).arg(entry.top())
                                    .arg(entry.bottom()).arg(room)));
        }
        QVERIFY(list->font().pointSize() >= 7);
    }

    void noMonthStopsEverything()
    {
        open();
        // Without a month, the click stops at one box, before opening any window or creating the
        // XLS folder.
        click(9);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().caption, QStringLiteral("Atenção"));
        QCOMPARE(m_boxes.first().text, QStringLiteral("Escolha o Mês de Referência !"));
        QVERIFY(m_opened.empty());
        QVERIFY(!QDir(dataFolder() + QStringLiteral("XLS")).exists());
    }

    void periodOfTheMonth_data()
    {
        QTest::addColumn<QString>("mexer");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("dataFinal");
        // The month is a zero-based combo index: 1 is February, ending on the 29th in 2012 and the
        // 28th in 2013; 11 is December.
        QTest::newRow("leap February") << "2012" << 1 << "29/02/2012";
        QTest::newRow("common February") << "2013" << 1 << "28/02/2013";
        QTest::newRow("December") << "2012" << 11 << "31/12/2012";
    }
    void periodOfTheMonth()
    {
        QFETCH(QString, mexer);
        QFETCH(int, month);
        QFETCH(QString, dataFinal);
        open(mexer);
        m_window->cbMesMun->setCurrentIndex(month);
        click(9); // MODELO 12
        QCOMPARE(m_opened.size(), 1);
        const AnnexContext &context = m_opened.front();
        const QDate last = QDate::fromString(dataFinal, QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(context.periodo.last(), last);
        QCOMPARE(context.periodo.first(), QDate(last.year(), last.month(), 1));
        QCOMPARE(context.periodo.month(), month + 1);
        QCOMPARE(context.periodo.year(), mexer.toInt());
        // Opening a statement creates the XLS folder inside the data folder.
        QVERIFY(QDir(dataFolder() + QStringLiteral("XLS")).exists());
        // Ticked once the window has closed, not before.
        QVERIFY(!m_tickedWhileOpen);
        QVERIFY(m_window->model()->isTicked(9));
        QVERIFY(m_boxes.isEmpty());
    }

    void statementErrorsAreShownAndNotTicked()
    {
        open();
        m_window->cbMesMun->setCurrentIndex(0);
        // The SigfisError thrown by the opener becomes one box with its message, and the entry
        // stays unticked.
        click(3); // MODELO 6
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().text, QStringLiteral("Falha no banco"));
        QVERIFY(!m_window->model()->isTicked(3));
    }

    // Each statement of the table is in the list once, with the table's
    // captions, and a click on it opens that statement's window.
    void everyStatementOpensItsOwnWindow()
    {
        open();
        m_window->cbMesMun->setCurrentIndex(0);
        const AnnexListModel *model = m_window->model();
        QList<StatementId> listed;
        for (int row = 0; row < model->rowCount(); ++row) {
            const AnnexEntry &entry = model->entry(row);
            // Template entries have no statement and are checked by the template tests instead.
            if (entry.isTemplate())
                continue;
            const StatementModel &statement = annexStatement(*entry.statement);
            QCOMPARE(entry.modelo, statement.rotulo);
            QCOMPARE(entry.descricao, statement.descricao);
            listed.append(*entry.statement);
            m_boxes.clear();
            m_openedStatements.clear();
            click(row);
            // Exactly one opener call per click, for the entry's own statement.
            QCOMPARE(m_openedStatements, QList<StatementId>{*entry.statement});
        }
        // Equal counts plus a single occurrence of each id show that the list and the statement
        // table match one to one.
        QCOMPARE(listed.size(), annexStatements().size());
        for (const StatementModel &statement : annexStatements())
            QCOMPARE(listed.count(statement.id), 1);
    }

    void clickOnNoEntry()
    {
        open();
        m_window->cbMesMun->setCurrentIndex(0);
        // An invalid index stands for a click outside any entry.
        m_window->lstMunicipalClick({});
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().caption, QStringLiteral("ATENÇÃO"));
        QCOMPARE(m_boxes.first().text, QStringLiteral("Relatório Não Disponível!"));
    }

    void templateMissingFromTheSharedFolder()
    {
        open();
        m_window->cbMesMun->setCurrentIndex(0);
        click(0);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().caption, QStringLiteral("ATENÇÃO"));
        QCOMPARE(m_boxes.first().text,
                 QStringLiteral("Arquivo Não encontrado, Efetue uma Atualização do Módulo: \"KEBO - Auxiliares (Tabdef)\"!"));
        // With no shared template, neither the local rj folder is created nor any document opened.
        QVERIFY(!QDir(dataFolder() + QStringLiteral("rj")).exists());
        QVERIFY(m_documents.isEmpty());
    }

    void templateCopiedOnceAndNeverReplaced()
    {
        open();
        writeFile(courtFolder() + QStringLiteral("rj/Modelo.09.doc"), "modelo original");
        // The shared template is made read-only for its owner, yet the local copy must come out
        // writable.
        QFile::setPermissions(courtFolder() + QStringLiteral("rj/Modelo.09.doc"), QFileDevice::ReadOwner);
        m_window->cbMesMun->setCurrentIndex(4);
        click(6); // MODELO 9
        const QString local = dataFolder() + QStringLiteral("rj/Modelo.09.doc");
        QCOMPARE(m_documents, QList<QUrl>{QUrl::fromLocalFile(local)});
        QCOMPARE(readFile(local), QByteArray("modelo original"));
        QVERIFY(QFileInfo(local).isWritable()); // the user saves his edits in it
        QVERIFY(m_window->model()->isTicked(6));

        // The second click keeps the edited local copy instead of copying again, and adding
        // Modelo.16.doc to the shared folder does not tick row 13, which uses it.
        writeFile(local, "editado pelo usuário");
        writeFile(courtFolder() + QStringLiteral("rj/Modelo.16.doc"), "outro modelo");
        click(6);
        QCOMPARE(readFile(local), QByteArray("editado pelo usuário"));
        QCOMPARE(m_documents.size(), 2);
        QCOMPARE(m_documents.last(), QUrl::fromLocalFile(local));
        QVERIFY(!m_window->model()->isTicked(13));
        QVERIFY(m_boxes.isEmpty());
    }

    void documentThatCannotBeOpenedIsTold()
    {
        open();
        writeFile(courtFolder() + QStringLiteral("rj/Modelo.01.doc"), "modelo");
        // The document opener now reports failure, which must produce a box.
        m_documentOpens = false;
        m_window->cbMesMun->setCurrentIndex(0);
        click(0);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().text.contains(QStringLiteral("Não foi possível abrir o documento")));
    }

    void localCopyThatCannotBeMadeIsTold()
    {
        open();
        writeFile(courtFolder() + QStringLiteral("rj/Modelo.01.doc"), "modelo");
        // A file sitting where the local rj folder should be makes the copy fail before any
        // document is opened.
        writeFile(dataFolder() + QStringLiteral("rj"), "um arquivo no lugar da pasta");
        m_window->cbMesMun->setCurrentIndex(0);
        click(0);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().text.contains(QStringLiteral("Não foi possível copiar o modelo Modelo.01.doc")));
        QVERIFY(m_documents.isEmpty());
    }
};

QTEST_MAIN(TestTfrmRjAnexos)
#include "tst_tfrm_rj_anexos.moc"
