#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message box of the program goes through here, so tests can answer
// them (and see what was asked) instead of a user.
namespace MessageBox {

enum class Icon { Information, Warning, Error, Question };

// The narrowest box, in pixels: a title bar's buttons beside "Atenção".
inline constexpr int kMinimumWidth = 320;

struct Shown
{
    Icon icon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

QMessageBox::StandardButton information(QWidget *parent, const QString &caption, const QString &text);
QMessageBox::StandardButton warning(QWidget *parent, const QString &caption, const QString &text);
QMessageBox::StandardButton error(QWidget *parent, const QString &caption, const QString &text);
// Yes or No, No as default.
QMessageBox::StandardButton question(QWidget *parent, const QString &caption, const QString &text);
// Yes, No or Cancel, Yes as default; Escape cancels.
QMessageBox::StandardButton questionWithCancel(QWidget *parent, const QString &caption, const QString &text);

// While set, boxes are not shown: the hook gets them and gives the answer.
using Hook = std::function<QMessageBox::StandardButton(const Shown &)>;
void setHook(Hook hook);

} // namespace MessageBox
