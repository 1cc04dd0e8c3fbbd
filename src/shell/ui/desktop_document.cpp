#include "shell/ui/desktop_document.h"

#include <QUrl>

#ifdef Q_OS_WIN
#include <QDesktopServices>
#else
#include "shell/executa_programa.h"
#endif

bool openDocument(const QUrl &document)
{
#ifdef Q_OS_WIN
    // The shell starts the program without our handles.
    return QDesktopServices::openUrl(document);
#else
    // The toolkit's own opener would hand the program every file we hold.
    return startDetachedProgram(QStringLiteral("xdg-open"), {document.toLocalFile()});
#endif
}
