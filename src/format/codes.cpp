#include "format/codes.h"

#include "format/text_format.h"

#include <initializer_list>

namespace {

bool startsWithAny(const QString &code, std::initializer_list<const char16_t *> prefixes)
{
    for (const char16_t *prefix : prefixes) {
        if (code.startsWith(QStringView(prefix)))
            return true;
    }
    return false;
}

} // namespace

QString CLASSIFICA_CONTA(const QString &accountCode)
{
    if (startsWithAny(accountCode, {u"311", u"3121"}))
        return QStringLiteral("1");
    if (startsWithAny(accountCode, {u"1111", u"1112", u"153", u"1411", u"1412", u"2211", u"2212",
                                    u"4111", u"4112", u"162"}))
        return QStringLiteral("3");
    if (startsWithAny(accountCode, {u"121", u"163", u"151", u"152"}))
        return QStringLiteral("2");
    return QStringLiteral("9");
}

QString AJUSTA_CODIGO_TCE(const QString &code, const TipoOfCodigo &tipoOfCodigo)
{
    const QString original = SO_NUMEROS(code).left(8);
    if (tipoOfCodigo(original))
        return original;

    // Zero positions 8 down to 2, one more each time; the first code found
    // decides, and a hit at position 2 only (a code of one significant digit)
    // is too broad to use.
    QString candidate = original;
    for (int k = 1; k <= 7; ++k) {
        const qsizetype position = 8 - k;
        if (position >= candidate.size() || candidate[position] == u'0')
            continue; // same code as the previous try: already not found
        candidate[position] = u'0';
        const std::optional<QString> tipo = tipoOfCodigo(candidate);
        if (!tipo)
            continue;
        if (k == 7 || *tipo == QStringLiteral("0"))
            return original;
        return candidate;
    }
    return original;
}
