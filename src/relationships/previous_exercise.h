#pragma once

#include "relationships/relation_copy.h"
#include "shell/database_session.h"

#include <QSqlDatabase>
#include <QString>

class Installation;

// The session's database, connected; a missing database is told by its
// exercise and path. Throws SigfisError.
QSqlDatabase openExercise(DatabaseSession &session);

// An earlier exercise's database, opened beside the current one as a second
// connection, with the copy of its relations into the current exercise.
class PreviousExercise
{
public:
    // Opens the database of `year` and the installation's current court
    // tables. Throws SigfisError when the year is not an earlier exercise,
    // its database cannot be opened or a court table is missing.
    PreviousExercise(const Installation &installation, QSqlDatabase current, const QString &year);

    QString year() const { return m_year; }
    const RelationCopy &copy() const { return m_copy; }

private:
    QString m_year;
    DatabaseSession m_session;
    RelationCopy m_copy;
};
