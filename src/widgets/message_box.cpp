#include "widgets/message_box.h"

#include <QGridLayout>

#include <algorithm>

namespace MessageBox {

namespace {

Hook &hook()
{
    static Hook installed;
    return installed;
}

// Window managers cut a title that is wider than its box ("Ate…ão"): the
// box leaves room for the caption beside the title bar's buttons.
QMessageBox::StandardButton exec(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    const int width = std::max(kMinimumWidth, QFontMetrics(titleFont).horizontalAdvance(caption) + 200);
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton show(QWidget *parent, Icon icon, const QString &caption, const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::Ok)
{
    if (hook())
        return hook()({icon, caption, text, buttons});
    switch (icon) {
    case Icon::Information:
        return exec(parent, QMessageBox::Information, caption, text, buttons, defaultButton);
    case Icon::Warning:
        return exec(parent, QMessageBox::Warning, caption, text, buttons, defaultButton);
    case Icon::Error:
        return exec(parent, QMessageBox::Critical, caption, text, buttons, defaultButton);
    case Icon::Question:
        break;
    }
    return exec(parent, QMessageBox::Question, caption, text, buttons, defaultButton);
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
    return show(parent, Icon::Question, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

QMessageBox::StandardButton questionWithCancel(QWidget *parent, const QString &caption, const QString &text)
{
    return show(parent, Icon::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Yes);
}

void setHook(Hook installed)
{
    hook() = std::move(installed);
}

} // namespace MessageBox
