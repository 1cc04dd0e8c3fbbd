/*
 * Builds the optional date field on QDateEdit, with the minimum date standing for no date so that
 * the special value text shows it blank. Digits go into a DateEntry held in m_entry instead of the
 * toolkit's own editing. showEntry mirrors the entry's text, and finishTyping takes or refuses the
 * typed date. Keys, clicks, steps, Tab, focus loss and Alt/Ctrl shortcuts call finishTyping first,
 * and a refusal stops that action.
 */
#include "widgets/optional_date_edit.h"

#include "widgets/message_box.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace {

const QString kFormat = QStringLiteral("dd/MM/yyyy");
// The minimum stands for "no date" and is shown as blank.
const QDate kNoDate(1900, 1, 1);

bool isDigitKey(const QKeyEvent *event)
{
    const QString text = event->text();
    return text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
}

bool isSeparatorKey(const QKeyEvent *event)
{
    return event->text() == QLatin1String("/") || event->text() == QLatin1String(".")
        || event->text() == QLatin1String("-");
}

// Year, and any value outside the three cases, falls through to the return after the switch.
QDateTimeEdit::Section editSection(DateEntry::Section section)
{
    switch (section) {
    case DateEntry::Day:
        return QDateTimeEdit::DaySection;
    case DateEntry::Month:
        return QDateTimeEdit::MonthSection;
    case DateEntry::Year:
        break;
    }
    return QDateTimeEdit::YearSection;
}

} // namespace

OptionalDateEdit::OptionalDateEdit(QWidget *parent) : QDateEdit(parent)
{
    // The special text is a space, not empty, because an empty special value text turns the
    // feature off. It shows whenever the date is the minimum, kNoDate.
    setDisplayFormat(kFormat);
    setCalendarPopup(true);
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNoDate);
    calendarWidget()->installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

bool OptionalDateEdit::isEmpty() const
{
    return date() == kNoDate;
}

QDate OptionalDateEdit::chosenDate() const
{
    return isEmpty() ? QDate() : date();
}

void OptionalDateEdit::setChosenDate(const QDate &date)
{
    setDate(date.isValid() ? date : kNoDate);
}

QString OptionalDateEdit::dateText() const
{
    return isEmpty() ? QString() : date().toString(kFormat);
}

void OptionalDateEdit::setDateText(const QString &text)
{
    // Text that does not parse in kFormat, such as 31/02/2024, gives an invalid date and so
    // empties the field.
    setChosenDate(QDate::fromString(text, kFormat));
}

QValidator::State OptionalDateEdit::validate(QString &input, int &pos) const
{
    // Blank text must be Acceptable, or erasing the field's text would be refused;
    // dateTimeFromText then maps it to the minimum.
    if (input.trimmed().isEmpty())
        return QValidator::Acceptable;
    return QDateEdit::validate(input, pos);
}

QDateTime OptionalDateEdit::dateTimeFromText(const QString &text) const
{
    if (text.trimmed().isEmpty())
        return minimumDateTime();
    return QDateEdit::dateTimeFromText(text);
}

DateEntry::Section OptionalDateEdit::sectionUnderCursor() const
{
    if (isEmpty())
        return DateEntry::Day;
    const QLineEdit *edit = lineEdit();
    const int position = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    // In dd/MM/yyyy, positions 0 to 2 fall in the day and its slash, 3 to 5 in the month, and 6 on
    // in the year. A selection counts from its start, so a select-all gives Day. Example: a cursor
    // at 4 in 05/03/2024 gives Month.
    return position < 3 ? DateEntry::Day : position < 6 ? DateEntry::Month : DateEntry::Year;
}

// The toolkit's own editing would parse the half-typed text and put its
// date back: it is not told.
void OptionalDateEdit::showEntry()
{
    const QSignalBlocker blocker(lineEdit());
    lineEdit()->setText(m_entry->text());
    // setText moves the cursor to the end, so the entry's cursor is put back after it.
    lineEdit()->setCursorPosition(m_entry->cursorPosition());
}

void OptionalDateEdit::showDate()
{
    lineEdit()->setText(isEmpty() ? specialValueText() : textFromDateTime(dateTime()));
}

bool OptionalDateEdit::finishTyping()
{
    if (!m_entry)
        return true;
    // The entry is cleared before anything else. When the message box takes the focus,
    // focusOutEvent calls finishTyping again; with the entry already gone, that call returns true
    // and no second box appears.
    const DateEntry entry = *std::exchange(m_entry, std::nullopt);
    const QDate typed = entry.date();
    // The minimum is no date at all.
    if (typed.isValid() && typed > minimumDate() && typed <= maximumDate()) {
        setDate(typed);
        showDate();
        setCurrentSection(editSection(entry.lastTyped()));
        return true;
    }
    showDate();
    MessageBox::information(this, QStringLiteral("Atenção"),
                            QStringLiteral("A data %1 não é válida.\r\rDigite o dia, o mês e o ano de uma data "
                                           "existente (dd/mm/aaaa).")
                                .arg(entry.takenText()));
    // Back to the field, once the focus has gone where it was going.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        setSelectedSection(QDateTimeEdit::DaySection);
    });
    return false;
}

bool OptionalDateEdit::event(QEvent *event)
{
    // A button's shortcut (Alt+S) acts on the date typed, or not at all.
    if (event->type() == QEvent::ShortcutOverride && m_entry
        && (static_cast<QKeyEvent *>(event)->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        && !finishTyping()) {
        // Accepting the override makes Qt deliver the key to this field as a plain key press
        // instead of firing the shortcut.
        event->accept();
        return true;
    }
    return QDateEdit::event(event);
}

void OptionalDateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        m_entry.reset();
        setDate(kNoDate);
        event->accept();
        return;
    }
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && isDigitKey(event)) {
        // The first digit starts an entry from the shown date, or from today's when the field is
        // empty, at the section under the cursor.
        if (!m_entry)
            m_entry.emplace(isEmpty() ? QDate::currentDate() : date(), sectionUnderCursor());
        m_entry->type(event->text().front());
        showEntry();
        if (m_entry->isComplete())
            finishTyping();
        event->accept();
        return;
    }
    if (m_entry) {
        if (plain && isSeparatorKey(event)) {
            m_entry->endSection();
            showEntry();
            if (m_entry->isComplete())
                finishTyping();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Backspace) {
            m_entry->backspace();
            showEntry();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            m_entry.reset();
            showDate();
            event->accept();
            return;
        }
        // Any other key first takes the entry; when the entry is refused, the key is swallowed.
        if (!finishTyping()) {
            event->accept();
            return;
        }
    }
    QDateEdit::keyPressEvent(event);
}

void OptionalDateEdit::mousePressEvent(QMouseEvent *event)
{
    if (finishTyping())
        QDateEdit::mousePressEvent(event);
}

void OptionalDateEdit::focusOutEvent(QFocusEvent *event)
{
    finishTyping();
    QDateEdit::focusOutEvent(event);
}

bool OptionalDateEdit::focusNextPrevChild(bool next)
{
    // Returning true tells Qt the focus change is handled, so Tab stays in a refused field.
    if (!finishTyping())
        return true;
    return QDateEdit::focusNextPrevChild(next);
}

void OptionalDateEdit::stepBy(int steps)
{
    if (finishTyping())
        QDateEdit::stepBy(steps);
}

bool OptionalDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // A click in the text ends the typing where it was.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress && !finishTyping())
        return true;
    // The calendar of an empty field shows today's month, not the
    // minimum's; nothing is chosen until a day is clicked.
    if (watched == calendarWidget() && event->type() == QEvent::Show && isEmpty()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}
