#pragma once

#include "format/month_period.h"

#include <QString>

class DatabaseSession;
class Installation;

// What a statement window opened from the annex browser reads: the
// installation, the database session, and the month the browser fixed.
struct AnnexContext
{
    const Installation &installation;
    DatabaseSession &dm;
    MonthPeriod periodo;  // the month of the browser's box in the exercise year
    QString mexer;        // the exercise year as the installation record holds it
    int mesIndex = -1;    // the index of the browser's month box (0 for January)
    QString mesTexto;     // its text, "02 - Fevereiro"
};
