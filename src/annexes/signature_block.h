#pragma once

#include "registries/signer_settings.h"
#include "report/report_definition.h"

#include <QString>

// A signer's block at `left`, `top` of `band`: the caption, the name, the
// position, the registration (under `registrationLabel`) and the date, then
// the line to sign over "Assinatura". It takes 35 mm.
void appendSignatureBlock(report::Band &band, double top, double left, double width, const QString &caption,
                          const Signer &signer, const QString &date, const QString &registrationLabel);
