#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// The program's file dialogs: Qt's own dialog in Portuguese on every
// system, big enough that no label or place is cut at 1366x768.
namespace FileDialogs {

// A file name to save to; empty when cancelled. `suggested` is the folder or
// the proposed file; `defaultSuffix` is added to a name typed without one.
QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                     const QString &defaultSuffix = {});
// An existing file to read; empty when cancelled.
QString openFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter);

// Makes a dialog that its window sets up itself look like the others.
void fit(QFileDialog &dialog);

struct Asked
{
    QString caption;
    QString suggested;
    bool save = false;
};
// While set, no dialog is shown: the hook gets the question and gives the
// file name (empty: cancelled). For tests.
using Hook = std::function<QString(const Asked &)>;
void setHook(Hook hook);

} // namespace FileDialogs
