#pragma once

#include "format/month_period.h"
#include "annexes/ui/statement_windows.h"
#include "shell/installation.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class AnnexListModel;
class DatabaseSession;
class QComboBox;
class QGroupBox;
class QLabel;
class QTreeView;
class TitlePanel;

// The annex browser: the reference month and the list of statements and
// Word templates of the court's deliberation. Each click fixes the period
// of the month, makes sure the spreadsheet folder exists and opens the
// entry's statement window or template.
class TfrmRJ_ANEXOS : public QWidget
{
    Q_OBJECT

public:
    using DocumentOpener = std::function<bool(const QUrl &document)>;

    TfrmRJ_ANEXOS(Installation installation, DatabaseSession &dm,
                  StatementWindowOpener openWindow = openStatementWindow, QWidget *parent = nullptr);
    ~TfrmRJ_ANEXOS() override;

    TitlePanel *PnTitulo;
    QGroupBox *GroupBox1;
    QComboBox *cbMesMun;
    QLabel *Label6;
    QTreeView *lstMunicipal;

    AnnexListModel *model() const { return m_model; }
    // The period of the last click; the month not chosen yet: month 0.
    const MonthPeriod &periodo() const { return m_periodo; }
    QString mexer() const { return m_mexer; }

    // How a template's local copy is opened: the desktop's program for
    // documents unless replaced (tests).
    void setDocumentOpener(DocumentOpener opener);

    void FormShow();
    // A click on the list; an invalid index is a click on no entry.
    void lstMunicipalClick(const QModelIndex &index);
    void AbrirWord(const QString &nomeDoArquivo);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runEntry(int row);
    void fitEntries();

    Installation m_installation;
    DatabaseSession &m_dm;
    StatementWindowOpener m_openWindow;
    DocumentOpener m_openDocument;
    AnnexListModel *m_model;
    MonthPeriod m_periodo;
    QString m_mexer;
};
