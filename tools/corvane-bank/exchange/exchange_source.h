#pragma once

#include "tools/corvane-bank/common/file_transaction.h"
#include "tools/corvane-bank/exchange/imported_figures.h"
#include "tools/corvane-bank/source/bank_source.h"

#include <filesystem>

// The parts of a bank source that import and export work on: its question sets and figures
// (bank.yaml is not needed, so a source that import has just begun can be exported).
namespace corvane::tool {

// Reads and checks sets/*.yaml and figures/ of folder; throws SourceErrors listing every mistake.
// A folder that does not exist or is empty is an empty source.
BankSource ReadSourceSets(const std::filesystem::path& folder);

// The file of bank's source folder that holds the set named, whatever its file name; for a set
// the source does not have, sets/<name>.yaml, or sets/<name>-2.yaml ... where another set's
// file has that name.
std::filesystem::path SetFileOf(const std::filesystem::path& folder, const BankSource& bank,
                                const std::string& name);

// Writes through transaction the new figures as figures/<name><extension>, then set as its file
// (SetFileOf), whose questions from index firstNew on are new. The new questions are added at the
// end of the file the set had, so that what its author wrote there (comments, the form of each
// value) stays; where that would not read back as the set, the file is written anew.
void WriteImportedSet(const std::filesystem::path& folder, const std::filesystem::path& file,
                      const SourceSet& set, std::size_t firstNew,
                      const std::vector<NamedFigure>& figures, FileTransaction& transaction);

} // namespace corvane::tool
