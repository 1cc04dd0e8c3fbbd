#include "shell/ui/message_box.h"

namespace MessageBox {

namespace {

Hook &hook()
{
    static Hook installed;
    return installed;
}

QMessageBox::StandardButton show(QWidget *parent, Icon icon, const QString &caption, const QString &text)
{
    if (hook())
        return hook()({icon, caption, text});
    switch (icon) {
    case Icon::Information:
        return QMessageBox::information(parent, caption, text);
    case Icon::Warning:
        return QMessageBox::warning(parent, caption, text);
    case Icon::Error:
        return QMessageBox::critical(parent, caption, text);
    case Icon::Question:
        break;
    }
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

} // namespace

QMessageBox::StandardButton information(QWidget *parent, const QString &caption, const QString &text)
{
    return show(parent, Icon::Information, caption, text);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &caption, const QString &text)
{
    return show(parent, Icon::Warning, caption, text);
}

QMessageBox::StandardButton error(QWidget *parent, const QString &caption, const QString &text)
{
    return show(parent, Icon::Error, caption, text);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &caption, const QString &text)
{
    return show(parent, Icon::Question, caption, text);
}

void setHook(Hook installed)
{
    hook() = std::move(installed);
}

} // namespace MessageBox
