#pragma once

#include "shell/ini_file.h"

#include <QString>

// A signer of the statements as the settings windows keep it.
struct Signer
{
    QString nome;
    QString cargo;
    QString matricula;
};

// The Kebo.ini [ZADUD] keys of one signer; `cargo` is empty where the
// position is not kept.
struct SignerKeys
{
    QString nome;
    QString cargo;
    QString matricula;
};

// The signers of the statements, kept in Kebo.ini section [ZADUD] and read
// again at every print, so a change made in the settings windows shows at
// the next print.
class SignerSettings
{
public:
    static inline const QString kSection = QStringLiteral("ZADUD");

    // Fixed assets: "Elaborado por" and "Conferido por".
    static inline const SignerKeys kPatrimonioElaborador{QStringLiteral("ELABORADOR"), {}, QStringLiteral("ELE_MAT")};
    static inline const SignerKeys kPatrimonioConferidor{QStringLiteral("CONFERIDOR"), {}, QStringLiteral("CON_MAT")};
    // Stock room. The checking officer is kept under the keys ending in
    // VISTO and the endorsing one under those ending in CONF: existing
    // Kebo.ini files and the stock statements rely on this crossing.
    static inline const SignerKeys kAlmoxarifado{QStringLiteral("ALMOX_RESP"), QStringLiteral("ALMOX_CARGO"),
                                                  QStringLiteral("ALMOX_MATRI")};
    static inline const SignerKeys kAlmoxConferencia{QStringLiteral("ALMOX_NOMEVISTO"),
                                                      QStringLiteral("ALMOX_CARGOVISTO"),
                                                      QStringLiteral("ALMOX_MATRIVISTO")};
    static inline const SignerKeys kAlmoxVisto{QStringLiteral("ALMOX_NOMECONF"), QStringLiteral("ALMOX_CARGOCONF"),
                                                QStringLiteral("ALMOX_MATRICONF")};
    // Accounting: the accountant and the treasurer (cheques).
    static inline const SignerKeys kContador{QStringLiteral("CONT_RESP"), QStringLiteral("CONT_CARGO"),
                                              QStringLiteral("CONT_MATRI")};
    static inline const SignerKeys kTesoureiro{QStringLiteral("TESO_NOMECONF"), QStringLiteral("TESO_CARGOCONF"),
                                                QStringLiteral("TESO_MATRICONF")};

    explicit SignerSettings(IniFile keboIni);

    // Absent keys read as empty text.
    Signer read(const SignerKeys &keys) const;
    // Name, position (when kept) and registration, in this order. Throws
    // SigfisError when the file cannot be written.
    void write(const SignerKeys &keys, const Signer &signer);

private:
    IniFile m_keboIni;
};
