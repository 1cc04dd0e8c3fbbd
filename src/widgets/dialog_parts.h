#pragma once

#include <QString>

class QLabel;
class QPushButton;

// The dark title band across the top of a dialog.
QLabel *titlePanel(const QString &text);

// A dialog button of the usual size, named for tests and screenshots.
QPushButton *dialogButton(const QString &caption, const QString &objectName);
