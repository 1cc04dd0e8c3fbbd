#pragma once

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QLabel;

// The teal title panel at the top of the annex windows and of the signer
// settings: a gradient from RGB(64,128,128) to RGB(83,166,167) with the
// title in white bold; other controls may go in its row.
class TitlePanel : public QFrame
{
    Q_OBJECT

public:
    explicit TitlePanel(const QString &title, QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    QHBoxLayout *row() const { return m_row; }

private:
    QLabel *m_label;
    QHBoxLayout *m_row;
};
