#pragma once

#include "relationships/chart_working_copy.h"
#include "relationships/court_table.h"
#include "widgets/unsaved_edits_dialog.h"

#include <QHash>

#include <optional>

class ChartCacheModel;
class DatabaseSession;
class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class RelationshipGrid;

// "(KEBO - SIGFIS)": relates each ledger account to an account of the
// court's chart. It works on a working copy kept in the parameter-table
// folder, refreshed from the database at every opening; "&Salvar" writes
// the relation back to CONPLA_KEBO and CONPLA. Closed with relations not
// yet saved, it asks whether to save them.
class TFPlanoContas : public UnsavedEditsDialog
{
    Q_OBJECT

public:
    // `courtFolder` is the parameter-table folder, ending with a separator.
    TFPlanoContas(DatabaseSession &dm, const QString &courtFolder, QWidget *parent = nullptr);

    void FormShow();
    void DBGrid1F2();
    void CheckBox1Click();
    // True when every relation was saved.
    bool btnOKClick();
    void btncancelarClick();
    void spExportaClick();
    void spImportarClick();
    // The export and import after their file dialogs.
    void exportTo(const QString &path);
    void importFrom(const QString &path);
    // Makes the entity's account, or else the general chart's, the current
    // row; false when the list has neither.
    bool locate(const QString &balco, int empresa);

    ChartCacheModel *model() const { return m_model; }
    RelationshipGrid *grid() const { return m_grid; }
    QLabel *lblTitulo() const { return m_lblTitulo; }
    QCheckBox *CheckBox1() const { return m_CheckBox1; }
    QStatusBar *statusBar() const { return m_statusBar; }
    QString cachePath() const;

protected:
    bool hasUnsavedEdits() override;
    bool saveEdits() override;
    void discardEdits() override;

private:
    QString chartPath() const;
    void loadCache();
    void saveCache();
    void showCount();
    void updateCourtLine();
    void warnChartMissing();
    int currentRow() const;
    // The changed relations that the court's chart does not take, one line
    // each; empty when every change may be saved.
    QString saveRefusal() const;
    void keepStoredRelations(const QList<ChartAccount> &accounts);
    // CODIGO_TCE and SEQ_TCE of the account as the database holds them; none
    // for an account the database does not list.
    std::optional<std::pair<QString, QString>> storedRelation(const ChartAccount &account) const;
    // The row of the account, -1 when it is not listed.
    int rowOf(const QString &balco, int empresa) const;
    // The account's row made current again after the list was read anew;
    // the first row when it is no longer listed.
    void makeCurrent(const ChartAccount &account);

    DatabaseSession &m_dm;
    QString m_courtFolder;
    std::optional<CourtTable> m_cdsXML;
    // CODIGO_TCE and SEQ_TCE as the database holds them, by BALCO and
    // EMPRESA: a relation left as it was is not refused for it.
    QHash<std::pair<QString, int>, std::pair<QString, QString>> m_stored;
    ChartCacheModel *m_model;
    RelationshipGrid *m_grid;
    QLabel *m_lblTitulo;
    QCheckBox *m_CheckBox1;
    QStatusBar *m_statusBar;
};
