#pragma once

#include "generation/error_log.h"
#include "shell/database_session.h"

#include <QList>
#include <QString>

class QWidget;

// The printed error log in the report preview.
void previewErrorReport(QWidget *parent, const QList<ErrorLogRow> &rows, const ClientRecord &cliente,
                        const QString &mexer);

// The import guide for the files of the folder, in the list window (modal).
void showImportGuide(QWidget *parent, const QString &outputFolder);
