#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252 ("ANSI" of Portuguese Windows), which Qt's own converters lack.
// The accounting system's INI files, the remittance files and older data
// packets are in this code page.
QString fromWindows1252(const QByteArray &bytes);

// Characters that the code page lacks become "?", as Windows writes them.
QByteArray toWindows1252(QStringView text);
