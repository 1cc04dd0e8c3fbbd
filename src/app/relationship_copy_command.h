#pragma once

#include <QStringList>

// Exit codes of sigfis-relacionamentos; scripts depend on them.
namespace RelationshipCopyExit {
constexpr int Concluido = 0;       // done, or nothing to do
constexpr int Pendencias = 1;      // done, conflicts or ambiguities left
constexpr int EntradaInvalida = 2; // no such exercise or database; nothing changed
constexpr int FalhaBanco = 3;      // the database refused the copy; rolled back
}

// sigfis-relacionamentos: compares the relations of the installation's
// exercise with those of an earlier one and, when asked, copies them.
int runRelationshipCopy(const QStringList &arguments);
