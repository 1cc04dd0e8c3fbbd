#pragma once

#include "generation/error_log.h"
#include "generation/log_target_reader.h"

#include <QDialog>

class QLabel;
class QPushButton;

// A record kept by another module of the accounting system, as the
// database holds it, beside the log row that points at it: what fails and
// where to fix it. Read-only.
class LogRecordWindow : public QDialog
{
    Q_OBJECT

public:
    LogRecordWindow(const ErrorLogRow &row, const TargetRecord &record, QWidget *parent = nullptr);

    QLabel *lblFalha() const { return m_lblFalha; }
    QLabel *lblSolucao() const { return m_lblSolucao; }
    QPushButton *btnFechar() const { return m_btnFechar; }
    // The value shown beside a label, empty when there is no such field.
    QString fieldText(const QString &label) const;

private:
    QLabel *m_lblFalha;
    QLabel *m_lblSolucao;
    QPushButton *m_btnFechar;
};
