/*
 * Reads a bank's source folder in three passes, figures, then question sets, then the bank file,
 * each adding to one BankSource and to one shared list of error lines. Nothing is thrown until
 * every pass has run, so all the mistakes found are reported together.
 */
#include "tools/corvane-bank/source/bank_source.h"

#include "tools/corvane-bank/source/source_bank_file.h"
#include "tools/corvane-bank/source/source_question_sets.h"
#include "tools/corvane-bank/source/source_reader.h"

namespace corvane::tool {

SourceErrors::SourceErrors(std::vector<std::string> lines)
    : std::runtime_error(lines.empty() ? std::string("no error") : lines.front()),
      lines_(std::move(lines)) {}

BankSource ReadBankSource(const std::filesystem::path& folder) {
    BankSource bank;
    std::vector<std::string> errors;
    try {
        ReadFigureFiles(folder, errors, bank);
        ReadQuestionSets(folder, errors, bank);
        ReadBankFile(folder, errors, bank);
    } catch (const YAML::Exception& e) {
        // The lookups guard against every shape they know; this catches the rest.
        errors.push_back(ErrorLine({"?", e.mark.line + 1, {}}, e.what()));
    }
    if (!errors.empty()) {
        throw SourceErrors(std::move(errors));
    }
    return bank;
}

} // namespace corvane::tool
