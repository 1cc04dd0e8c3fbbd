#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class RowsProgressBar;

// How far a run has gone: the caption of the file being written, the rows
// written of it and the files done of the run.
class RunProgress : public QWidget
{
    Q_OBJECT

public:
    explicit RunProgress(QWidget *parent = nullptr);

    // Both bars at zero, no caption, the run's files as the whole.
    void start(int fileCount);
    // A run of its own within a longer one: its files as the whole.
    void startFiles(int fileCount);
    void fileStarted(const QString &caption);
    void rowsWritten(qint64 rows);
    // The file's rows as written; `filesDone` files of the run.
    void fileFinished(int filesDone);
    // The file being written ended by an error: its bar stops running.
    void fileStopped();
    // The references between the files: `done` of `total` earlier months read.
    void referencesChecking(int done, int total, const QString &caption);
    // What the lists show when it is not the run of the inputs.
    void setCaption(const QString &caption);

private:
    QLabel *lblStatus;
    RowsProgressBar *GParte;
    QProgressBar *GTodos;
};
