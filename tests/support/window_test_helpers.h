#pragma once

#include "widgets/message_box.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QImage>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

// The colour a grid paints a cell with.
inline QColor cellBackground(const QAbstractItemModel *model, int row, int column)
{
    return model->data(model->index(row, column), Qt::BackgroundRole).value<QBrush>().color();
}

// Whether the right end of a cell, away from its text and focus frame, is
// painted in `colour` (the style may shade a selected row a little).
inline bool paintedIn(QTableView *grid, const QModelIndex &index, const QColor &colour)
{
    const QRect cell = grid->visualRect(index);
    const QColor painted = grid->viewport()->grab().toImage().pixelColor(cell.right() - 4, cell.center().y());
    const bool close = qAbs(painted.red() - colour.red()) <= 4 && qAbs(painted.green() - colour.green()) <= 4
        && qAbs(painted.blue() - colour.blue()) <= 4;
    if (!close)
        qWarning() << "painted" << painted.name() << "expected" << colour.name();
    return close;
}

// The shown texts of one column, top to bottom.
inline QStringList columnTexts(const QAbstractItemModel *model, int column)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->data(model->index(row, column), Qt::DisplayRole).toString();
    return values;
}

// Types into a cell as a user does: opens its editor, erases `backspaces`
// characters from the end of its text, types `text` and leaves with Tab.
inline void typeInCell(QTableView *grid, const QModelIndex &index, int backspaces, const QString &text)
{
    grid->setCurrentIndex(index);
    grid->edit(index);
    QWidget *editor = grid->indexWidget(index);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_End);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
    QVERIFY(!grid->indexWidget(index));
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
