#pragma once

#include <QDateEdit>

// A date field that may stay empty (dd/mm/yyyy): erasing its text or Delete
// empties it, and an empty field shows blank. Typing into an empty field
// starts a date at its day (month and year not typed are today's), and its
// calendar opens at today's month.
class OptionalDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit OptionalDateEdit(QWidget *parent = nullptr);

    // Null when the field is empty.
    QDate chosenDate() const;
    // A null date empties the field.
    void setChosenDate(const QDate &date);

    // dd/mm/yyyy, empty when no date is set.
    QString dateText() const;
    // A text that is not a date in dd/mm/yyyy empties the field.
    void setDateText(const QString &text);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isEmpty() const;
};
