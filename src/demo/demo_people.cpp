#include "demo/demo_people.h"

#include "format/documents.h"

#include <QStringList>

namespace {

const QStringList kFirstNames = {
    QStringLiteral("João"), QStringLiteral("José"), QStringLiteral("Antônio"), QStringLiteral("Sebastião"),
    QStringLiteral("Luís"), QStringLiteral("André"), QStringLiteral("Fábio"), QStringLiteral("Márcio"),
    QStringLiteral("Rogério"), QStringLiteral("Cláudio"), QStringLiteral("Vinícius"), QStringLiteral("Otávio"),
    QStringLiteral("Maria"), QStringLiteral("Conceição"), QStringLiteral("Inês"), QStringLiteral("Lúcia"),
    QStringLiteral("Márcia"), QStringLiteral("Cláudia"), QStringLiteral("Fátima"), QStringLiteral("Mônica"),
    QStringLiteral("Patrícia"), QStringLiteral("Letícia"), QStringLiteral("Luíza"), QStringLiteral("Jéssica")};

const QStringList kSurnames = {
    QStringLiteral("Araújo"), QStringLiteral("Conceição"), QStringLiteral("Simões"), QStringLiteral("Gonçalves"),
    QStringLiteral("Magalhães"), QStringLiteral("Brandão"), QStringLiteral("Falcão"), QStringLiteral("Guimarães"),
    QStringLiteral("Assunção"), QStringLiteral("Romão"), QStringLiteral("Sá"), QStringLiteral("Peçanha"),
    QStringLiteral("Estêvão"), QStringLiteral("Amâncio"), QStringLiteral("Ribeiro"), QStringLiteral("Monteiro"),
    QStringLiteral("Tavares"), QStringLiteral("Lopes"), QStringLiteral("Barbosa"), QStringLiteral("Damião")};

const QStringList kFirmKinds = {
    QStringLiteral("Comercial"), QStringLiteral("Construtora"), QStringLiteral("Distribuidora"),
    QStringLiteral("Papelaria"), QStringLiteral("Auto Peças"), QStringLiteral("Farmácia"),
    QStringLiteral("Clínica"), QStringLiteral("Transportadora"), QStringLiteral("Gráfica"),
    QStringLiteral("Informática"), QStringLiteral("Materiais de Construção"), QStringLiteral("Serviços Médicos")};

const QStringList kFirmPlaces = {
    QStringLiteral("São José"), QStringLiteral("Pádua"), QStringLiteral("Noroeste Fluminense"),
    QStringLiteral("Itaperuna"), QStringLiteral("Boa Esperança"), QStringLiteral("União"),
    QStringLiteral("Três Irmãos"), QStringLiteral("Aperibé"), QStringLiteral("Santa Cruz"),
    QStringLiteral("Paraíba do Sul"), QStringLiteral("Monte Alegre"), QStringLiteral("São Sebastião")};

const QStringList kFirmSuffixes = {QStringLiteral("Ltda"), QStringLiteral("ME"), QStringLiteral("EIRELI"),
                                   QStringLiteral("S/A"), QStringLiteral("Ltda EPP")};

QString randomDigits(DemoRandom &random, int count)
{
    QString digits;
    for (int i = 0; i < count; ++i)
        digits += QChar(u'0' + random.between(0, 9));
    return digits;
}

// The two check digits are found by trying them against the validator, so
// the rule lives in one place only.
QString withCheckDigits(const QString &body, bool (*valid)(const QString &), bool wanted)
{
    for (int pair = 0; pair < 100; ++pair) {
        const QString candidate = body + QString::number(pair / 10) + QString::number(pair % 10);
        if (valid(candidate)) {
            if (wanted)
                return candidate;
            const int last = candidate.right(1).toInt();
            return candidate.left(candidate.size() - 1) + QString::number((last + 1) % 10);
        }
    }
    return body + QStringLiteral("00");
}

} // namespace

namespace DemoPeople {

QString personName(DemoRandom &random)
{
    return random.pick(kFirstNames) + QLatin1Char(' ') + random.pick(kSurnames) + QLatin1Char(' ')
        + random.pick(kSurnames);
}

QString firmName(DemoRandom &random)
{
    return random.pick(kFirmKinds) + QLatin1Char(' ') + random.pick(kFirmPlaces) + QLatin1Char(' ')
        + random.pick(kFirmSuffixes);
}

QString cpf(DemoRandom &random, bool valid)
{
    const QString digits = withCheckDigits(randomDigits(random, 9), VALIDA_CPF, valid);
    return QStringLiteral("%1.%2.%3-%4").arg(digits.mid(0, 3), digits.mid(3, 3), digits.mid(6, 3), digits.mid(9, 2));
}

QString cnpj(DemoRandom &random, bool valid)
{
    const QString digits = withCheckDigits(randomDigits(random, 8) + QStringLiteral("0001"), VALIDA_CNPJ, valid);
    return QStringLiteral("%1.%2.%3/%4-%5")
        .arg(digits.mid(0, 2), digits.mid(2, 3), digits.mid(5, 3), digits.mid(8, 4), digits.mid(12, 2));
}

} // namespace DemoPeople
