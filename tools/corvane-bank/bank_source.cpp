#include "bank_source.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_rules.h"
#include "core/bank/code_page.h"
#include "core/bank/number_text.h"
#include "core/bank/read_whole_file.h"
#include "rule_wording.h"
#include "tool_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <yaml-cpp/yaml.h>

namespace corvane::tool {

// what() gives the first message, so a caller that only prints the exception still sees one real
// line; an empty list gives the text "no error" instead of an empty string. Every line stays in
// lines_.
SourceErrors::SourceErrors(std::vector<std::string> lines)
    : std::runtime_error(lines.empty() ? std::string("no error") : lines.front()),
      lines_(std::move(lines)) {}

namespace {

namespace fs = std::filesystem;

// A source is held to the program's limits (kCategoryCapacity areas and tests of an area,
// kMostComposedLinks links, kConsultedDisabled disabled entries): beyond them it would build a
// bank that silently loses some of it.

// Rules of the source alone, stricter than the program, which reads any number there: the
// percentages of the levels from 0 to kPercentTotal and adding up to it, a pass mark from 0 to
// kHighestPassMark, and one of the duration codes the test definitions document.
constexpr int kPercentTotal = 100;
constexpr int kHighestPassMark = 100;
constexpr int kFirstDurationCode = 1;
constexpr int kLastDurationCode = 6;

// Where a value sits, for messages: the file (relative to the source folder), the line, and
// what the value is ("set AirLaw, question 3, comment").
struct Place {
    std::string file;
    int line = 0;
    std::string what;

    // Copies the place and narrows it to a child: the line becomes the node's line, converted from
    // yaml-cpp's zero-based mark, and the description grows by one part. A node that is undefined
    // or has no position (mark line -1) keeps the parent's line. Example: what "set AirLaw" with
    // more "question 3" gives "set AirLaw, question 3".
    Place At(const YAML::Node& node, const std::string& more) const {
        Place place = *this;
        if (node.IsDefined() && node.Mark().line >= 0) {
            place.line = node.Mark().line + 1;
        }
        place.what = what.empty() ? more : what + ", " + more;
        return place;
    }
};

// The whole text must be one decimal integer within low to high: from_chars stops at the first
// character that is not a digit, so "3.5" or "12 " leave ptr short of end and are refused, as are
// a leading + or blank and values beyond int (ec is set). Example: with 1 to 6, "7" parses but
// fails the range, while "06" parses to 6 and passes.
std::optional<int> WholeInRange(const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// A list with at least one entry.
bool IsList(const YAML::Node& node) {
    // An empty list counts as no list, so callers report an empty sequence with the same message
    // as a missing one.
    return node.IsDefined() && node.IsSequence() && node.size() > 0;
}

// Names become folder and file names: keep them portable and inside their folder.
std::string NameProblem(const std::string& name) {
    // Returns the first problem found, or an empty string when the name is fit; callers test the
    // result for emptiness. Bytes from 0x80 up pass, so names in the bank's code page are
    // accepted.
    if (name.empty()) {
        return "a name cannot be empty";
    }
    if (name == "." || name == "..") {
        return "a name cannot be . or ..";
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return "a name cannot hold a control character";
        }
        // These characters separate paths or are refused in Windows file names, so a name holding
        // one could not become a single file inside its folder.
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
            return std::string("a name cannot hold the character ") + c;
        }
    }
    // Windows drops trailing blanks and dots from file names, so "Air." and "Air" would land on
    // the same file.
    if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') {
        return "a name cannot begin or end with a blank, nor end with a dot";
    }
    return {};
}

// The files of a folder with one extension, in byte order of their names, so that every build
// reads (and numbers its messages) the same way; none when there is no such folder.
std::vector<fs::path> SortedFiles(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing: is_directory
    // then gives false, or the iteration ends, and the list stays as far as it got.
    if (fs::is_directory(folder, error)) {
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    // Sorting after collecting makes the order independent of the order in which the directory
    // listing returns entries.
    std::sort(files.begin(), files.end());
    return files;
}

class SourceReader {
public:
    explicit SourceReader(fs::path folder) : folder_(std::move(folder)) {}

    // The three steps run in this order because ReadSet's figure lists check bank_.figures and
    // ReadBank's links and disabled entries check bank_.sets. A YAML exception ends the reading
    // early but keeps the messages collected so far; a null mark gives line -1 + 1 = 0, which
    // Error then leaves out.
    BankSource Read() {
        try {
            ReadFigures();
            ReadSets();
            ReadBank();
        } catch (const YAML::Exception& e) {
            // The lookups guard against every shape they know; this catches the rest.
            Error({"?", e.mark.line + 1, {}}, e.what());
        }
        // The messages move into the exception, so errors_ is empty afterwards; ReadBankSource
        // uses a fresh reader for each read.
        if (!errors_.empty()) {
            throw SourceErrors(std::move(errors_));
        }
        return std::move(bank_);
    }

private:
    // Builds one message as the file, then :line only when the line is known (above 0), then the
    // description and the message, e.g. "sets/air.yaml:12: set AirLaw, question 3: missing". The
    // description is converted from bank text to UTF-8 because the names inside it are stored
    // converted.
    void Error(const Place& place, const std::string& message) {
        std::string line = place.file;
        if (place.line > 0) {
            line += ":" + std::to_string(place.line);
        }
        line += ": ";
        if (!place.what.empty()) {
            line += BankTextToUtf8(place.what) + ": ";
        }
        errors_.push_back(line + message);
    }

    // A read error is recorded against the shown path with no line, a parse error with yaml-cpp's
    // line plus one; returning nothing lets the caller skip the file and go on with the next.
    std::optional<YAML::Node> Load(const fs::path& file, const std::string& shown) {
        try {
            return YAML::Load(ReadWholeNativeFile(file, shown));
        } catch (const BankError& e) {
            Error({shown, 0, {}}, e.what());
        } catch (const YAML::Exception& e) {
            Error({shown, e.mark.line + 1, {}}, e.msg);
        }
        return std::nullopt;
    }

    // False only when the node is not a mapping, which stops the caller reading it. Unknown keys
    // are reported one by one, compared exactly so case matters, yet true is still returned so the
    // known keys are still checked.
    bool ExpectMap(const YAML::Node& node, const Place& place,
                   const std::vector<std::string>& keys) {
        if (!node.IsDefined() || !node.IsMap()) {
            Error(place, "expected a mapping of keys to values");
            return false;
        }
        for (const auto& item : node) {
            const std::string key = item.first.Scalar();
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                Error(place.At(item.first, key), "unknown key");
            }
        }
        return true;
    }

    // A scalar value as written, UTF-8; nothing (and an error when required) when missing.
    std::optional<std::string> Scalar(const YAML::Node& parent, const Place& place,
                                      const std::string& key, bool required = true,
                                      const std::string& label = {}) {
        // operator[] on a const node does not add the key; an absent key gives an undefined node.
        const YAML::Node node = parent[key];
        // The label lets a message name an entry differently from its key, such as "answer a" for
        // the key a.
        const std::string& shownKey = label.empty() ? key : label;
        // A key written with no value, or as ~, reads as null and is treated like an absent key.
        if (!node.IsDefined() || node.IsNull()) {
            if (required) {
                Error(place.At(parent, shownKey), "missing");
            }
            return std::nullopt;
        }
        if (!node.IsScalar()) {
            Error(place.At(node, shownKey), "expected a single value");
            return std::nullopt;
        }
        return node.Scalar();
    }

    // A text as the bank stores it. Fields (everything but the question and answer texts,
    // which are whole files) cannot hold a double quote.
    std::optional<std::string> Text(const YAML::Node& parent, const Place& place,
                                    const std::string& key, bool field, bool required = true,
                                    const std::string& label = {}) {
        const auto value = Scalar(parent, place, key, required, label);
        if (!value) {
            return std::nullopt;
        }
        // Conversion errors are placed at the value's own node, so they carry the value's line
        // rather than the parent's.
        return Convert(*value, place.At(parent[key], label.empty() ? key : label), field);
    }

    std::optional<std::string> Convert(const std::string& utf8, const Place& place, bool field) {
        // Conversion problems come back as text, not as an exception, and are recorded here; the
        // double-quote check runs on the converted text, only after conversion succeeded.
        BankTextConversion converted = Utf8ToBankText(utf8);
        if (!converted.problem.empty()) {
            Error(place, converted.problem);
            return std::nullopt;
        }
        if (field && converted.text.find('"') != std::string::npos) {
            Error(place, "a field cannot hold a double quote");
            return std::nullopt;
        }
        return converted.text;
    }

    std::optional<std::string> Name(const YAML::Node& parent, const Place& place,
                                    const std::string& key) {
        // Names are fields, so they are converted and refused if they hold a double quote before
        // NameProblem checks the converted text.
        auto name = Text(parent, place, key, true);
        if (name) {
            const std::string problem = NameProblem(*name);
            if (!problem.empty()) {
                Error(place.At(parent[key], key), problem);
                return std::nullopt;
            }
        }
        return name;
    }

    void ReadFigures() {
        // A missing figures folder is no mistake: SortedFiles gives no files and the bank has no
        // figures.
        for (const fs::path& file : SortedFiles(folder_ / "figures", ".svg")) {
            const Place place{"figures/" + ShownPath(file.filename()), 0, {}};
            // The figure's name is its file name without .svg, converted to bank text as question
            // figure lists are, so ReadFigureList compares like with like.
            const auto name = Convert(ShownPath(file.stem()), place, true);
            if (!name) {
                continue;
            }
            const std::string problem = NameProblem(*name);
            if (!problem.empty()) {
                Error(place, problem);
                continue;
            }
            bank_.figures.emplace(*name, file);
        }
    }

    void ReadSets() {
        std::error_code error;
        // Unlike figures, a source without a sets folder is refused; Read still goes on to
        // bank.yaml so its mistakes are reported in the same run.
        if (!fs::is_directory(folder_ / "sets", error)) {
            Error({"sets", 0, {}}, "the folder of question sets is missing");
            return;
        }
        // Set names are compared in ASCII lower case, so AirLaw and airlaw clash; the set from the
        // file earlier in byte order is kept and the later one reported.
        std::set<std::string> folded;
        for (const fs::path& file : SortedFiles(folder_ / "sets", ".yaml")) {
            const std::string shown = "sets/" + ShownPath(file.filename());
            const auto root = Load(file, shown);
            if (!root) {
                continue;
            }
            auto set = ReadSet(*root, Place{shown, 1, {}});
            if (!set) {
                continue;
            }
            if (!folded.insert(AsciiLower(set->name)).second) {
                Error({shown, 1, "set " + set->name}, "another set has this name");
                continue;
            }
            bank_.sets.push_back(std::move(*set));
        }
        // Sets end up ordered by name, whatever the names of the files that hold them.
        std::sort(bank_.sets.begin(), bank_.sets.end(),
                  [](const SourceSet& a, const SourceSet& b) { return a.name < b.name; });
    }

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
        const Place setPlace{place.file, place.line, "set " + set.name};
        const YAML::Node questions = root["questions"];
        // With its question list missing or empty the set is still returned, empty, after the
        // error is recorded, so links that name it do not also report that no set has that name.
        if (!IsList(questions)) {
            Error(setPlace.At(questions, "questions"), "expected a list of questions");
            return set;
        }
        std::set<int> numbers;
        int entry = 0;
        for (const YAML::Node& node : questions) {
            ++entry;
            auto question = ReadQuestion(node, setPlace, entry);
            if (!question) {
                continue;
            }
            // Of two questions with one number, the one earlier in the file is kept.
            if (!numbers.insert(question->number).second) {
                Error(setPlace.At(node, "question " + std::to_string(question->number)),
                      "another question of the set has this number");
                continue;
            }
            set.questions.push_back(std::move(*question));
        }
        // Sorting by number is what FindQuestion's binary search relies on, and it puts a
        // whole-set link's questions in number order.
        std::sort(
            set.questions.begin(), set.questions.end(),
            [](const SourceQuestion& a, const SourceQuestion& b) { return a.number < b.number; });
        return set;
    }

    // A question whose number reads is kept even with other mistakes, so that links to it do
    // not report it a second time; nothing is written while there is any mistake.
    std::optional<SourceQuestion> ReadQuestion(const YAML::Node& node, const Place& setPlace,
                                               int entry) {
        // Until its number is read the question is named by its 1-based position in the list, e.g.
        // "question entry 4"; afterwards by its number.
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
        // A text such as "3a" fails WholeInRange, since parsing stops before its end, and the
        // whole entry is dropped: without a number it could be neither checked for duplicates nor
        // linked.
        const auto bankNo = WholeInRange(*number, kFirstBankNo, kLastBankNo);
        if (!bankNo) {
            Error(entryPlace.At(node["number"], "number"), "\"" + *number +
                                                               "\" is not a whole number from " +
                                                               Range(kFirstBankNo, kLastBankNo));
            return std::nullopt;
        }
        question.number = *bankNo;
        const Place place = setPlace.At(node, "question " + std::to_string(question.number));
        // Checked a second time only to report unknown keys under the question's number; the
        // mapping shape was already confirmed above.
        ExpectMap(node, place,
                  {"number", "level", "points", "area", "question", "answers", "correct", "comment",
                   "figures", "answer_figures"});
        if (const auto level = Scalar(node, place, "level")) {
            if (!LevelNamed(*level)) {
                Error(place.At(node["level"], "level"),
                      "\"" + *level + "\" is not exactly " + LevelChoices());
            }
            // The level is stored as written even when refused; the recorded error already keeps
            // anything from being built.
            question.texts.level = *level;
        }
        if (const auto points = Scalar(node, place, "points")) {
            // Whole numbers only, stricter than the program: points the correction takes out.
            const auto value = WholeInRange(*points, kFewestPoints, kMostPoints);
            if (!value) {
                Error(place.At(node["points"], "points"), "\"" + *points +
                                                              "\" is not a whole number from " +
                                                              Range(kFewestPoints, kMostPoints));
            } else {
                // Storing the parsed value rather than the text drops leading zeros: "05" is
                // stored as "5" when 5 is in range.
                question.texts.points = std::to_string(*value);
            }
        }
        ReadTexts(node, place, question);
        ReadFigureList(node, place, "figures", question.refs.figures);
        ReadFigureList(node, place, "answer_figures", question.refs.answerFigures);
        return question;
    }

    void ReadTexts(const YAML::Node& node, const Place& place, SourceQuestion& question) {
        // An empty text is recorded as a mistake and a non-empty one stored; a missing value does
        // nothing here, since Text has already reported it.
        auto nonEmpty = [&](std::optional<std::string> text, const std::string& key,
                            std::string& into) {
            if (text && text->empty()) {
                Error(place.At(node[key], key), "the text is empty");
            } else if (text) {
                into = *text;
            }
        };
        // Area and comment are fields and may not hold a double quote; the question text is not a
        // field and may.
        nonEmpty(Text(node, place, "area", true), "area", question.refs.area);
        nonEmpty(Text(node, place, "comment", true), "comment", question.refs.comments);
        nonEmpty(Text(node, place, "question", false), "question", question.texts.question);

        const YAML::Node answers = node["answers"];
        const Place answersPlace = place.At(answers, "answers");
        const std::vector<std::string> letters(kAnswerLetters.begin(), kAnswerLetters.end());
        // When answers is absent ExpectMap is skipped and only "missing" is reported; when it is
        // present but not a mapping ExpectMap reports that. Either way the correct letter is not
        // read, as there are no answers to check it against.
        if (!answers.IsDefined() || !ExpectMap(answers, answersPlace, letters)) {
            if (!answers.IsDefined()) {
                Error(answersPlace, "missing");
            }
            return;
        }
        // Pointers to the answer slots in letter order let the loop fill them by index and let the
        // correct letter be checked against the slot it names.
        const std::array<std::string*, kAnswerBoxCount> texts = {
            &question.texts.answerA, &question.texts.answerB, &question.texts.answerC,
            &question.texts.answerD};
        for (std::size_t i = 0; i < kAnswerBoxCount; ++i) {
            const bool required = i < kFewestAnswers; // d is empty for a three-answer question
            const std::string label = "answer " + letters[i];
            // Messages use the label "answer a" rather than the bare key.
            const auto text = Text(answers, place, letters[i], false, required, label);
            // An optional answer may be absent or empty; a required one that is empty is a mistake
            // and its slot stays empty.
            if (text && text->empty() && required) {
                Error(place.At(answers[letters[i]], label), "the text is empty");
            } else if (text) {
                *texts[i] = *text;
            }
        }
        if (const auto correct = Scalar(node, place, "correct")) {
            const Place correctPlace = place.At(node["correct"], "correct");
            // AnswerBoxIndex gives a negative value for a text that is no answer letter, otherwise
            // the index of the slot; that slot must hold text, so a three-answer question cannot
            // name d.
            const int box = AnswerBoxIndex(*correct);
            if (box < 0) {
                Error(correctPlace,
                      "\"" + *correct + "\" is not one of the letters " + AnswerLetterChoices());
            } else if (texts[static_cast<std::size_t>(box)]->empty()) {
                Error(correctPlace, "names answer " + *correct + ", which is empty");
            } else {
                question.texts.correct = *correct;
            }
        }
    }

    void ReadFigureList(const YAML::Node& node, const Place& place, const std::string& key,
                        std::vector<std::string>& names) {
        const YAML::Node list = node[key];
        // A missing or null list means the question has no figures of that kind.
        if (!list.IsDefined() || list.IsNull()) {
            return;
        }
        const Place listPlace = place.At(list, key);
        if (!list.IsSequence()) {
            Error(listPlace, "expected a list of figure names");
            return;
        }
        // The count is checked before any name, so an over-long list gives one message and no
        // names.
        if (list.size() > static_cast<std::size_t>(kFigureIndexFields)) {
            Error(listPlace, "at most eleven figures");
            return;
        }
        for (const YAML::Node& item : list) {
            if (!item.IsScalar()) {
                Error(listPlace, "expected a figure name");
                continue;
            }
            const auto name = Convert(item.Scalar(), listPlace, true);
            if (!name) {
                continue;
            }
            // Only figures read from figures/ earlier in Read can be named; the lookup uses the
            // converted name, while the message quotes the name as written.
            if (!bank_.figures.contains(*name)) {
                Error(listPlace,
                      "figure " + item.Scalar() + " has no file figures/" + item.Scalar() + ".svg");
                continue;
            }
            names.push_back(*name);
        }
    }

    void ReadBank() {
        const std::string shown = "bank.yaml";
        // bank.yaml sits directly in the source folder, so its shown name also serves as the path
        // relative to it.
        const auto root = Load(folder_ / shown, shown);
        if (!root) {
            return;
        }
        const Place place{shown, 1, {}};
        if (!ExpectMap(*root, place, {"areas", "disabled"})) {
            return;
        }
        const YAML::Node areas = (*root)["areas"];
        if (!IsList(areas)) {
            Error(place.At(areas, "areas"), "expected a list of areas");
        } else if (areas.size() > kCategoryCapacity) {
            Error(place.At(areas, "areas"),
                  "the program lists at most " + std::to_string(kCategoryCapacity) + " areas");
        } else {
            std::set<std::string> folded;
            for (const YAML::Node& node : areas) {
                auto area = ReadArea(node, place);
                // Areas that failed to read are left out, their errors already recorded; of two
                // names equal in ASCII lower case, the first area is kept.
                if (area && !folded.insert(AsciiLower(area->name)).second) {
                    Error(place.At(node, "area " + area->name), "another area has this name");
                } else if (area) {
                    bank_.areas.push_back(std::move(*area));
                }
            }
        }
        // Disabled entries are read even when the areas failed, so their mistakes are reported in
        // the same run.
        ReadDisabled((*root)["disabled"], place);
    }

    std::optional<SourceArea> ReadArea(const YAML::Node& node, const Place& parent) {
        // Until its name is read the area is placed only as "area"; afterwards as "area" followed
        // by its name.
        const Place entry = parent.At(node, "area");
        if (!ExpectMap(node, entry, {"name", "tests"})) {
            return std::nullopt;
        }
        SourceArea area;
        const auto name = Name(node, entry, "name");
        if (!name) {
            return std::nullopt;
        }
        area.name = *name;
        const Place place = parent.At(node, "area " + area.name);
        const YAML::Node tests = node["tests"];
        if (!IsList(tests)) {
            Error(place.At(tests, "tests"), "expected a list of tests");
            return std::nullopt;
        }
        if (tests.size() > kCategoryCapacity) {
            Error(place.At(tests, "tests"), "the program lists at most " +
                                                std::to_string(kCategoryCapacity) +
                                                " tests of an area");
            return std::nullopt;
        }
        // Test names need to be unique only within their area.
        std::set<std::string> folded;
        for (const YAML::Node& testNode : tests) {
            auto test = ReadTest(testNode, place);
            if (test && !folded.insert(AsciiLower(test->name)).second) {
                Error(place.At(testNode, "test " + test->name),
                      "another test of the area has this name");
            } else if (test) {
                area.tests.push_back(std::move(*test));
            }
        }
        return area;
    }

    std::optional<SourceTest> ReadTest(const YAML::Node& node, const Place& parent) {
        const Place entry = parent.At(node, "test");
        if (!ExpectMap(node, entry,
                       {"name", "label", "percent", "duration", "pass_mark", "links"})) {
            return std::nullopt;
        }
        SourceTest test;
        const auto name = Name(node, entry, "name");
        if (!name) {
            return std::nullopt;
        }
        test.name = *name;
        const Place place = parent.At(node, "test " + test.name);
        // Any message recorded from here on, for the label, percentages, duration, pass mark or
        // links, drops the whole test, unlike a question, which is kept with its mistakes.
        const std::size_t errorsBefore = errors_.size();
        if (const auto label = Text(node, place, "label", true)) {
            test.definition.label = *label;
        }
        ReadPercentages(node, place, test.definition);
        if (const auto duration = Scalar(node, place, "duration")) {
            // The length check refuses forms WholeInRange accepts, so the code must be one digit
            // from 1 to 6: "4" passes, "04" and "7" do not.
            if (duration->size() != 1 ||
                !WholeInRange(*duration, kFirstDurationCode, kLastDurationCode)) {
                Error(place.At(node["duration"], "duration"),
                      "\"" + *duration + "\" is not one of the codes " +
                          Range(kFirstDurationCode, kLastDurationCode));
            }
            // The code is stored as its text; a refused code still drops the test through the
            // error count below.
            test.definition.durationCode = *duration;
        }
        if (const auto passMark = Scalar(node, place, "pass_mark")) {
            const auto value = WholeInRange(*passMark, 0, kHighestPassMark);
            if (!value) {
                Error(place.At(node["pass_mark"], "pass_mark"),
                      "\"" + *passMark + "\" is not a whole number from " +
                          Range(0, kHighestPassMark));
            } else {
                test.definition.passMark = *value;
            }
        }
        // Links are read last; their messages count towards the error count like the others.
        ReadLinks(node["links"], place, test.links);
        if (errors_.size() != errorsBefore) {
            return std::nullopt;
        }
        return test;
    }

    // Each level's percentage is stored as written while its value joins a running sum; the sum is
    // checked only when every level gave a readable number, so a missing or malformed one is not
    // reported a second time as a wrong total.
    void ReadPercentages(const YAML::Node& node, const Place& place, TestDefinition& definition) {
        const YAML::Node percent = node["percent"];
        const Place percentPlace = place.At(percent, "percent");
        if (!percent.IsDefined()) {
            Error(percentPlace, "missing");
            return;
        }
        // The keys are the levels' names in lower case.
        std::vector<std::string> keys;
        for (const Level level : kLevels) {
            keys.push_back(LowerCaseLevelName(level));
        }
        if (!ExpectMap(percent, percentPlace, keys)) {
            return;
        }
        double sum = 0;
        bool complete = true;
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            const auto text = Scalar(percent, percentPlace, keys[i]);
            // A missing key yields no text, already reported by Scalar, and so no value.
            const auto value = text ? WholeNumber(*text) : std::nullopt;
            if (text && (!value || *value < 0 || *value > kPercentTotal)) {
                Error(percentPlace.At(percent[keys[i]], keys[i]),
                      "\"" + *text + "\" is not a number from " + Range(0, kPercentTotal));
            }
            if (!value) {
                complete = false;
                continue;
            }
            OfLevel(kLevels[i], definition.highPercent, definition.mediumPercent,
                    definition.lowPercent) = *text;
            sum += *value;
        }
        // The tolerance allows for rounding in a double sum. Example: 50, 30 and 20 add up to 100
        // and pass; 50, 30 and 25 add up to 105 and are reported.
        if (complete && std::abs(sum - kPercentTotal) > 1e-9) {
            Error(percentPlace, "the three percentages add up to " + DecimalText(sum) + ", not " +
                                    std::to_string(kPercentTotal));
        }
    }

    // Links expand into one QuestionLink per question: a link without numbers takes every question
    // of its set in number order, a link with numbers takes each listed one the set holds.
    void ReadLinks(const YAML::Node& links, const Place& testPlace,
                   std::vector<QuestionLink>& out) {
        // Every test needs at least one link; a missing or empty list is a mistake.
        if (!IsList(links)) {
            Error(testPlace.At(links, "links"), "expected a list of links");
            return;
        }
        int index = 0;
        for (const YAML::Node& link : links) {
            const Place entry = testPlace.At(link, "link " + std::to_string(++index));
            if (!ExpectMap(link, entry, {"set", "numbers"})) {
                continue;
            }
            const auto setName = Text(link, entry, "set", true);
            if (!setName) {
                continue;
            }
            // Set names match exactly here, in bank text, although duplicate sets were refused
            // case-insensitively.
            const SourceSet* set = FindSet(*setName);
            if (!set) {
                // The name is converted back to UTF-8 because messages are UTF-8 and the name was
                // converted to bank text.
                Error(entry.At(link["set"], "set"),
                      "no question set is named " + BankTextToUtf8(*setName));
                continue;
            }
            const YAML::Node numbers = link["numbers"];
            if (!numbers.IsDefined() || numbers.IsNull()) {
                for (const SourceQuestion& question : set->questions) {
                    out.push_back({set->name, question.number});
                }
                continue;
            }
            if (!numbers.IsSequence()) {
                Error(entry.At(numbers, "numbers"), "expected a list of bank numbers");
                continue;
            }
            for (const YAML::Node& number : numbers) {
                // A non-scalar entry is shown as ?, which WholeInRange refuses, so it is reported
                // like a number the set lacks.
                const std::string text = number.IsScalar() ? number.Scalar() : "?";
                const auto bankNo = WholeInRange(text, kFirstBankNo, kLastBankNo);
                if (!bankNo || !FindQuestion(*set, *bankNo)) {
                    Error(entry.At(number, "numbers"),
                          "set " + BankTextToUtf8(set->name) + " has no question " + text);
                    continue;
                }
                out.push_back({set->name, *bankNo});
            }
        }
        // The limit applies to the expanded count, checked once after every link: a whole-set link
        // to a set of 40 questions adds 40.
        if (out.size() > kMostComposedLinks) {
            Error(testPlace.At(links, "links"),
                  "the program composes from at most " + std::to_string(kMostComposedLinks) +
                      " links, this test has " + std::to_string(out.size()));
        }
    }

    // The disabled list is optional; a missing or null key disables nothing.
    void ReadDisabled(const YAML::Node& list, const Place& parent) {
        if (!list.IsDefined() || list.IsNull()) {
            return;
        }
        const Place place = parent.At(list, "disabled");
        if (!list.IsSequence()) {
            Error(place, "expected a list of questions");
            return;
        }
        // A list over the limit is refused whole, before any entry is checked.
        if (list.size() > kConsultedDisabled) {
            Error(place, "the program honours at most " + std::to_string(kConsultedDisabled) +
                             " disabled questions");
            return;
        }
        for (const YAML::Node& node : list) {
            const Place entry = place.At(node, "entry");
            if (!ExpectMap(node, entry, {"set", "number"})) {
                continue;
            }
            const auto setName = Text(node, entry, "set", true);
            const auto number = Scalar(node, entry, "number");
            // A missing set or number has already been reported by Text or Scalar.
            if (!setName || !number) {
                continue;
            }
            const SourceSet* set = FindSet(*setName);
            const auto bankNo = WholeInRange(*number, kFirstBankNo, kLastBankNo);
            // An unknown set, a number that does not read and a number the set lacks all give the
            // same message.
            if (!set || !bankNo || !FindQuestion(*set, *bankNo)) {
                Error(entry, "there is no question " + *number + " in a set named " +
                                 BankTextToUtf8(*setName));
                continue;
            }
            // The entry keeps the bank number first, then the set's name as the set stores it.
            bank_.disabled.push_back({*bankNo, set->name});
        }
    }

    // A linear search over the sets read so far, so it finds something only after ReadSets; the
    // pointer into bank_.sets stays usable because sets are added only in ReadSets.
    const SourceSet* FindSet(const std::string& name) const {
        for (const SourceSet& set : bank_.sets) {
            if (set.name == name) {
                return &set;
            }
        }
        return nullptr;
    }

    // binary_search projects each question onto its number and needs set.questions sorted by
    // number, which ReadSet does.
    static bool FindQuestion(const SourceSet& set, int number) {
        return std::ranges::binary_search(set.questions, number, {}, &SourceQuestion::number);
    }

    fs::path folder_;
    // Filled step by step during Read and consulted by the later steps while it grows.
    BankSource bank_;
    // Each check appends here instead of throwing, so one run reports every mistake it finds.
    std::vector<std::string> errors_;
};

} // namespace

// A new reader for each call, as a reader keeps its messages and bank; throws SourceErrors when
// the source has any mistake.
BankSource ReadBankSource(const std::filesystem::path& folder) {
    return SourceReader(folder).Read();
}

} // namespace corvane::tool
