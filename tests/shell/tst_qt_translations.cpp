#include "shell/qt_translations.h"

#include <QApplication>
#include <QTest>

// The toolkit's own dialogs speak Brazilian Portuguese.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void dialogsSpeakPortuguese_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("portuguese");
        QTest::newRow("file dialog") << "QFileDialog" << "Look in:" << "Procurar em:";
        QTest::newRow("file name") << "QFileDialog" << "File &name:" << "&Nome do arquivo:";
        QTest::newRow("buttons") << "QPlatformTheme" << "Cancel" << "Cancelar";
    }
    void dialogsSpeakPortuguese()
    {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, portuguese);
        static const bool installed = installQtPortuguese();
        QVERIFY(installed);
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(english)), portuguese);
        QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
