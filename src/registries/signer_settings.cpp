#include "registries/signer_settings.h"

SignerSettings::SignerSettings(IniFile keboIni) : m_keboIni(std::move(keboIni)) {}

Signer SignerSettings::read(const SignerKeys &keys) const
{
    const auto value = [this](const QString &key) {
        return key.isEmpty() ? QString() : m_keboIni.readString(kSection, key);
    };
    return {value(keys.nome), value(keys.cargo), value(keys.matricula)};
}

void SignerSettings::write(const SignerKeys &keys, const Signer &signer)
{
    m_keboIni.writeString(kSection, keys.nome, signer.nome);
    if (!keys.cargo.isEmpty())
        m_keboIni.writeString(kSection, keys.cargo, signer.cargo);
    m_keboIni.writeString(kSection, keys.matricula, signer.matricula);
}
