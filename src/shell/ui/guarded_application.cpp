#include "shell/ui/guarded_application.h"

#include "shell/database_session.h"
#include "widgets/message_box.h"

#include <QWidget>

#include <exception>

namespace {

// The window the user was working in, so the box opens over it.
QWidget *boxParent(QObject *receiver)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    auto *widget = qobject_cast<QWidget *>(receiver);
    return widget ? widget->window() : nullptr;
}

void showError(QObject *receiver, const QString &message)
{
    MessageBox::error(boxParent(receiver), QApplication::applicationDisplayName(), message);
}

} // namespace

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const DatabaseNotFound &notFound) {
        // Unlike at start-up the program goes on: the user may try again
        // once the database is back. Which server and database follow, for
        // whoever sets the installation up.
        message = QStringLiteral("Base de Dados do sistema não encontrada !!!\n\n") + notFound.detail();
    } catch (const SigfisError &error) {
        message = error.message();
    } catch (const std::exception &error) {
        message = QString::fromLocal8Bit(error.what());
    }
    // A close event arrives accepted: a close handler that failed must not
    // take the window and its unsaved edits with it.
    if (event->type() == QEvent::Close)
        event->ignore();
    showError(receiver, message);
    return false;
}
