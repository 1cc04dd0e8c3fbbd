#pragma once

#include "generation/error_log.h"

#include <QList>
#include <QWidget>

class ErrorLogModel;
class QLabel;
class QTableView;

// The log of the errors a run found: one line per error in the grid, the
// whole error and solution of the current row below it, and the rows
// fixed since struck through. Double click or Enter on a row asks for the
// window where it is fixed.
class ErrorLogPane : public QWidget
{
    Q_OBJECT

public:
    explicit ErrorLogPane(QWidget *parent = nullptr);

    ErrorLogModel *model() const { return m_model; }
    const QList<ErrorLogRow> &rows() const;
    void append(const QList<ErrorLogRow> &rows);
    void clear();
    // The rows pointing at the target, fixed since the run.
    void setFixed(const LogTarget &target);
    // Whose log is shown; the log of the run in the inputs by default.
    void setTitle(const QString &title);

signals:
    void rowOpened(const ErrorLogRow &row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void DBGridLogDblClick(const QModelIndex &index);
    void showCurrentError(int row);
    void fitCurrentError();

    ErrorLogModel *m_model;
    QLabel *lblLogErros;
    QTableView *DBGridLog;
    QLabel *lblErroAtual;
};
