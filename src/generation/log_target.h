#pragma once

#include <QString>

// What an error-log row points at: the place where the user fixes it.
enum class LogTargetKind {
    Nenhum,
    // Relations kept by this program: their window opens on the key.
    PlanoContas,    // a ledger account (BALCO) of the entity
    FonteRecurso,   // a funding source (FONCODIGO)
    Receita,        // a revenue classification (CODRE) of the entity's sheets
    UnidadeGestora, // the entity itself
    // Records kept by the accounting system's other modules: shown as stored.
    Credor,               // a creditor (CODIF)
    Empenho,              // a commitment number (NEMPG) of the entity
    Licitacao,            // a tender (NUMLIC)
    Contrato,             // a contract (CODIGO)
    Obra,                 // a public work (NUMERO)
    Fiscal,               // a works inspector (CODIGO)
    ClassificacaoDespesa, // an expenditure classification (CATEC)
    ClassificacaoReceita, // a revenue classification (CODRE)
};

// Carried beside the log row in memory; the log file never holds it.
struct LogTarget
{
    LogTargetKind kind = LogTargetKind::Nenhum;
    QString key;
    int empresa = 0; // the run's entity

    bool isRelation() const;
    bool isRecord() const;
    // "conta:1/211204", "credor:46"; empty for no target. The last column of
    // sigfis-gerar's log rows.
    QString text() const;

    bool operator==(const LogTarget &) const = default;
};
