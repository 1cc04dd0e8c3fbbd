#pragma once

#include <QSqlDatabase>

// The exercise before the demo year, as far as copying relations needs it:
// the relation tables of the demo year, read from its database, with the
// relations an accountant would have left there. Some fill relations the
// demo year leaves empty, some differ, one revenue classification holds two
// values and one funding source a code the current court table lacks.
void writePreviousExercise(QSqlDatabase demoYear, QSqlDatabase previous, int previousYear);
