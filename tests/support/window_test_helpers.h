#pragma once

#include "shell/ui/message_box.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// The colour a grid paints a cell with.
inline QColor cellBackground(const QAbstractItemModel *model, int row, int column)
{
    return model->data(model->index(row, column), Qt::BackgroundRole).value<QBrush>().color();
}

// The shown texts of one column, top to bottom.
inline QStringList columnTexts(const QAbstractItemModel *model, int column)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->data(model->index(row, column), Qt::DisplayRole).toString();
    return values;
}

// Runs `answer` on the modal window that the next exec() opens.
template <typename Window>
void answerModal(std::function<void(Window *)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        QVERIFY(window);
        answer(window);
    });
}

// Keeps every message box shown from now on in `shown`, answering "OK".
inline void recordMessageBoxes(QList<MessageBox::Shown> &shown)
{
    MessageBox::setHook([&shown](const MessageBox::Shown &box) {
        shown.append(box);
        return QMessageBox::Ok;
    });
}
