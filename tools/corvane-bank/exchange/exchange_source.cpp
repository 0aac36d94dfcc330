#include "tools/corvane-bank/exchange/exchange_source.h"

#include "core/bank/code_page.h"
#include "tools/corvane-bank/source/source_question_sets.h"
#include "tools/corvane-bank/source/source_writer.h"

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

void WriteImportedSet(const fs::path& folder, const SourceSet& set,
                      const std::vector<NamedFigure>& figures) {
    // The figures first: a set file never names a figure that is not there.
    for (const NamedFigure& figure : figures) {
        WriteTextFile(
            SourceFile(folder, "figures/" + BankTextToUtf8(figure.name) + figure.figure.extension),
            figure.figure.bytes);
    }
    WriteSetFile(folder, set);
}

} // namespace corvane::tool
