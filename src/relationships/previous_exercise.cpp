/*
 * Opens an earlier exercise's database in its own session and pairs it with the current database
 * in a RelationCopy.
 */
#include "relationships/previous_exercise.h"

#include "shell/installation.h"

QSqlDatabase openExercise(DatabaseSession &session)
{
    try {
        return session.database();
    } catch (const DatabaseNotFound &) {
        throw SigfisError(QStringLiteral("Banco de dados do exercício %1 não encontrado: %2")
                              .arg(session.year(), session.databasePath()));
    }
}

// Members initialise in declaration order, so m_session exists before openExercise(m_session)
// connects it for m_copy; yearsBefore throws first for a year that is not earlier.
PreviousExercise::PreviousExercise(const Installation &installation, QSqlDatabase current, const QString &year)
    : m_year(year),
      m_session(installation, QStringLiteral("ExercicioAnterior"), yearsBefore(installation.settings(), year)),
      m_copy(std::move(current), openExercise(m_session),
             CopyCourtTables::load(installation.DIRETORIO(FolderKind::Tabelas)))
{
}
