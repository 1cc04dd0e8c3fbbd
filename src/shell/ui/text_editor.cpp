#include "shell/ui/text_editor.h"

#include "shell/executa_programa.h"
#include "shell/installation.h"
#include "widgets/message_box.h"

#include <QFileInfo>

namespace text_editor {

namespace {

const QString kWhereToSet = QStringLiteral("\r\rDefina o editor no menu \"Utilitários\", em \"Caminho do Editor de "
                                           "Texto (Bloco de Notas)\".");

void tell(QWidget *parent, const QString &text)
{
    MessageBox::information(parent, QStringLiteral("Atenção"), text + kWhereToSet);
}

} // namespace

void openFile(const Installation &installation, const QString &file, QWidget *parent)
{
    const QString editor = installation.keboIni().readString(kSection, kKey);
    if (editor.isEmpty()) {
        tell(parent, QStringLiteral("Nenhum editor de texto foi definido para abrir os arquivos."));
        return;
    }
    if (!QFileInfo::exists(editor)) {
        tell(parent, QStringLiteral("O editor de texto %1 não foi encontrado.").arg(editor));
        return;
    }
    // An editor path with blanks is quoted, or only its first word would run.
    const QString program = editor.contains(QLatin1Char(' ')) ? QLatin1Char('"') + editor + QLatin1Char('"') : editor;
    if (!EXECUTA_PROGRAMA(program + QStringLiteral(" \"") + file + QLatin1Char('"')))
        tell(parent, QStringLiteral("O editor de texto %1 não pôde ser iniciado.").arg(editor));
}

} // namespace text_editor
