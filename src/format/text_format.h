#pragma once

#include <QString>

// Cutting, padding and cleaning of the fields of the remittance records.
// Widths and positions count UTF-16 characters.

// The first `width` characters, blank-padded at the right up to `width`.
QString ALINHA_ESQUERDA(int width, const QString &text);

// The first `width` characters (a longer text keeps its start), blank-padded
// at the left up to `width`.
QString ALINHA_DIREITA(int width, const QString &text);

// "0" prepended up to `width`; a longer text is returned whole.
QString ZEROS_ESQUERDA(const QString &text, int width);

// The digits of the text, aligned right with blanks (never zeros).
QString NUMERO_DIREITA(const QString &text, int width);

// An amount text without ".", "," and blanks, zero-filled to `width` with a
// leading minus sign kept in the first column. Never cuts.
QString FORMATA_VALOR(const QString &text, int width);

// Only the characters "0" to "9".
QString SO_NUMEROS(const QString &text);

// Without carriage returns and line feeds.
QString REMOVE_QUEBRAS(const QString &text);

// Accented Latin letters (and ç, ñ, ý, ÿ) replaced by their plain letter.
QString REMOVE_ACENTOS(const QString &text);

// The free-text cleaning of the remittance: quotes, slashes, hyphens and
// carriage returns removed, blank pairs halved, accents removed, upper case,
// trimmed.
QString LIMPA_TEXTO(const QString &text);

// Upper case of "a" to "z" only; every other character is kept.
QString upperCaseAscii(QString text);

// Without the blanks and control characters (up to U+0020) at both ends.
QString trimmedBlanksAndControls(const QString &text);
