#pragma once

#include "test_installation.h"

// March 2024: two entities, four commitments (two without a funding link,
// one extra-budgetary), their payments and cheques, and the installation
// record with its signers.
void fillPaymentFixture(TestInstallation &db);
