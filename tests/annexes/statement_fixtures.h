#pragma once

#include "test_installation.h"

// Small databases whose statements were worked out by hand.

// Bank accounts 0001 (entity 1, with entries and bank statement items of
// March 2024 and one cheque of 2023), 0002 (entity 1, no entries) and 0003
// (entity 2).
void fillBankFixture(TestInstallation &db);

// Sheets of each credit type and four decrees of 2012 with their changes.
void fillBudgetCreditsFixture(TestInstallation &db);

// Advances of 2012 of two entities, one without its rendering record.
void fillAdvancesFixture(TestInstallation &db);

// Commitments of 2012 processed, not processed and outside the list.
void fillRemainingPayablesFixture(TestInstallation &db);
