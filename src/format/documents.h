#pragma once

#include <QString>

// Check digits of a CPF written as 11 digits (characters 10 and 11 against
// the first nine). Throws SigfisError when one of the first nine characters
// is missing or not a digit.
bool VALIDA_CPF(const QString &cpf);

// Check digits of a CNPJ written as 14 digits (characters 13 and 14 against
// the first twelve). Throws SigfisError when one of the first twelve
// characters is missing or not a digit.
bool VALIDA_CNPJ(const QString &cnpj);

// A CPF or CNPJ in any punctuation: its digits are checked as a CPF (10 or 11
// digits) or a CNPJ (13 or 14 digits); any other count is invalid, and so is
// a number of one repeated digit (000.000.000-00), although its check digits
// match.
bool VALIDA_CPF_CNPJ(const QString &document);

// Why VALIDA_CPF_CNPJ refuses a document, in the user's words: its count of
// digits, or the check digits its first digits call for. Empty when it passes.
QString documentFailure(const QString &document);

// A CPF typed into a form: 11 digits, plain or with dots, dash and blanks,
// that VALIDA_CPF_CNPJ accepts.
bool isTypedCpf(const QString &text);

// `second` for a document of exactly 14 digits (a CNPJ), else `first`.
QString ESCOLHE_POR_DOCUMENTO(const QString &document, const QString &first,
                              const QString &second);
