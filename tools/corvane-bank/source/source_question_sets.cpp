#include "tools/corvane-bank/source/source_question_sets.h"

#include "core/bank/bank_rules.h"
#include "core/bank/code_page.h"
#include "tools/corvane-bank/common/tool_text.h"
#include "tools/corvane-bank/source/render_figure.h"
#include "tools/corvane-bank/source/source_reader.h"
#include "tools/corvane-bank/source/source_validation.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace corvane::tool {

namespace {

namespace fs = std::filesystem;

class QuestionSetReader : public SourceReader {
public:
    using SourceReader::SourceReader;

    // One file a name, whatever its type; two files of one name (in any case) are a mistake.
    void ReadFigures() {
        // Keyed by the lower-case name, holding the file that first claimed it, for the duplicate
        // message.
        std::map<std::string, fs::path> folded;
        for (const fs::path& file : FigureFiles()) {
            const std::string shown = "figures/" + ShownPath(file.filename());
            const Place place{shown, 0, {}};
            // field is true, so a stem holding a double quote is refused, as for any field text.
            const auto name = Convert(ShownPath(file.stem()), place, true);
            if (!name) {
                continue;
            }
            const std::string problem = NameProblem(*name);
            if (!problem.empty()) {
                Error(place, problem);
                continue;
            }
            // Files come in sorted order, so of "Map.png" and "map.svg" the one sorting first,
            // "Map.png", is kept and the other reported.
            const auto [first, fresh] = folded.emplace(AsciiLower(*name), file);
            if (!fresh) {
                Error(place, "figure " + BankTextToUtf8(*name) + " has another file, figures/" +
                                 ShownPath(first->second.filename()) + "; keep one");
                continue;
            }
            // The map key is the name as written, not folded; ReadFigureList looks names up by
            // this exact key.
            bank().figures.emplace(*name, file);
        }
    }

    // A missing sets folder is a single mistake and no set is read; within the folder, a load
    // failure or unusable set skips only that file.
    void ReadSets() {
        std::error_code error;
        if (!fs::is_directory(folder() / "sets", error)) {
            Error({"sets", 0, {}}, "the folder of question sets is missing");
            return;
        }
        std::set<std::string> folded;
        for (const fs::path& file : SortedFiles(folder() / "sets", ".yaml")) {
            const std::string shown = "sets/" + ShownPath(file.filename());
            const auto root = Load(file, shown);
            if (!root) {
                continue;
            }
            auto set = ReadSet(*root, Place{shown, 1, {}});
            if (!set) {
                continue;
            }
            // Set names must differ ignoring case; the later file in sorted order is reported and
            // not added.
            if (!folded.insert(AsciiLower(set->name)).second) {
                Error({shown, 1, "set " + set->name}, "another set has this name");
                continue;
            }
            // setFiles maps each accepted set's name to the file it came from.
            bank().setFiles.emplace(set->name, file);
            bank().sets.push_back(std::move(*set));
        }
        // Sorted by the name from each file's set key, in std::string byte order, not by file
        // name.
        std::sort(bank().sets.begin(), bank().sets.end(),
                  [](const SourceSet& a, const SourceSet& b) { return a.name < b.name; });
    }

private:
    // figures/ files of the figure types, in byte order of their names.
    std::vector<fs::path> FigureFiles() const {
        std::vector<fs::path> files;
        // An empty extension lists every file in figures/; the extension is lower-cased before the
        // lookup in kFigureExtensions.
        for (const fs::path& file : SortedFiles(folder() / "figures", "")) {
            const std::string type = AsciiLower(file.extension().string());
            if (std::ranges::find(kFigureExtensions, type) != kFigureExtensions.end()) {
                files.push_back(file);
            }
        }
        return files;
    }

    // Returns nothing when the root is not a mapping or the set name fails; a set whose questions
    // value is missing, empty or not a list is still returned after the error, with no questions.
    std::optional<SourceSet> ReadSet(const YAML::Node& root, const Place& place) {
        if (!ExpectMap(root, place, {"set", "questions"})) {
            return std::nullopt;
        }
        SourceSet set;
        const auto name = Name(root, place, "set");
        if (!name) {
            return std::nullopt;
        }
        set.name = *name;
        // Keeps the file and line of the root but names the set, so every question message begins
        // "set X, ".
        const Place setPlace{place.file, place.line, "set " + set.name};
        const YAML::Node questions = root["questions"];
        if (!IsList(questions)) {
            Error(setPlace.At(questions, "questions"), "expected a list of questions");
            return set;
        }
        std::set<int> numbers;
        // 1-based position in the list, used in messages until a question's number is known.
        int entry = 0;
        for (const YAML::Node& node : questions) {
            ++entry;
            auto question = ReadQuestion(node, setPlace, entry);
            if (!question) {
                continue;
            }
            // For duplicate bank numbers the first question stays; the later one is reported and
            // dropped.
            if (!numbers.insert(question->number).second) {
                Error(setPlace.At(node, "question " + std::to_string(question->number)),
                      "another question of the set has this number");
                continue;
            }
            set.questions.push_back(std::move(*question));
        }
        // The bank-file reader's FindQuestion binary-searches this order.
        std::sort(
            set.questions.begin(), set.questions.end(),
            [](const SourceQuestion& a, const SourceQuestion& b) { return a.number < b.number; });
        return set;
    }

    // A question whose number reads is kept even with other mistakes, so that links to it do
    // not report it a second time; nothing is written while there is any mistake.
    std::optional<SourceQuestion> ReadQuestion(const YAML::Node& node, const Place& setPlace,
                                               int entry) {
        // Until the number reads, the question is named by its position, such as "question entry
        // 4".
        const Place entryPlace = setPlace.At(node, "question entry " + std::to_string(entry));
        if (!node.IsDefined() || !node.IsMap()) {
            Error(entryPlace, "expected a mapping of keys to values");
            return std::nullopt;
        }
        SourceQuestion question;
        const auto number = Scalar(node, entryPlace, "number");
        if (!number) {
            return std::nullopt;
        }
        // Without a number in kFirstBankNo to kLastBankNo the question is dropped, since links and
        // disabled entries find questions only by that number.
        const auto bankNo = WholeInRange(*number, kFirstBankNo, kLastBankNo);
        if (!bankNo) {
            Error(entryPlace.At(node["number"], "number"),
                  NotWholeInRange(*number, kFirstBankNo, kLastBankNo));
            return std::nullopt;
        }
        question.number = *bankNo;
        // From here on the place is named by number, such as "question 12", at the line of the
        // question's node.
        const Place place = setPlace.At(node, "question " + std::to_string(question.number));
        // The result is not needed: node is already known to be a mapping, so this call only
        // reports unknown keys.
        ExpectMap(node, place,
                  {"number", "level", "points", "area", "question", "answers", "correct", "comment",
                   "figures", "answer_figures"});
        // The level is stored even when LevelProblem reports it.
        if (const auto level = CheckedScalar(node, place, "level", &LevelProblem)) {
            question.texts.level = *level;
        }
        if (const auto points = Scalar(node, place, "points")) {
            // Whole numbers only, stricter than the program: points the correction takes out.
            const auto value = WholeInRange(*points, kFewestPoints, kMostPoints);
            if (!value) {
                Error(place.At(node["points"], "points"),
                      NotWholeInRange(*points, kFewestPoints, kMostPoints));
            } else {
                // The stored text is the parsed value printed by std::to_string, not the text as
                // written.
                question.texts.points = std::to_string(*value);
            }
        }
        ReadTexts(node, place, question);
        ReadFigureList(node, place, "figures", question.refs.figures);
        ReadFigureList(node, place, "answer_figures", question.refs.answerFigures);
        return question;
    }

    // Fills the area, comment, question text, answers and correct letter; area, comment and
    // question are required and may not be empty, and only area and comment are fields barred from
    // double quotes.
    void ReadTexts(const YAML::Node& node, const Place& place, SourceQuestion& question) {
        auto nonEmpty = [&](std::optional<std::string> text, const std::string& key,
                            std::string& into) {
            if (text && text->empty()) {
                Error(place.At(node[key], key), "the text is empty");
            } else if (text) {
                into = *text;
            }
        };
        nonEmpty(Text(node, place, "area", true), "area", question.refs.area);
        nonEmpty(Text(node, place, "comment", true), "comment", question.refs.comments);
        nonEmpty(Text(node, place, "question", false), "question", question.texts.question);

        const YAML::Node answers = node["answers"];
        const Place answersPlace = place.At(answers, "answers");
        // The answer keys are the answer letters, in the order of the answer boxes.
        const std::vector<std::string> letters(kAnswerLetters.begin(), kAnswerLetters.end());
        // A defined answers value that is no mapping is reported by ExpectMap, and a missing one
        // here; either way the correct letter is not read.
        if (!answers.IsDefined() || !ExpectMap(answers, answersPlace, letters)) {
            if (!answers.IsDefined()) {
                Error(answersPlace, "missing");
            }
            return;
        }
        // texts[i] points at the answer field for letter i, so the correct letter can be checked
        // through the same index.
        const std::array<std::string*, kAnswerBoxCount> texts = {
            &question.texts.answerA, &question.texts.answerB, &question.texts.answerC,
            &question.texts.answerD};
        for (std::size_t i = 0; i < kAnswerBoxCount; ++i) {
            const bool required = i < kFewestAnswers; // d is empty for a three-answer question
            const std::string label = "answer " + letters[i];
            // Messages use the question's place with the label "answer " plus the letter; an
            // optional answer may be missing or empty and is then left empty.
            const auto text = Text(answers, place, letters[i], false, required, label);
            if (text && text->empty() && required) {
                Error(place.At(answers[letters[i]], label), "the text is empty");
            } else if (text) {
                *texts[i] = *text;
            }
        }
        if (const auto correct = Scalar(node, place, "correct")) {
            const Place correctPlace = place.At(node["correct"], "correct");
            const std::string problem = CorrectLetterProblem(*correct);
            if (!problem.empty()) {
                Error(correctPlace, problem);
            } else if (texts[static_cast<std::size_t>(AnswerBoxIndex(*correct))]->empty()) {
                Error(correctPlace, "names answer " + *correct + ", which is empty");
            } else {
                question.texts.correct = *correct;
            }
        }
    }

    // The list is optional; a non-list or one with more than kFigureIndexFields entries is refused
    // whole, while a bad item is reported and skipped. Each name must be an exact key of
    // bank().figures, so a name differing from its file's name only in case is not found.
    void ReadFigureList(const YAML::Node& node, const Place& place, const std::string& key,
                        std::vector<std::string>& names) {
        const YAML::Node list = node[key];
        if (!list.IsDefined() || list.IsNull()) {
            return;
        }
        const Place listPlace = place.At(list, key);
        if (!list.IsSequence()) {
            Error(listPlace, "expected a list of figure names");
            return;
        }
        if (list.size() > static_cast<std::size_t>(kFigureIndexFields)) {
            Error(listPlace, "at most eleven figures");
            return;
        }
        for (const YAML::Node& item : list) {
            // Item errors use the list's place, so they point at the list's line rather than the
            // item's.
            if (!item.IsScalar()) {
                Error(listPlace, "expected a figure name");
                continue;
            }
            const auto name = Convert(item.Scalar(), listPlace, true);
            if (!name) {
                continue;
            }
            if (!bank().figures.contains(*name)) {
                Error(listPlace, "figure " + item.Scalar() + " has no file figures/" +
                                     item.Scalar() + ".jpg, .jpeg, .png or .svg");
                continue;
            }
            names.push_back(*name);
        }
    }
};

} // namespace

// Each call builds its own reader over the same errors and bank.
void ReadFigureFiles(const fs::path& folder, std::vector<std::string>& errors, BankSource& bank) {
    QuestionSetReader(folder, errors, bank).ReadFigures();
}

// Figure names resolve only if ReadFigureFiles has already filled bank().figures.
void ReadQuestionSets(const fs::path& folder, std::vector<std::string>& errors, BankSource& bank) {
    QuestionSetReader(folder, errors, bank).ReadSets();
}

} // namespace corvane::tool
