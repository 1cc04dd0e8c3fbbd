#pragma once

#include <QString>

#include <memory>
#include <vector>

class FileStep;

// The files of a remittance in the order the run writes them. Restosap.txt
// is written only for exercise years after 2008.
std::vector<std::unique_ptr<FileStep>> remittanceSteps(int exercicio);
