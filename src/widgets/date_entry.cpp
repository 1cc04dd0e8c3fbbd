#include "widgets/date_entry.h"

namespace {

const QString kShownFormat = QStringLiteral("dd/MM/yyyy");

constexpr int sectionStart(DateEntry::Section section)
{
    return section * 3;
}

} // namespace

DateEntry::DateEntry(const QDate &typedOver, Section first) : m_typedOver(typedOver), m_first(first), m_current(first)
{
}

void DateEntry::type(QChar digit)
{
    QString &digits = m_digits[m_current];
    if (digits.size() == width(m_current))
        return; // the year is full
    digits += digit;
    // No day starts with 4 to 9, no month with 2 to 9.
    const QChar firstMax = m_current == Day ? u'3' : u'1';
    if (m_current != Year && digits.size() == 1 && digit > firstMax)
        digits.prepend(u'0');
    if (digits.size() == width(m_current) && m_current != Year)
        m_current = Section(m_current + 1);
}

void DateEntry::endSection()
{
    QString &digits = m_digits[m_current];
    if (digits.isEmpty())
        return;
    if (m_current == Year) {
        if (digits.size() == 2)
            digits.prepend(QStringLiteral("20"));
        return;
    }
    digits = digits.rightJustified(2, u'0');
    m_current = Section(m_current + 1);
}

void DateEntry::backspace()
{
    if (m_digits[m_current].isEmpty() && m_current > m_first)
        m_current = Section(m_current - 1);
    m_digits[m_current].chop(1);
}

QString DateEntry::text() const
{
    return compose(false);
}

QString DateEntry::takenText() const
{
    return compose(true);
}

QString DateEntry::compose(bool untypedAsTheDate) const
{
    QString text = m_typedOver.toString(kShownFormat);
    for (const Section section : {Day, Month, Year}) {
        const QString &digits = m_digits[section];
        if (isEntered(section) && !(untypedAsTheDate && digits.isEmpty()))
            text.replace(sectionStart(section), width(section), digits.leftJustified(width(section), u'_'));
    }
    return text;
}

int DateEntry::cursorPosition() const
{
    return sectionStart(m_current) + int(m_digits[m_current].size());
}

DateEntry::Section DateEntry::lastTyped() const
{
    return m_digits[m_current].isEmpty() && m_current > m_first ? Section(m_current - 1) : m_current;
}

bool DateEntry::isComplete() const
{
    return m_current == Year && m_digits[Year].size() == width(Year);
}

QDate DateEntry::date() const
{
    // A section entered but not typed keeps the date's own.
    const auto value = [this](Section section, int own) {
        return isEntered(section) && !m_digits[section].isEmpty() ? m_digits[section].toInt() : own;
    };
    int year = value(Year, m_typedOver.year());
    if (isEntered(Year)) {
        const qsizetype typed = m_digits[Year].size();
        if (typed == 1 || typed == 3)
            return {};
        if (typed == 2)
            year += 2000;
    }
    return QDate(year, value(Month, m_typedOver.month()), value(Day, m_typedOver.day()));
}
