/*
 * Lays one signer's block into a band as fixed rows. The caption sits at `top` and the name at top
 * + 5. The position, registration and date rows follow at top + 10, + 15 and + 20. The signing
 * rule falls at top + 30, and "Assinatura" ends at top + 34.5.
 */
#include "annexes/signature_block.h"

#include <QList>

using namespace report;

void appendSignatureBlock(Band &band, double top, double left, double width, const QString &caption,
                          const Signer &signer, const QString &date, const QString &registrationLabel)
{
    const Style label = bold(8);
    const Style value = plain(8);
    const QList<std::pair<QString, QString>> lines = {
        {QStringLiteral("Cargo:"), signer.cargo}, {registrationLabel, signer.matricula}, {QStringLiteral("Data:"), date}};
    // A caption wider than the block wraps, moving the lines below it down.
    band.elements.append(text({left, top, width, 4.5}, caption, label).growing());
    band.elements.append(text({left, top + 5, width, 4.5}, signer.nome, value));
    // After the three 5 mm rows, `y` reaches top + 25, and the rule is drawn 5 mm below that.
    double y = top + 10;
    for (const auto &[labelText, valueText] : lines) {
        // Labels take a fixed 20 mm; the values fill the rest of the block's width.
        band.elements.append(text({left, y, 20, 4.5}, labelText, label));
        band.elements.append(text({left + 20, y, width - 20, 4.5}, valueText, value));
        y += 5;
    }
    band.elements.append(line({left + 4, y + 5}, {left + width - 4, y + 5}));
    band.elements.append(text({left, y + 5.5, width, 4}, QStringLiteral("Assinatura"), plain(8, Qt::AlignHCenter)));
}
