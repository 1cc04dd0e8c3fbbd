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
    try {
        return QApplication::notify(receiver, event);
    } catch (const DatabaseNotFound &notFound) {
        // Unlike at start-up the program goes on: the user may try again
        // once the database is back. Which server and database follow, for
        // whoever sets the installation up.
        showError(receiver, QStringLiteral("Base de Dados do sistema não encontrada !!!\n\n") + notFound.detail());
    } catch (const SigfisError &error) {
        showError(receiver, error.message());
    } catch (const std::exception &error) {
        showError(receiver, QString::fromLocal8Bit(error.what()));
    }
    return false;
}
