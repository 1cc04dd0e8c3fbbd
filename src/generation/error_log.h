#pragma once

#include "generation/log_target.h"

#include <QList>
#include <QSet>
#include <QString>

// One validation error found in the accounting data.
struct ErrorLogRow
{
    // A file step's validation; a reference between files (ReferenceFinding),
    // which the log file never holds.
    static inline const QString kErro = QStringLiteral("E");
    static inline const QString kReferencia = QStringLiteral("R");

    int seq = 0;
    QString status; // kErro or kReferencia
    QString tipo;
    QString id;
    QString erro;
    QString solucao;
    LogTarget target; // where it is fixed; not saved in the log file
};

// The validation-error log of a run: what the court would reject, with the
// correction to make. Kept in insertion order; saved as LOG_ERROS.XML.
class ErrorLog
{
public:
    static constexpr int kTipoWidth = 60;
    static constexpr int kIdWidth = 60;
    static constexpr int kErroWidth = 256;

    // Adds a row unless one with the same TIPO and ID (without regard to
    // case) is already there; returns whether it was added.
    bool ESCREVE_ERRO(int seq, const QString &tipo, const QString &solucao, const QString &erro,
                      const QString &id, const LogTarget &target = {});

    const QList<ErrorLogRow> &rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void clear();

    // Writes the log as a client-dataset data packet.
    void save(const QString &path) const;

private:
    QList<ErrorLogRow> m_rows;
    QSet<QString> m_keys;
};
