#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// The text of each page of a PDF file as `pdftotext -layout` reads it; empty
// when the file cannot be read.
QStringList pdfTextPages(const QString &path);

// The document information that `pdfinfo` prints (page size, page count...).
QString pdfInfo(const QString &path);

// A word of a PDF page where pdftotext finds it, in millimetres from the
// page's top left corner.
struct PdfWord
{
    int page = 0; // from 0
    QString text;
    QRectF box;
};

// Every word of the PDF with its box (`pdftotext -bbox`); empty when the
// file cannot be read.
QList<PdfWord> pdfWords(const QString &path);
