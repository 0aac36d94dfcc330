#pragma once

#include "tools/corvane-bank/source/bank_source.h"

#include <filesystem>
#include <string>
#include <vector>

// The figures and question sets of a bank source. Mistakes are added to errors as lines.
namespace corvane::tool {

// figures/*.svg, by the name a question gives them.
void ReadFigureFiles(const std::filesystem::path& folder, std::vector<std::string>& errors,
                     BankSource& bank);

// sets/*.yaml: every set with its questions in bank-number order, the sets by name. A question
// may name only figures that ReadFigureFiles found.
void ReadQuestionSets(const std::filesystem::path& folder, std::vector<std::string>& errors,
                      BankSource& bank);

} // namespace corvane::tool
