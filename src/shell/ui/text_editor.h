#pragma once

#include <QString>

class Installation;
class QWidget;

// The program the user chose to open the generated files with, kept in
// Kebo.ini and set in "Utilitários", "Caminho do Editor de Texto (Bloco de
// Notas)".
namespace text_editor {

inline const QString kSection = QStringLiteral("ZADUD");
inline const QString kKey = QStringLiteral("BLOCO_NOTAS");

// Opens the file in that program without waiting for it. Without one, or
// when it is not there or does not start, a message says so and where to
// set it.
void openFile(const Installation &installation, const QString &file, QWidget *parent);

} // namespace text_editor
