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

// Fixed assets of 2010 to 2012 for the asset lists and sheets: two control
// units of two entities with their destinations, lots of more than one
// item, an asset without quantity, one added in 2011 and written off in
// March 2012, write-offs of 2011 and April 2012, and one asset that moved
// between the units in 2012.
void fillAssetListFixture(TestInstallation &db);

// Stock items of 2012 and 2013 (paper and pens for consumption, chairs as
// permanent goods) delivered to two destinations.
void fillStockFixture(TestInstallation &db);
