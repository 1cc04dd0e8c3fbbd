#include "shell/ui/optional_date_edit.h"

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
}

QString OptionalDateEdit::dateText() const
{
    return date() == kNoDate ? QString() : date().toString(kFormat);
}

void OptionalDateEdit::setDateText(const QString &text)
{
    const QDate parsed = QDate::fromString(text, kFormat);
    setDate(parsed.isValid() ? parsed : kNoDate);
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
