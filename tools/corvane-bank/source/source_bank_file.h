#pragma once

#include "tools/corvane-bank/source/bank_source.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::tool {

// bank.yaml: the areas with their tests (definitions and links resolved against bank.sets)
// and the disabled questions. Mistakes are added to errors as lines.
void ReadBankFile(const std::filesystem::path& folder, std::vector<std::string>& errors,
                  BankSource& bank);

} // namespace corvane::tool
