/*
 * Shows a run's progress in a caption and two bars: GParte for the file being written, GTodos for
 * the files done. The run calls start once, then, for each file, fileStarted, rowsWritten as rows
 * go, and fileFinished or fileStopped. referencesChecking may come between files and shows months
 * instead of rows until the next fileStarted clears them.
 */
#include "generation/ui/run_progress.h"

#include "generation/ui/named_widget.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QVBoxLayout>

// GParte: the rows of the file being written. The run streams the rows and
// never knows a file's count in advance, so the bar runs busy and shows the
// count written so far.
class RowsProgressBar : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

    void start()
    {
        m_rows = 0;
        m_months.clear();
        // A range of 0 to 0 puts the bar in its busy state.
        setRange(0, 0);
    }
    // The earlier months read for the references, in place of rows.
    void setMonths(int done, int total)
    {
        m_months = QStringLiteral("%1 de %2 meses").arg(done).arg(total);
        // A total of zero would give the busy range 0 to 0; at least 1 keeps "0 de 0 meses" as an
        // empty bar.
        setRange(0, qMax(total, 1));
        setValue(done);
    }
    void setRows(qint64 rows) { m_rows = rows; }
    void finish()
    {
        setRange(0, 1);
        // The bar ends full when any row was written and empty when the file had none.
        setValue(m_rows > 0 ? 1 : 0);
    }
    void reset()
    {
        m_rows = 0;
        m_months.clear();
        setRange(0, 1);
        setValue(0);
    }

    QString text() const override
    {
        if (!m_months.isEmpty())
            return m_months;
        // Brazilian grouping: 12345 rows show as "12.345 linhas".
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_rows) + QStringLiteral(" linhas");
    }

private:
    qint64 m_rows = 0;
    QString m_months;
};

RunProgress::RunProgress(QWidget *parent)
    : QWidget(parent),
      lblStatus(named(new QLabel(this), "lblStatus")),
      GParte(named(new RowsProgressBar(this), "GParte")),
      GTodos(named(new QProgressBar(this), "GTodos"))
{
    lblStatus->setWordWrap(true);
    GParte->reset();
    // For example, 3 files done of 12 show as "3 de 12".
    GTodos->setFormat(QStringLiteral("%v de %m"));
    GTodos->setRange(0, 1);
    GTodos->setValue(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblStatus);
    layout->addWidget(GParte);
    layout->addWidget(GTodos);
}

void RunProgress::start(int fileCount)
{
    GParte->reset();
    startFiles(fileCount);
    lblStatus->clear();
}

void RunProgress::startFiles(int fileCount)
{
    GTodos->setRange(0, fileCount);
    GTodos->setValue(0);
}

void RunProgress::fileStarted(const QString &caption)
{
    lblStatus->setText(caption);
    GParte->start();
}

void RunProgress::rowsWritten(qint64 rows)
{
    GParte->setRows(rows);
    // repaint draws at once instead of waiting for the event loop to paint.
    GParte->repaint();
}

void RunProgress::fileFinished(int filesDone)
{
    GParte->finish();
    GTodos->setValue(filesDone);
}

void RunProgress::fileStopped()
{
    GParte->finish();
}

void RunProgress::referencesChecking(int done, int total, const QString &caption)
{
    lblStatus->setText(caption);
    GParte->setMonths(done, total);
    GParte->repaint();
}

void RunProgress::setCaption(const QString &caption)
{
    lblStatus->setText(caption);
}
