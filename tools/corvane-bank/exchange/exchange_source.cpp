/*
 * Reads a source folder's question sets and figures, picks the file each set lives in, and writes
 * an imported set through a FileTransaction. Reading gathers mistakes from figures and sets into
 * one list before throwing a single SourceErrors. Writing appends the new questions' YAML to the
 * set's existing file. When that text would not parse back with the expected number of questions,
 * the whole set is written anew instead.
 */
#include "tools/corvane-bank/exchange/exchange_source.h"

#include "core/bank/code_page.h"
#include "core/bank/read_whole_file.h"
#include "tools/corvane-bank/common/tool_text.h"
#include "tools/corvane-bank/source/source_question_sets.h"
#include "tools/corvane-bank/source/source_writer.h"

#include <yaml-cpp/yaml.h>

namespace corvane::tool {

namespace fs = std::filesystem;

namespace {

// Whether a set file's text is a mapping whose list of questions has this many entries.
bool ReadsAsQuestions(const std::string& text, std::size_t count) {
    try {
        const YAML::Node root = YAML::Load(text);
        // Only shape and count are checked. The text must parse as a mapping whose questions list
        // has exactly count entries, and a parse error counts as not reading.
        return root.IsMap() && root["questions"].IsSequence() && root["questions"].size() == count;
    } catch (const YAML::Exception&) {
        return false;
    }
}

} // namespace

BankSource ReadSourceSets(const fs::path& folder) {
    BankSource bank;
    std::error_code error;
    if (!fs::exists(folder, error) || fs::is_empty(folder, error)) {
        return bank;
    }
    std::vector<std::string> errors;
    ReadFigureFiles(folder, errors, bank);
    // A source that has figures but no sets folder reads its figures only.
    if (fs::exists(folder / "sets", error)) {
        ReadQuestionSets(folder, errors, bank);
    }
    if (!errors.empty()) {
        throw SourceErrors(std::move(errors));
    }
    return bank;
}

fs::path SetFileOf(const fs::path& folder, const BankSource& bank, const std::string& name) {
    // A set the source already holds keeps its file, whatever that file is named.
    if (const auto held = bank.setFiles.find(name); held != bank.setFiles.end()) {
        return held->second;
    }
    const std::string stem = "sets/" + BankTextToUtf8(name);
    fs::path file = SourceFile(folder, stem + ".yaml");
    std::error_code error;
    // Counting starts at 2. If sets/AirLaw.yaml exists, AirLaw-2.yaml and then AirLaw-3.yaml are
    // tried until a free name is found.
    for (int n = 2; fs::exists(file, error); ++n) {
        file = SourceFile(folder, stem + "-" + std::to_string(n) + ".yaml");
    }
    return file;
}

void WriteImportedSet(const fs::path& folder, const fs::path& file, const SourceSet& set,
                      std::size_t firstNew, const std::vector<NamedFigure>& figures,
                      FileTransaction& transaction) {
    // The figures first: a set file never names a figure that is not there.
    for (const NamedFigure& figure : figures) {
        transaction.Write(
            SourceFile(folder, "figures/" + BankTextToUtf8(figure.name) + figure.figure.extension),
            figure.figure.bytes);
    }
    std::error_code error;
    // Appending is tried only when the set had questions before and its file exists. A wholly new
    // set is written whole.
    if (firstNew > 0 && fs::exists(file, error)) {
        std::string text = ReadWholeNativeFile(file, ShownPath(file));
        // added holds only the new questions, so the part of its text after "\nquestions:\n" is
        // just their list entries, which go under the existing list.
        const SourceSet added{
            set.name,
            {set.questions.begin() + static_cast<std::ptrdiff_t>(firstNew), set.questions.end()}};
        const std::string addedText = SetFileText(added);
        const std::string list = "\nquestions:\n";
        // The file gets a final newline when it lacks one, so the first new entry starts its own
        // line.
        if (!text.empty() && text.back() != '\n') {
            text += '\n';
        }
        text += addedText.substr(addedText.find(list) + list.size());
        // The appended entries join the list only when that list is the file's last value in block
        // form. Checking the count against all of set's questions catches any other shape and
        // falls through to a fresh file.
        if (ReadsAsQuestions(text, set.questions.size())) {
            transaction.Write(file, text);
            return;
        }
    }
    transaction.Write(file, SetFileText(set));
}

} // namespace corvane::tool
