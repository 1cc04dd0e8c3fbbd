/*
 * Tests buildImportGuide and importGuideReport. buildImportGuide lists the files present in a
 * folder that the import sequence knows, in the sequence's order, and importGuideReport prints
 * such text to a PDF. The guide starts with a four-line header. Each file then gets a fixed-width
 * line, with the name padded to 19 columns, a '|' at index 19 and the menu path, followed by a
 * 98-dash rule. listed() recovers the names from that '|' position. Each test works in its own
 * QTemporaryDir.
 */
#include "generation/import_guide.h"
#include "report/report.h"

#include "pdf_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// First header line; the empty-folder test also checks that it is 98 characters, as wide as the
// rules.
const QString kHeading1 = QStringLiteral(
    "====================== ARQUIVOS ENCONTRADOS NO DIRETORIO  ========================================");
// Separator printed after each listed file's line.
const QString kRule = QString(98, u'-');

// The files that a run writes.
const QStringList kRunFiles{
    QStringLiteral("AdCont.txt"),       QStringLiteral("AdConv.txt"),     QStringLiteral("AltOrc.txt"),
    QStringLiteral("APrevRec.txt"),     QStringLiteral("Bilhete.txt"),    QStringLiteral("Concilia.txt"),
    QStringLiteral("ContaCont.txt"),    QStringLiteral("Contrato.txt"),   QStringLiteral("Convenio.txt"),
    QStringLiteral("ConvLict.txt"),     QStringLiteral("Cotacao.txt"),    QStringLiteral("Diaria.txt"),
    QStringLiteral("Dotacao.txt"),      QStringLiteral("Empenho.txt"),    QStringLiteral("EspDesp.txt"),
    QStringLiteral("EspRec.txt"),       QStringLiteral("EstorEmp.txt"),   QStringLiteral("Fiscal.txt"),
    QStringLiteral("FolhaPgt.txt"),     QStringLiteral("Fonte.txt"),      QStringLiteral("ItemLic.txt"),
    QStringLiteral("LiqEmp.txt"),       QStringLiteral("MovConta.txt"),   QStringLiteral("NotaFiscal.txt"),
    QStringLiteral("Obra.txt"),         QStringLiteral("ObraContrato.txt"), QStringLiteral("ObraFis.txt"),
    QStringLiteral("ObraMed.txt"),      QStringLiteral("Orgao.txt"),      QStringLiteral("PagEmp.txt"),
    QStringLiteral("PartConv.txt"),     QStringLiteral("PartLic.txt"),    QStringLiteral("PrevRec.txt"),
    QStringLiteral("Processo.txt"),     QStringLiteral("Licitaca.txt"),   QStringLiteral("Programappa.txt"),
    QStringLiteral("Programa.txt"),     QStringLiteral("ProjAtv.txt"),    QStringLiteral("PubLic.txt"),
    QStringLiteral("RecLanc.txt"),      QStringLiteral("Regulariza.txt"), QStringLiteral("Retencao.txt"),
    QStringLiteral("UnidOrca.txt"),     QStringLiteral("Restosap.txt"),
};

// QVERIFY here returns only from this helper, but it still marks the calling test as failed.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The file names of the guide's lines, in order.
QStringList listed(const QString &guide)
{
    QStringList names;
    // Example: "Cargo.txt          |Cadastro/Cargos" has '|' at index 19, and left(19).trimmed()
    // gives "Cargo.txt". Header lines, blank lines and dash rules have no '|' there and are
    // skipped.
    for (const QString &line : guide.split(u'\n'))
        if (line.size() > 19 && line.at(19) == u'|')
            names << line.left(19).trimmed();
    return names;
}

} // namespace

class TestImportGuide : public QObject
{
    Q_OBJECT

private slots:
    void emptyFolderGivesTheHeadingOnly()
    {
        QTemporaryDir dir;
        // The trailing slash is kept because the guide prints the folder exactly as given.
        const QString folder = dir.path() + u'/';
        QCOMPARE(buildImportGuide(folder),
                 kHeading1 + u'\n' + QStringLiteral("====================== ") + folder + u'\n' + QString(98, u'=')
                     + QStringLiteral("\n\n"));
        QCOMPARE(kHeading1.size(), 98);
    }

    void linesOfPresentFilesInImportOrder()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("Obra.txt")));
        touch(dir.filePath(QStringLiteral("Cargo.txt")));
        // Outro.txt is not in the import sequence, so it gets no line.
        touch(dir.filePath(QStringLiteral("Outro.txt")));
        // Dropping the four header lines leaves each entry with its rule, and the empty string
        // after the final newline.
        const QStringList lines = buildImportGuide(dir.path()).split(u'\n');
        QCOMPARE(lines.mid(4), (QStringList{QStringLiteral("Cargo.txt          |Cadastro/Cargos"), kRule,
                                           QStringLiteral("Obra.txt           |Informes/Obras"), kRule,
                                           QString()}));
    }

    void namesMatchWithoutRegardToCase()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("APrevRec.txt")));
        touch(dir.filePath(QStringLiteral("EMPENHO.TXT")));
        const QString guide = buildImportGuide(dir.path());
        // The guide prints the sequence's spelling, AprevRec.txt and Empenho.txt, not the
        // spellings on disk.
        QVERIFY(guide.contains(
            QStringLiteral("\nAprevRec.txt       |Informes/exec. orçamentária/Atualizar Prev. Receita\n")));
        QCOMPARE(listed(guide), (QStringList{QStringLiteral("AprevRec.txt"), QStringLiteral("Empenho.txt")}));
    }

    void filesOfARun()
    {
        QTemporaryDir dir;
        // Guards the list itself, so that the counts below stay meaningful.
        QCOMPARE(kRunFiles.size(), 44);
        for (const QString &name : kRunFiles)
            touch(dir.filePath(name));
        const QStringList names = listed(buildImportGuide(dir.path()));
        // Of the 44 files a run writes, the 7 below have no sequence entry, which leaves 37.
        QCOMPARE(names.size(), 37);
        for (const QString &missing : {QStringLiteral("ObraContrato.txt"), QStringLiteral("ObraMed.txt"),
                                       QStringLiteral("Processo.txt"), QStringLiteral("Regulariza.txt"),
                                       QStringLiteral("Restosap.txt"), QStringLiteral("ConvLict.txt"),
                                       QStringLiteral("NotaFiscal.txt")})
            QVERIFY2(!names.contains(missing, Qt::CaseInsensitive), qPrintable(missing));
        // In the import sequence's order.
        QStringList sequence;
        // A case-sensitive contains is enough because the listed names already use the sequence's
        // spelling.
        for (const ImportGuideEntry &entry : importSequence())
            if (names.contains(entry.fileName))
                sequence << entry.fileName;
        QCOMPARE(names, sequence);
    }

    void sequenceHas55Entries()
    {
        // The sequence also holds files a run does not write, such as Cargo.txt, which is why it
        // has more entries than the 37 listed.
        QCOMPARE(importSequence().size(), 55);
        QCOMPARE(importSequence().first().fileName, QStringLiteral("Cargo.txt"));
        QCOMPARE(importSequence().last().menuPath, QStringLiteral("Informes/Obras/Fiscais"));
    }

    void printOnLetterPages()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("Cargo.txt")));
        QString text = buildImportGuide(dir.path());
        // Lines "linha 001" to "linha 150" push the text past one page.
        for (int n = 1; n <= 150; ++n)
            text += QStringLiteral("linha %1\n").arg(n, 3, 10, QLatin1Char('0'));
        // Leading spaces must survive printing.
        text += QStringLiteral("    recuada\n");
        const QString path = dir.filePath(QStringLiteral("guia.pdf"));
        importGuideReport(text).exportPdf(path);

        // pdfInfo reports US letter size, 612 by 792 points.
        QVERIFY(pdfInfo(path).contains(QStringLiteral("612 x 792 pts (letter)")));
        const QStringList pages = pdfTextPages(path);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        for (int p = 0; p < pages.size(); ++p) {
            QVERIFY(pages.at(p).contains(QStringLiteral("SEQUENCIA DE IMPORTAÇÃO")));
            QVERIFY(pages.at(p).contains(QStringLiteral("LISTA PARA IMPORTAÇÃO SIGFIS")));
            // Every page carries both headings and its own "Página p de N".
            QVERIFY(pages.at(p).contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages.size())));
        }
        const QString all = pages.join(u'\n');
        // The fixed-pitch body keeps the columns.
        QVERIFY(all.contains(QStringLiteral("Cargo.txt          |Cadastro/Cargos")));
        QVERIFY(all.contains(QStringLiteral("linha 150")));
        QVERIFY(all.contains(QStringLiteral("\n    recuada\n")));
        // pdftotext reads the spaced "F I M" as it likes.
        static const QRegularExpression fim(QStringLiteral("F ?I ?M"));
        // The end marker must come after the last body line, on the last page, and appear once in
        // the whole document.
        QVERIFY(pages.last().indexOf(fim) > pages.last().indexOf(QStringLiteral("linha 150")));
        QCOMPARE(all.count(fim), 1);
    }
};

QTEST_MAIN(TestImportGuide)
#include "tst_import_guide.moc"
