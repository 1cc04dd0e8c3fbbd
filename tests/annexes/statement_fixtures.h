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

// Fixed assets of two control units of two entities, with movements of
// 2010 to April 2012: accounts with and without a title in the chart, one
// movement without account and one account whose values cancel out.
void fillAssetMovementFixture(TestInstallation &db);

// Stock items of 2012 and 2013 (paper and pens for consumption, chairs as
// permanent goods) delivered to two destinations.
void fillStockFixture(TestInstallation &db);
