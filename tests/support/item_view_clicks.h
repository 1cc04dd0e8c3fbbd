#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// A double click on a row as a mouse makes it: press, release, press, double
// click, release. QTest::mouseDClick leaves out the second press, which item
// views need to see the double click on the row they were pressed on.
inline void doubleClickRow(QAbstractItemView *view, int row, int column = 0)
{
    QWidget *viewport = view->viewport();
    const QPoint pos = view->visualRect(view->model()->index(row, column)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, pos, viewport->mapToGlobal(pos), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &doubleClick);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}
