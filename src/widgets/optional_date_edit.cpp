#include "widgets/optional_date_edit.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace {

const QString kFormat = QStringLiteral("dd/MM/yyyy");
// The minimum stands for "no date" and is shown as blank.
const QDate kNoDate(1900, 1, 1);

} // namespace

OptionalDateEdit::OptionalDateEdit(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(kFormat);
    setCalendarPopup(true);
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNoDate);
    calendarWidget()->installEventFilter(this);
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
    setChosenDate(QDate::fromString(text, kFormat));
}

QValidator::State OptionalDateEdit::validate(QString &input, int &pos) const
{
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

void OptionalDateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        setDate(kNoDate);
        event->accept();
        return;
    }
    // The blank text has no sections to type into: a digit starts a date
    // whose day section takes it.
    if (isEmpty() && !event->text().isEmpty() && event->text().front().isDigit()) {
        setDate(QDate::currentDate());
        setCurrentSection(QDateTimeEdit::DaySection);
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(event);
}

// The calendar of an empty field shows today's month, not the minimum's;
// nothing is chosen until a day is clicked.
bool OptionalDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == calendarWidget() && event->type() == QEvent::Show && isEmpty()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}
