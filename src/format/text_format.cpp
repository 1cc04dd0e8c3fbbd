#include "format/text_format.h"

#include <array>

QString ALINHA_ESQUERDA(int width, const QString &text)
{
    if (width <= 0)
        return QString();
    return text.left(width).leftJustified(width, u' ');
}

QString ALINHA_DIREITA(int width, const QString &text)
{
    if (width <= 0)
        return QString();
    return text.left(width).rightJustified(width, u' ');
}

QString ZEROS_ESQUERDA(const QString &text, int width)
{
    return text.rightJustified(width, u'0');
}

QString NUMERO_DIREITA(const QString &text, int width)
{
    return ALINHA_DIREITA(width, SO_NUMEROS(text));
}

QString FORMATA_VALOR(const QString &text, int width)
{
    QString rest;
    rest.reserve(text.size());
    for (const QChar ch : text) {
        if (ch != u'.' && ch != u',' && ch != u' ')
            rest.append(ch);
    }
    if (!rest.startsWith(u'-'))
        return ZEROS_ESQUERDA(rest, width);
    return u'-' + ZEROS_ESQUERDA(rest.mid(1), width - 1);
}

QString SO_NUMEROS(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar ch : text) {
        if (ch >= u'0' && ch <= u'9')
            digits.append(ch);
    }
    return digits;
}

QString REMOVE_QUEBRAS(const QString &text)
{
    QString result = text;
    result.remove(u'\r');
    result.remove(u'\n');
    return result;
}

namespace {

// Replacements for U+00C0 to U+00FF; a null entry keeps the character
// (Æ, Ð, Ø, ×, ß, ÷, þ and the like).
constexpr std::array<char16_t, 64> kPlainLetters = {
    // À Á Â Ã Ä Å Æ Ç
    u'A', u'A', u'A', u'A', u'A', u'A', 0, u'C',
    // È É Ê Ë Ì Í Î Ï
    u'E', u'E', u'E', u'E', u'I', u'I', u'I', u'I',
    // Ð Ñ Ò Ó Ô Õ Ö ×
    0, u'N', u'O', u'O', u'O', u'O', u'O', 0,
    // Ø Ù Ú Û Ü Ý Þ ß
    0, u'U', u'U', u'U', u'U', u'Y', 0, 0,
    // à á â ã ä å æ ç
    u'a', u'a', u'a', u'a', u'a', u'a', 0, u'c',
    // è é ê ë ì í î ï
    u'e', u'e', u'e', u'e', u'i', u'i', u'i', u'i',
    // ð ñ ò ó ô õ ö ÷
    0, u'n', u'o', u'o', u'o', u'o', u'o', 0,
    // ø ù ú û ü ý þ ÿ
    0, u'u', u'u', u'u', u'u', u'y', 0, u'y',
};

bool isBlankOrControl(QChar ch)
{
    return ch.unicode() <= 0x20;
}

} // namespace

QString REMOVE_ACENTOS(const QString &text)
{
    QString result = text;
    for (QChar &ch : result) {
        const char16_t unit = ch.unicode();
        if (unit >= 0xC0 && unit <= 0xFF && kPlainLetters[unit - 0xC0] != 0)
            ch = QChar(kPlainLetters[unit - 0xC0]);
    }
    return result;
}

QString LIMPA_TEXTO(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (ch != u'\'' && ch != u'"' && ch != u'\\' && ch != u'/' && ch != u'\r' && ch != u'-')
            result.append(ch);
    }
    // One left-to-right pass: a run of three or four blanks leaves two.
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    return trimmedBlanksAndControls(upperCaseAscii(REMOVE_ACENTOS(result)));
}

QString upperCaseAscii(QString text)
{
    for (QChar &ch : text) {
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - u'a' + u'A');
    }
    return text;
}

QString trimmedBlanksAndControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}
