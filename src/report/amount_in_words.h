#pragma once

#include <QString>

namespace report {

// An amount of money written in Portuguese words, as on a cheque:
// 1234.56 -> "um mil, duzentos e trinta e quatro reais e cinquenta e seis
// centavos"; 1000000 -> "um milhão de reais"; 0.5 -> "cinquenta centavos";
// 0 -> "zero reais". Thousands are written "um mil"; the last group joins
// with "e" when it is below one hundred or whole hundreds, with ", "
// otherwise. Rounded to cents (half away from zero); a negative amount
// starts with "menos ". Throws SigfisError from one quadrillion reais up.
QString amountInWords(double amount);

} // namespace report
