#pragma once

#include <QDate>
#include <QString>

#include <array>

// A date typed over a date field (dd/mm/yyyy), one section after the other:
// each section typing enters starts blank, a day over 3 or a month over 1
// needs no second digit, and a full section moves on to the next. The
// sections left untyped keep those of the date typed over.
class DateEntry
{
public:
    enum Section { Day, Month, Year };

    // Typing starts at `first`.
    DateEntry(const QDate &typedOver, Section first);

    void type(QChar digit);
    // A separator typed: the section typed so far is done ("5/" is day 5,
    // a year of two digits is 20yy).
    void endSection();
    void backspace();

    // As shown while typing: "_" for the digits still to come.
    QString text() const;
    // As taken: the sections entered but not typed are the date's own.
    QString takenText() const;
    int cursorPosition() const;
    // The section of the last digit typed.
    Section lastTyped() const;
    // The year was typed in full.
    bool isComplete() const;
    // Null when the date typed does not exist; a year of two digits is 20yy.
    QDate date() const;

private:
    QString compose(bool untypedAsTheDate) const;
    static int width(Section section) { return section == Year ? 4 : 2; }
    bool isEntered(Section section) const { return section >= m_first && section <= m_current; }

    QDate m_typedOver;
    Section m_first;
    Section m_current;
    std::array<QString, 3> m_digits;
};
