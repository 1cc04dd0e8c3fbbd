#include "format/search_filter.h"

#include "format/text_format.h"

#include <QStringList>

QString MONTA_FILTRO_LIKE(const QString &field, const QString &terms)
{
    QStringList pieces = terms.split(u';');
    // Pieces closed by a ";" are trimmed; the last one is taken as typed.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        pieces[i] = trimmedBlanksAndControls(pieces[i]);

    QString condition;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString pattern = upperCaseAscii(pieces[i]);
        pattern.replace(u'\'', QStringLiteral("''"));
        if (i == 0) {
            pattern += u'%';
        } else {
            pattern = u'%' + pattern + u'%';
            condition += QStringLiteral(" AND ");
        }
        condition += QStringLiteral(" (Upper(") + field + QStringLiteral(") like '") + pattern
                     + QStringLiteral("')");
    }
    return condition;
}
