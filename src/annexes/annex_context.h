#pragma once

#include "format/month_period.h"

class DatabaseSession;
class Installation;

// What a statement window opened from the annex browser reads: the
// installation, the database session, and the month the browser fixed.
struct AnnexContext
{
    const Installation &installation;
    DatabaseSession &dm;
    MonthPeriod periodo; // the month of the browser's box in the exercise year
};
