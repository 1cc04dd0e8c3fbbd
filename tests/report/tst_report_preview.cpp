/*
 * Tests the report preview window by driving its child widgets, found by object name or caption,
 * and reading back labels and the page pixmap. Each test builds a report of numbered rows, where
 * the row count decides the page count. It then checks page navigation, the size the window opens
 * at, zoom, and saving to PDF or spreadsheet. The saving test installs hooks on the file dialogs
 * and message boxes. The chosen path then comes from the test, and every box shown is recorded
 * instead of waiting for a user.
 */
#include "report/report.h"
#include "report/ui/report_preview.h"
#include "widgets/file_dialogs.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace report;

namespace {

// One field bound to column N in a 50-high detail band, one band per row, so only the row count
// decides how many pages there are.
Report pagesReport(int rows)
{
    ReportDefinition definition;
    definition.name = QStringLiteral("Prévia");
    definition.detail.height = 50;
    definition.detail.elements = {field({0, 0, 100, 10}, QStringLiteral("N"))};
    Rows data;
    for (int n = 1; n <= rows; ++n)
        data.append(Row{{QStringLiteral("N"), n}});
    return Report(definition, data);
}

} // namespace

class TestReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void navigatesThePages()
    {
        const Report report = pagesReport(12); // five bands to a page
        // Five bands to a page gives 5 + 5 + 2 for twelve rows.
        QCOMPARE(report.pageCount(), 3);
        ReportPreview preview(report);
        auto *label = preview.findChild<QLabel *>(QStringLiteral("lblPagina"));
        // The label counts from one while currentPage() counts from zero: after the last-page
        // click below, currentPage() is 2 and the text shows 3.
        QCOMPARE(label->text(), QStringLiteral("Página 1 de 3"));

        const auto buttons = preview.findChildren<QToolButton *>();
        // Returns a null pointer when no button has that caption.
        const auto button = [&buttons](const QString &text) {
            for (QToolButton *candidate : buttons)
                if (candidate->text() == text)
                    return candidate;
            return static_cast<QToolButton *>(nullptr);
        };
        QVERIFY(!button(QStringLiteral("<"))->isEnabled());
        button(QStringLiteral(">|"))->click();
        QCOMPARE(preview.currentPage(), 2);
        QCOMPARE(label->text(), QStringLiteral("Página 3 de 3"));
        QVERIFY(!button(QStringLiteral(">"))->isEnabled());
        button(QStringLiteral("<"))->click();
        QCOMPARE(preview.currentPage(), 1);
        // An index past the end lands on the last page, 2, instead of staying at 1.
        preview.showPage(99);
        QCOMPARE(preview.currentPage(), 2);
    }

    // Opened on its own, without a window manager to maximise it, the preview
    // still fills the screen's work area.
    void previewFillsTheScreen()
    {
        const Report report = pagesReport(1);
        QRect shown;
        double pageWidth = 0;
        // preview() runs modally and returns only when its window closes, so the checks are queued
        // to run inside its loop and end by closing the window.
        QTimer::singleShot(0, this, [&shown, &pageWidth] {
            QWidget *window = QApplication::activeModalWidget();
            QVERIFY(window);
            shown = window->geometry();
            for (QLabel *label : window->findChildren<QLabel *>())
                if (!label->pixmap().isNull())
                    pageWidth = label->pixmap().deviceIndependentSize().width();
            window->close();
        });
        ReportPreview::preview(nullptr, report);
        // Compared against the screen's available area, not its full geometry.
        QCOMPARE(shown.size(), QGuiApplication::primaryScreen()->availableGeometry().size());
        // "Largura da página": the page as wide as the window leaves room for.
        QVERIFY2(pageWidth > shown.width() * 0.9, qPrintable(QString::number(pageWidth)));
    }

    void zoomScalesThePage()
    {
        const Report report = pagesReport(1);
        ReportPreview preview(report);
        auto *zoom = preview.findChild<QComboBox *>(QStringLiteral("cboZoom"));
        // Gives 0 when no label carries a pixmap, which then fails the tolerance checks.
        const auto pageWidth = [&preview] {
            for (QLabel *label : preview.findChildren<QLabel *>())
                if (!label->pixmap().isNull())
                    return label->pixmap().deviceIndependentSize().width();
            return 0.0;
        };
        zoom->setCurrentIndex(zoom->findText(QStringLiteral("100%")));
        const double full = pageWidth();
        // 210 mm is about 8.27 inches, so about 794 pixels at 96 dpi; the check allows 2 pixels
        // either way.
        QVERIFY(qAbs(full - 210 / 25.4 * 96) < 2); // A4 at the screen's 96 dpi
        zoom->setCurrentIndex(zoom->findText(QStringLiteral("50%")));
        QVERIFY(qAbs(pageWidth() - full / 2) < 2);
    }

    // A saved PDF or spreadsheet is told, with where it went; a file that
    // could not be written is not.
    void savingSaysWhereItWent_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        QTest::newRow("pdf") << "btnPdf" << "previa.pdf" << "PDF gravado em:\r";
        QTest::newRow("planilha") << "btnPlanilha" << "previa.xlsx" << "Planilha gravada em:\r";
    }
    void savingSaysWhereItWent()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, told);
        QTemporaryDir folder;
        QString answer = folder.filePath(name);
        // Only save requests get an answer; answer is captured by reference, so reassigning it
        // below redirects the second click.
        FileDialogs::setHook([&answer](const FileDialogs::Asked &asked) {
            return asked.save ? answer : QString();
        });
        QList<MessageBox::Shown> shown;
        MessageBox::setHook([&shown](const MessageBox::Shown &box) {
            shown.append(box);
            return QMessageBox::Ok;
        });
        const Report report = pagesReport(3);
        ReportPreview preview(report);
        preview.findChild<QToolButton *>(button)->click();
        QVERIFY(QFileInfo(answer).size() > 0);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, MessageBox::Icon::Information);
        QCOMPARE(shown[0].text, told + QDir::toNativeSeparators(answer));

        // A path under folders that do not exist, so writing fails and the second box must be an
        // error.
        answer = folder.filePath(QStringLiteral("nao/existe/") + name);
        preview.findChild<QToolButton *>(button)->click();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].icon, MessageBox::Icon::Error);
        // The hooks capture locals of this function, so they are cleared before it returns.
        FileDialogs::setHook({});
        MessageBox::setHook({});
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_report_preview.moc"
