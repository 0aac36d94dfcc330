#include "tools/corvane-bank/exchange/exchange_source.h"

#include "tools/corvane-bank/source/source_question_sets.h"

namespace corvane::tool {

namespace fs = std::filesystem;

BankSource ReadSourceSets(const fs::path& folder) {
    BankSource bank;
    std::error_code error;
    if (!fs::exists(folder, error) || fs::is_empty(folder, error)) {
        return bank;
    }
    std::vector<std::string> errors;
    ReadFigureFiles(folder, errors, bank);
    if (fs::exists(folder / "sets", error)) {
        ReadQuestionSets(folder, errors, bank);
    }
    if (!errors.empty()) {
        throw SourceErrors(std::move(errors));
    }
    return bank;
}

} // namespace corvane::tool
