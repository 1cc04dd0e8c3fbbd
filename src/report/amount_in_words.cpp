#include "report/amount_in_words.h"

#include "common/sigfis_error.h"
#include "format/decimal_format.h"

#include <QStringList>

#include <iterator>

namespace report {

namespace {

constexpr const char16_t *kUnits[] = {u"zero", u"um", u"dois", u"três", u"quatro", u"cinco", u"seis",
                                      u"sete", u"oito", u"nove", u"dez", u"onze", u"doze", u"treze",
                                      u"quatorze", u"quinze", u"dezesseis", u"dezessete", u"dezoito",
                                      u"dezenove"};
constexpr const char16_t *kTens[] = {u"", u"", u"vinte", u"trinta", u"quarenta", u"cinquenta",
                                     u"sessenta", u"setenta", u"oitenta", u"noventa"};
constexpr const char16_t *kHundreds[] = {u"", u"cento", u"duzentos", u"trezentos", u"quatrocentos",
                                         u"quinhentos", u"seiscentos", u"setecentos", u"oitocentos",
                                         u"novecentos"};

struct Scale
{
    const char16_t *singular;
    const char16_t *plural;
};
// Index 0 is the units group.
constexpr Scale kScales[] = {{u"", u""},
                             {u"mil", u"mil"},
                             {u"milhão", u"milhões"},
                             {u"bilhão", u"bilhões"},
                             {u"trilhão", u"trilhões"}};
constexpr int kGroups = int(std::size(kScales));

// 1 to 999.
QString groupInWords(int value)
{
    if (value == 100)
        return QStringLiteral("cem");
    QStringList words;
    if (value >= 100)
        words << QString::fromUtf16(kHundreds[value / 100]);
    const int belowHundred = value % 100;
    if (belowHundred >= 20) {
        words << QString::fromUtf16(kTens[belowHundred / 10]);
        if (belowHundred % 10)
            words << QString::fromUtf16(kUnits[belowHundred % 10]);
    } else if (belowHundred > 0) {
        words << QString::fromUtf16(kUnits[belowHundred]);
    }
    return words.join(QStringLiteral(" e "));
}

// 1 to 999 999 999 999 999.
QString integerInWords(qint64 value)
{
    int groups[kGroups] = {};
    for (int i = 0; i < kGroups; ++i, value /= 1000)
        groups[i] = int(value % 1000);

    QStringList parts;
    int lastGroup = 0;
    for (int i = kGroups - 1; i >= 0; --i) {
        if (groups[i] == 0)
            continue;
        QString part = groupInWords(groups[i]);
        if (i > 0)
            part += u' ' + QString::fromUtf16(groups[i] == 1 ? kScales[i].singular : kScales[i].plural);
        parts << part;
        lastGroup = groups[i];
    }
    QString text = parts.first();
    for (int i = 1; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        const bool joinsWithE = last && (lastGroup < 100 || lastGroup % 100 == 0);
        text += (joinsWithE ? QStringLiteral(" e ") : QStringLiteral(", ")) + parts.at(i);
    }
    return text;
}

} // namespace

QString amountInWords(double amount)
{
    QString digits = FORMATA_DECIMAL(2, amount);
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    const QString integerDigits = digits.section(u',', 0, 0);
    if (integerDigits.size() > 15)
        throw SigfisError(QStringLiteral("Valor grande demais para escrever por extenso: ") + digits);
    const qint64 reais = integerDigits.toLongLong();
    const int centavos = digits.section(u',', 1).toInt();

    QString text;
    if (reais > 0) {
        text = integerInWords(reais);
        if (reais == 1)
            text += QStringLiteral(" real");
        else if (reais % 1000000 == 0)
            text += QStringLiteral(" de reais");
        else
            text += QStringLiteral(" reais");
    }
    if (centavos > 0) {
        if (!text.isEmpty())
            text += QStringLiteral(" e ");
        text += groupInWords(centavos) + (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    if (text.isEmpty())
        return QStringLiteral("zero reais");
    return negative ? QStringLiteral("menos ") + text : text;
}

} // namespace report
