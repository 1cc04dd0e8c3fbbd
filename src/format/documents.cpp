#include "format/documents.h"

#include "common/sigfis_error.h"
#include "format/text_format.h"

#include <QRegularExpression>

#include <span>

namespace {

int digitAt(const QString &text, qsizetype index)
{
    const QString character = text.mid(index, 1);
    if (character.isEmpty() || character[0] < u'0' || character[0] > u'9')
        throw SigfisError(QStringLiteral("'%1' não é um valor inteiro válido").arg(character));
    return character[0].unicode() - u'0';
}

// 11 − (sum mod 11), where 10 and 11 become 0.
int checkDigit(int sum)
{
    const int digit = 11 - sum % 11;
    return digit >= 10 ? 0 : digit;
}

// Check digits of the leading digits weighted by `firstWeights`; the second
// sum weighs the same digits by `secondWeights` and the first check digit by 2.
QString expectedCheckDigits(const QString &text, std::span<const int> firstWeights,
                            std::span<const int> secondWeights)
{
    int first = 0;
    int second = 0;
    for (std::size_t i = 0; i < firstWeights.size(); ++i) {
        const int digit = digitAt(text, qsizetype(i));
        first += firstWeights[i] * digit;
        second += secondWeights[i] * digit;
    }
    const int x = checkDigit(first);
    const int y = checkDigit(second + 2 * x);
    return QString::number(x) + QString::number(y);
}

bool checkDigitsMatch(const QString &text, std::span<const int> firstWeights,
                      std::span<const int> secondWeights)
{
    const qsizetype position = qsizetype(firstWeights.size());
    return expectedCheckDigits(text, firstWeights, secondWeights) == text.mid(position, 2);
}

// A number of one repeated digit passes the check digits, yet no person or
// company holds it: it is typed to get past a required field, and the
// court's register refuses it.
bool repeatsOneDigit(const QString &digits)
{
    return !digits.isEmpty() && digits.count(digits.front()) == digits.size();
}

constexpr int kCpfWeights1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCpfWeights2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3};
constexpr int kCnpjWeights1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCnpjWeights2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};

} // namespace

bool VALIDA_CPF(const QString &cpf)
{
    return checkDigitsMatch(cpf, kCpfWeights1, kCpfWeights2);
}

bool VALIDA_CNPJ(const QString &cnpj)
{
    return checkDigitsMatch(cnpj, kCnpjWeights1, kCnpjWeights2);
}

bool VALIDA_CPF_CNPJ(const QString &document)
{
    const QString digits = SO_NUMEROS(document);
    if (repeatsOneDigit(digits))
        return false;
    switch (digits.size()) {
    case 10:
    case 11:
        return VALIDA_CPF(digits);
    case 13:
    case 14:
        return VALIDA_CNPJ(digits);
    default:
        return false;
    }
}

QString documentFailure(const QString &document)
{
    if (VALIDA_CPF_CNPJ(document))
        return {};
    const QString digits = SO_NUMEROS(document);
    if (digits.isEmpty())
        return QStringLiteral("Documento em branco: informe o CPF (11 dígitos) ou o CNPJ (14 dígitos).");
    if (digits.size() != 11 && digits.size() != 14)
        return QStringLiteral("O documento tem %1 dígitos: um CPF tem 11 e um CNPJ, 14.").arg(digits.size());
    const bool cpf = digits.size() == 11;
    if (repeatsOneDigit(digits))
        return QStringLiteral("O %1 tem todos os dígitos iguais: é um número de preenchimento, que nenhuma %2 tem, "
                              "e o TCE-RJ o recusa.")
            .arg(cpf ? QStringLiteral("CPF") : QStringLiteral("CNPJ"),
                 cpf ? QStringLiteral("pessoa") : QStringLiteral("empresa"));
    const QString expected = cpf ? expectedCheckDigits(digits, kCpfWeights1, kCpfWeights2)
                                 : expectedCheckDigits(digits, kCnpjWeights1, kCnpjWeights2);
    return QStringLiteral("Dígitos verificadores do %1 não conferem: os %2 primeiros dígitos pedem %3 e estão "
                          "gravados %4.")
        .arg(cpf ? QStringLiteral("CPF") : QStringLiteral("CNPJ"))
        .arg(digits.size() - 2)
        .arg(expected, digits.right(2));
}

bool isTypedCpf(const QString &text)
{
    static const QRegularExpression cpfText(QStringLiteral("^[0-9. -]*$"));
    return SO_NUMEROS(text).size() == 11 && cpfText.match(text).hasMatch() && VALIDA_CPF_CNPJ(text);
}

QString ESCOLHE_POR_DOCUMENTO(const QString &document, const QString &first,
                              const QString &second)
{
    return SO_NUMEROS(document).size() == 14 ? second : first;
}
