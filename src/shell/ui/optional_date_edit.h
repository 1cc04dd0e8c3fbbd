#pragma once

#include <QDateEdit>

// A date field that may stay empty (dd/mm/yyyy): erasing its text empties it,
// and an empty field shows blank.
class OptionalDateEdit : public QDateEdit
{
public:
    explicit OptionalDateEdit(QWidget *parent = nullptr);

    // dd/mm/yyyy, empty when no date is set.
    QString dateText() const;
    // A text that is not a date in dd/mm/yyyy empties the field.
    void setDateText(const QString &text);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
};
