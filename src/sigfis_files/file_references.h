#pragma once

#include "generation/file_reference.h"

// Which fields of each remittance file name a record of another file, and
// the amount fields of a commitment's three stages.
const ReferenceTable &fileReferences();
