#pragma once

#include "tools/corvane-bank/exchange/imported_figures.h"
#include "tools/corvane-bank/source/bank_source.h"

#include <filesystem>

// The parts of a bank source that import and export work on: its question sets and figures
// (bank.yaml is not needed, so a source that import has just begun can be exported).
namespace corvane::tool {

// Reads and checks sets/*.yaml and figures/ of folder; throws SourceErrors listing every mistake.
// A folder that does not exist or is empty is an empty source.
BankSource ReadSourceSets(const std::filesystem::path& folder);

// Writes set as sets/<name>.yaml of folder (replacing the file the set had) and the new figures
// as figures/<name><extension>, creating the folders as needed.
void WriteImportedSet(const std::filesystem::path& folder, const SourceSet& set,
                      const std::vector<NamedFigure>& figures);

} // namespace corvane::tool
