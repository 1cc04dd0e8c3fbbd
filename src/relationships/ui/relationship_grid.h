#pragma once

#include <QTableView>

// The grid of the relationship windows: the current row is selected whole,
// cells are edited in place, F2 asks for the court's list, and an open editor
// can be committed before a save.
class RelationshipGrid : public QTableView
{
    Q_OBJECT

public:
    explicit RelationshipGrid(QWidget *parent = nullptr);

    // Writes the text of the open editor, if any, to the model.
    void commitOpenEditor();

    // Makes the cell current, centred once the grid has its size.
    void showCentred(const QModelIndex &index);

signals:
    void f2Pressed();
    void keyReleased();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};
