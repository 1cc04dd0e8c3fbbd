#pragma once

#include <QString>
#include <QStringList>

// The text of each page of a PDF file as `pdftotext -layout` reads it; empty
// when the file cannot be read.
QStringList pdfTextPages(const QString &path);

// The document information that `pdfinfo` prints (page size, page count...).
QString pdfInfo(const QString &path);
