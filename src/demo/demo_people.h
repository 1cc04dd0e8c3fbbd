#pragma once

#include "demo/demo_random.h"

#include <QString>

// Invented people and firms of the north-west of Rio de Janeiro, with CPF and
// CNPJ numbers whose check digits are right unless asked otherwise.
namespace DemoPeople {

QString personName(DemoRandom &random);
QString firmName(DemoRandom &random);

// Punctuated as typed in the accounting system: 000.000.000-00 and
// 00.000.000/0000-00. An invalid number has a wrong last check digit.
QString cpf(DemoRandom &random, bool valid = true);
QString cnpj(DemoRandom &random, bool valid = true);

} // namespace DemoPeople
