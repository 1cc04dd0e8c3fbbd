#pragma once

#include "widgets/date_entry.h"

#include <QDateEdit>

#include <optional>

// A date field that may stay empty (dd/mm/yyyy): erasing its text or Delete
// empties it, and an empty field shows blank. Digits typed replace the date
// from the section under the cursor (the day when the field is empty, all
// selected or the cursor at its start); the sections not typed keep the
// date's own, or today's in an empty field. The typed date is taken when the
// year is typed in full or the field is left; one that does not exist
// (31/02/2024) is refused with a message naming it, and the field keeps its
// date. Its calendar opens at today's month.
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

    // Takes the date being typed, if any; false when it was refused.
    bool finishTyping();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isEmpty() const;
    DateEntry::Section sectionUnderCursor() const;
    void showEntry();
    void showDate();

    std::optional<DateEntry> m_entry;
};
