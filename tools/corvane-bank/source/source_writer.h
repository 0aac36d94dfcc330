#pragma once

#include "tools/corvane-bank/common/file_transaction.h"
#include "tools/corvane-bank/source/bank_source.h"

#include <filesystem>
#include <string>
#include <string_view>

// Writing a BankSource back as the readable source that ReadBankSource reads: bank.yaml,
// sets/<name>.yaml and figures/. Texts go out as UTF-8; what a plain YAML value cannot hold
// (line breaks other than "\n", control characters, blanks at either end) is written in double
// quotes with escapes, so that reading the files gives every byte back.
namespace corvane::tool {

// The YAML text of one set file, sets/<name>.yaml: the set's name and its questions in the
// order given, each with every key the reader knows (answer d, figures and answer figures left
// out when empty).
std::string SetFileText(const SourceSet& set);

// Writes (or replaces) sets/<set name>.yaml under the source folder through transaction. To
// add questions to a set, read it, append them and write it again.
void WriteSetFile(const std::filesystem::path& folder, const SourceSet& set,
                  FileTransaction& transaction);

// The YAML text of bank.yaml: the areas with their tests, and the disabled questions. Links to
// a set are written as "every question of the set" where they are exactly that, in order;
// otherwise with their numbers.
std::string BankFileText(const BankSource& bank);

// The whole source under folder, through transaction: bank.yaml, one file a set, and each figure
// copied from the file bank.figures names into figures/ with its name and that file's extension
// (a figure already there, written through the transaction too, is left as it is). Throws
// WriteError when a file cannot be written, BankError when a figure cannot be read.
void WriteBankSource(const BankSource& bank, const std::filesystem::path& folder,
                     FileTransaction& transaction);

// The file of a source folder at a relative path written in UTF-8 ("sets/AirLaw.yaml").
std::filesystem::path SourceFile(const std::filesystem::path& folder, const std::string& utf8);

} // namespace corvane::tool
