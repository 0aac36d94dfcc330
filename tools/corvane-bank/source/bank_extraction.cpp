/*
 * Rebuilds a bank's readable source from the files on disk, reading them through the program's own
 * readers and dropping, with a note, whatever the source cannot hold. ExtractBank runs one
 * Extraction, whose Run reads the area list and each area's tests, then the disabled list, then
 * every question a link or a set folder names, then the figures. Three sets carry state between
 * these steps: wanted_ gathers question keys from links and folders, kept_ holds the questions
 * that passed, and figureKept_ caches each figure's outcome. Questions must be read before links,
 * areas and disabled entries are pruned, because all three are filtered against kept_.
 */
#include "tools/corvane-bank/source/bank_extraction.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "core/bank/code_page.h"
#include "core/bank/descramble_text.h"
#include "core/bank/field_reader.h"
#include "core/bank/number_text.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_index.h"
#include "core/figures/figure_masking.h"
#include "core/selection/category_list.h"
#include "core/selection/question_pools.h"
#include "core/selection/selection_tables.h"
#include "core/selection/test_definition.h"
#include "tools/corvane-bank/common/tool_text.h"
#include "tools/corvane-bank/source/render_figure.h"
#include "tools/corvane-bank/source/source_validation.h"

#include <algorithm>
#include <memory>
#include <set>

namespace corvane::tool {

namespace {

namespace fs = std::filesystem;
namespace paths = bank_paths;
using paths::QuestionFile;
using QuestionKey = std::pair<std::string, int>; // set name, bank number

// What keeps a name read from the bank out of the source: the program's rule first (a name
// that is not plain names no file there), then the source's stricter one.
std::string BankNameProblem(const std::string& name) {
    // Only a plain name is passed on to NameProblem; any other name gets a fixed reason, so an
    // empty result means the name passed both rules.
    return IsPlainName(name) ? NameProblem(name)
                             : "not one plain name, so the program reads no file by it";
}

// Numbers of the questions whose Question file lies in a set's Ques folder, by file name
// ("Question0.txt" is bank number 1).
std::vector<int> QuestionFilesOfSet(const fs::path& ques) {
    std::vector<int> numbers;
    std::error_code error;
    // With the error_code overload, a missing or unreadable folder gives the end iterator, so such
    // a set yields no numbers instead of throwing.
    for (const auto& entry : fs::directory_iterator(ques, error)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view kPrefix = "Question";
        constexpr std::string_view kSuffix = ".txt";
        if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
            continue;
        }
        // The digits between prefix and suffix; for "Question12.txt" this is "12".
        const std::string digits =
            name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
        // A file number runs from 0 to kLastBankNo - 1, and the round trip through DecimalText
        // refuses other spellings: "Question07.txt" parses to 7, but "7" differs from "07", so the
        // file is skipped.
        const auto fileNumber = WholeInRange(digits, 0, kLastBankNo - 1);
        if (fileNumber && DecimalText(*fileNumber) == digits) {
            // File numbers count from 0 and bank numbers from 1, so Question12.txt is question 13.
            numbers.push_back(*fileNumber + 1);
        }
    }
    // Sorted because directory order is not fixed.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Holds a reference to the root, so the DataRoot must outlive the object; ExtractBank creates and
// runs it in one expression.
class Extraction {
public:
    explicit Extraction(const DataRoot& root) : root_(root) {}

    ExtractedBank Run() {
        // ReadCategoryFile is not guarded here: if the primary list fails to read, its BankError
        // leaves Run and no bank is extracted.
        std::array<std::string, kCategoryCapacity> areas{};
        ReadCategoryFile(areas, root_, paths::PrimaryList());
        const std::vector<std::string> areaNames = Listed(areas, paths::PrimaryList(), "area");
        // Tests are held per area by index, matching areaNames, until it is known which questions
        // the source keeps.
        std::vector<std::vector<SourceTest>> testsOf(areaNames.size());
        for (std::size_t a = 0; a < areaNames.size(); ++a) {
            // Reading each test also records its links in wanted_, which ReadQuestions later
            // walks.
            testsOf[a] = ReadTests(areaNames[a]);
        }
        // LoadDisabledList runs outside any try, so an error it throws is not caught here either.
        ReadDisabled();
        // Adds questions that exist as files even when no accepted test links them.
        FindUnlinkedQuestions();
        // Must come after both steps above, because it reads exactly the keys in wanted_; it fills
        // kept_ and, through the figure indexes, figureKept_.
        ReadQuestions();
        // Runs after ReadQuestions, so figures already read for an index keep their notes at that
        // index; only the remaining files are read from FigFiles.
        FindUnnamedFigures();

        // Links, tests and areas to questions that the source cannot hold go with them.
        for (std::size_t a = 0; a < areaNames.size(); ++a) {
            SourceArea area{areaNames[a], {}};
            for (SourceTest& test : testsOf[a]) {
                // A test whose links all point at left-out questions is dropped, and an area with
                // no test left is dropped in turn.
                if (KeepLinks(area.name, test)) {
                    area.tests.push_back(std::move(test));
                }
            }
            if (area.tests.empty()) {
                Note(paths::CategoryFile(area.name), "no test of the area is left; area left out");
            } else {
                result_.source.areas.push_back(std::move(area));
            }
        }
        // A disabled entry survives only when its question was kept; for example, set A question 5
        // stays only if ReadQuestion accepted it.
        std::erase_if(result_.source.disabled, [&](const DisabledQuestion& question) {
            if (kept_.contains({question.setName, question.bankNo})) {
                return false;
            }
            Note(paths::DisabledList(), "question " + std::to_string(question.bankNo) + " of " +
                                            BankTextToUtf8(question.setName) +
                                            " is not in the source; entry left out");
            return true;
        });
        return std::move(result_);
    }

private:
    // Notes are kept in the order the findings happen, with the path shown through ShownBankPath.
    void Note(const std::string& windowsPath, const std::string& what) {
        result_.notes.push_back(ShownBankPath(windowsPath) + ": " + what);
    }

    // The entries a category list shows, each a plain name given once (in any case).
    std::vector<std::string> Listed(const std::array<std::string, kCategoryCapacity>& list,
                                    const std::string& path, const std::string& kind) {
        std::vector<std::string> names;
        std::set<std::string> folded;
        // shown is a leading prefix of list, since its size is used below as the offset where the
        // unshown fields begin.
        const std::vector<std::string> shown = ShownEntries(list);
        for (const std::string& name : shown) {
            const std::string problem = BankNameProblem(name);
            if (!problem.empty()) {
                Note(path, kind + " " + Named(name) + ": " + problem + "; left out");
            } else if (!folded.insert(AsciiLower(name)).second) {
                // Duplicates are compared in lower-cased ASCII, so "Navigation" followed by
                // "NAVIGATION" keeps only the first.
                Note(path, kind + " " + Named(name) + " is listed twice; left out the second time");
            } else {
                names.push_back(name);
            }
        }
        // Counts non-empty fields past the shown prefix; with 3 entries shown and fields 5 and 7
        // holding text, hidden is 2.
        const auto hidden = std::count_if(list.begin() + static_cast<std::ptrdiff_t>(shown.size()),
                                          list.end(), [](const auto& e) { return !e.empty(); });
        if (hidden > 0) {
            Note(path, std::to_string(hidden) + " entries after an empty field, which the "
                                                "program does not list; left out");
        }
        return names;
    }

    // A name read from the bank, for a note.
    static std::string Named(const std::string& text) { return "\"" + BankTextToUtf8(text) + "\""; }

    std::vector<SourceTest> ReadTests(const std::string& area) {
        std::vector<SourceTest> tests;
        const std::string file = paths::CategoryFile(area);
        // The category array is built on the heap rather than on the stack.
        auto list = std::make_unique<std::array<std::string, kCategoryCapacity>>();
        try {
            // A failure here loses only this area, unlike a failure of the primary list in Run.
            ReadCategoryFile(*list, root_, file);
        } catch (const BankError& e) {
            Note(file, Reason(e) + "; area left out");
            return tests;
        }
        // Each accepted name is read on its own, so a failing test is noted and skipped without
        // stopping its area.
        for (const std::string& name : Listed(*list, file, "test")) {
            if (auto test = ReadTest(area, name)) {
                tests.push_back(std::move(*test));
            }
        }
        return tests;
    }

    std::optional<SourceTest> ReadTest(const std::string& area, const std::string& name) {
        const std::string dataFile = paths::TestDataFile(area, name);
        TestParameters parameters;
        auto composer = std::make_unique<ComposerTables>();
        try {
            ReadTestDefinition(parameters, root_, area, name);
            BuildPools(*composer, root_, area, name);
        } catch (const BankError& e) {
            // Uses the file the error names when it has one, otherwise the test's data file.
            Note(e.path().empty() ? dataFile : e.path(),
                 Reason(e) + "; test " + BankTextToUtf8(name) + " left out");
            return std::nullopt;
        }
        // Copies the read parameters into the source form before checking them.
        SourceTest test{name,
                        {parameters.TestLabel, parameters.HighPercent, parameters.MediumPercent,
                         parameters.LowPercent, parameters.DurationCode, parameters.PassMark},
                        {}};
        std::vector<std::string> problems;
        const TestDefinition& definition = test.definition;
        // Each check adds a problem instead of returning, so one test can be noted for several
        // problems at once.
        if (definition.label.find('"') != std::string::npos) {
            problems.push_back("the label holds a double quote");
        }
        double sum = 0;
        for (const std::string* percent :
             {&definition.highPercent, &definition.mediumPercent, &definition.lowPercent}) {
            if (std::string problem = PercentageProblem(*percent); !problem.empty()) {
                problems.push_back("percentage " + problem);
            }
            // A percentage that does not parse counts as 0 in the sum.
            sum += WholeNumber(*percent).value_or(0);
        }
        // The total is judged only when all three percentages passed on their own, so a bad one
        // cannot also produce a misleading total; for example, 60, 30 and 10 give 100, which
        // PercentTotalProblem then judges.
        if (problems.empty()) {
            if (std::string problem = PercentTotalProblem(sum); !problem.empty()) {
                problems.push_back(problem);
            }
        }
        if (std::string problem = DurationProblem(definition.durationCode); !problem.empty()) {
            problems.push_back("duration code " + problem);
        }
        // The pass mark must lie from 0 to kHighestPassMark, both included.
        if (definition.passMark < 0 || definition.passMark > kHighestPassMark) {
            problems.push_back("pass mark " + std::to_string(definition.passMark) +
                               " is not from 0 to " + std::to_string(kHighestPassMark));
        }
        for (const std::string& problem : problems) {
            Note(dataFile, problem + "; test " + BankTextToUtf8(name) + " left out");
        }
        if (!problems.empty()) {
            return std::nullopt;
        }
        // Links run until the first empty set name or kLinkCapacity; only tests that passed every
        // check reach this point, so the links of a refused test add nothing to wanted_.
        for (std::size_t i = 0; i < kLinkCapacity && !composer->LinkSetName[i].empty(); ++i) {
            test.links.push_back({composer->LinkSetName[i], composer->LinkBankNo[i]});
            wanted_.insert({composer->LinkSetName[i], composer->LinkBankNo[i]});
        }
        return test;
    }

    // Drops the links to questions the source does not hold; false when none is left.
    bool KeepLinks(const std::string& area, SourceTest& test) {
        const std::string file = paths::QuestionLinkFile(area, test.name);
        std::size_t dropped = 0;
        // Removes the links whose question ReadQuestions did not keep and counts them, giving one
        // note per test.
        std::erase_if(test.links, [&](const QuestionLink& link) {
            const bool gone = !kept_.contains({link.setName, link.bankNo});
            dropped += gone ? 1 : 0;
            return gone;
        });
        if (dropped > 0) {
            Note(file, Count(dropped, "link to a question", "links to questions") + " that " +
                           (dropped == 1 ? "is" : "are") + " not in the source; left out");
        }
        if (test.links.empty()) {
            Note(file, "no link is left; test " + BankTextToUtf8(test.name) + " left out");
            return false;
        }
        return true;
    }

    void ReadDisabled() {
        auto composer = std::make_unique<ComposerTables>();
        // The list ends at the first kDisabledListEnd or at kDisabledCapacity, whichever comes
        // first.
        LoadDisabledList(*composer, root_);
        for (std::size_t i = 0;
             i < kDisabledCapacity && composer->DisabledBankNo[i] != kDisabledListEnd; ++i) {
            // Entries from index kConsultedDisabled on are not consulted by the program, so one
            // note covers all of them and the loop stops.
            if (i >= kConsultedDisabled) {
                Note(paths::DisabledList(), "entries after the " +
                                                std::to_string(kConsultedDisabled) +
                                                "th, which the program does not consult; left out");
                break;
            }
            result_.source.disabled.push_back(
                {composer->DisabledBankNo[i], composer->DisabledSetName[i]});
        }
    }

    // Questions in a set's folder that no link reaches are kept too: the source holds them.
    void FindUnlinkedQuestions() {
        std::error_code error;
        // Each subfolder name under this folder is taken as a set name as it stands, whether plain
        // or not.
        const fs::path folder = root_.Native(std::string(paths::kRoot) + "QuestionSet");
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            // Plain files directly in the folder are not sets.
            if (!entry.is_directory(error)) {
                continue;
            }
            const std::string set = entry.path().filename().string();
            for (const int number : QuestionFilesOfSet(entry.path() / "Ques")) {
                // Because wanted_ is a std::set, a key already added from a link is not added
                // twice.
                wanted_.insert({set, number});
            }
        }
    }

    // Walks wanted_ in key order, set name then number, so each set's questions arrive by rising
    // bank number.
    void ReadQuestions() {
        std::set<std::string> foldedSets;
        std::map<std::string, std::string> setOfFolded;
        std::map<std::string, std::size_t> unplain; // set name -> its questions
        for (const auto& [set, number] : wanted_) {
            // Names that make no path are only counted here, giving one note per set instead of
            // one per question.
            if (!IsPlainName(set)) {
                ++unplain[set];
                continue;
            }
            const std::string levelFile = paths::QuestionFilePath(QuestionFile::Level, set, number);
            if (std::string problem = BankNameProblem(set); !problem.empty()) {
                Note(levelFile, "set " + Named(set) + ": " + problem + "; question left out");
                continue;
            }
            // The first spelling met in wanted_'s byte order claims the folded name, so with
            // "AirLaw" and "airlaw" the former wins and every question of the latter is left out;
            // the claim stands even if that first question is later refused.
            const auto [known, fresh] = setOfFolded.emplace(AsciiLower(set), set);
            if (!fresh && known->second != set) {
                Note(levelFile, "set " + Named(set) + " differs from set " + Named(known->second) +
                                    " only in case; question left out");
                continue;
            }
            // Folder questions start at 1, so only a link can bring a number below kFirstBankNo.
            if (number < kFirstBankNo) {
                Note(levelFile,
                     "bank number " + std::to_string(number) + " is below 1; question left out");
                continue;
            }
            if (auto question = ReadQuestion(set, number)) {
                SourceSet& into = SetNamed(set);
                into.questions.push_back(std::move(*question));
                // Only now does the key enter kept_, the set that later steps filter by.
                kept_.insert({set, number});
            }
        }
        // A name that is not plain makes no path: it is noted at the folder of the sets.
        for (const auto& [set, questions] : unplain) {
            // One note per set names the count of questions lost because the set name makes no
            // path.
            Note(std::string(paths::kRoot) + "QuestionSet",
                 "set " + Named(set) + ": " + BankNameProblem(set) + "; " +
                     Count(questions, "question", "questions") + " left out");
        }
    }

    SourceSet& SetNamed(const std::string& name) {
        auto& sets = result_.source.sets;
        // Sets stay sorted by name: a binary search finds the spot, and a new name is inserted
        // there.
        const auto at = std::ranges::lower_bound(sets, name, {}, &SourceSet::name);
        if (at != sets.end() && at->name == name) {
            return *at;
        }
        return *sets.insert(at, SourceSet{name, {}});
    }

    // Returns the file's first text field; on failure it returns nothing and leaves the reason in
    // problem.
    std::optional<std::string> FirstField(const std::string& path, std::string& problem) {
        try {
            FieldReader reader = FieldReader::Open(root_, path);
            return reader.ReadText();
        } catch (const BankError& e) {
            problem = Reason(e);
            return std::nullopt;
        }
    }

    // Reads every file of one question and gathers all problems before deciding, so one refused
    // question may leave several notes.
    std::optional<SourceQuestion> ReadQuestion(const std::string& set, int number) {
        SourceQuestion question;
        question.number = number;
        QuestionSource& texts = question.texts;
        std::vector<std::pair<std::string, std::string>> problems; // file, what
        auto problemAt = [&](const std::string& path, const std::string& what) {
            problems.emplace_back(path, what);
        };

        const std::string levelFile = paths::QuestionFilePath(QuestionFile::Level, set, number);
        const std::string pointsFile = paths::QuestionFilePath(QuestionFile::Points, set, number);
        std::string problem;
        // problem is reused across FirstField calls and is read only right after a call that
        // failed.
        if (const auto level = FirstField(levelFile, problem)) {
            texts.level = *level;
            if (std::string wrong = LevelProblem(*level); !wrong.empty()) {
                problemAt(levelFile, "level " + wrong);
            }
        } else {
            problemAt(levelFile, problem);
        }
        if (const auto points = FirstField(pointsFile, problem)) {
            texts.points = *points;
            // The source writes points plainly ("05" would come back as "5").
            const auto value = WholeInRange(*points, kFewestPoints, kMostPoints);
            // The value must lie from kFewestPoints to kMostPoints and read back identically
            // through DecimalText.
            if (!value || DecimalText(*value) != *points) {
                problemAt(pointsFile,
                          "points " +
                              NotWholeInRange(BankTextToUtf8(*points), kFewestPoints, kMostPoints) +
                              " written plainly");
            }
        } else {
            problemAt(pointsFile, problem);
        }

        // The six texts as LoadQuestionTexts reads them: whole files, descrambled.
        const std::pair<QuestionFile, std::string*> textFiles[] = {
            {QuestionFile::Question, &texts.question}, {QuestionFile::AnswerA, &texts.answerA},
            {QuestionFile::AnswerB, &texts.answerB},   {QuestionFile::AnswerC, &texts.answerC},
            {QuestionFile::AnswerD, &texts.answerD},   {QuestionFile::Correct, &texts.correct}};
        // Stays true only if all six files read.
        bool textsRead = true;
        for (const auto& [file, into] : textFiles) {
            const std::string path = paths::QuestionFilePath(file, set, number);
            try {
                *into = ReadWholeFile(root_, path);
                // Each text is descrambled in place after its whole file is read.
                DescrambleText(*into);
            } catch (const BankError& e) {
                problemAt(path, Reason(e));
                textsRead = false;
            }
        }
        // CheckTexts is skipped after a read failure, which would otherwise also be reported as an
        // empty text.
        if (textsRead) {
            CheckTexts(set, number, texts, problemAt);
        }

        for (const auto& [file, into] : {std::pair{"Area.txt", &question.refs.area},
                                         std::pair{"Comments.txt", &question.refs.comments}}) {
            const std::string path = paths::RefsFile(set, number, file);
            if (const auto value = FirstField(path, problem)) {
                *into = *value;
                // Area and comment must each be non-empty and free of double quotes.
                if (value->empty()) {
                    problemAt(path, "the text is empty");
                } else if (value->find('"') != std::string::npos) {
                    problemAt(path, "the text holds a double quote");
                }
            } else {
                problemAt(path, problem);
            }
        }
        // Figure names are read even when the question already has problems, and ReadFigure stores
        // each readable figure in result_.figures whether or not the question is kept.
        question.refs.figures = ReadFigureNames(paths::RefsFile(set, number, "FigArray.txt"));
        question.refs.answerFigures =
            ReadFigureNames(paths::RefsFile(set, number, "AnsFigArray.txt"));

        // Every gathered problem becomes its own note before the question is refused.
        for (const auto& [path, what] : problems) {
            Note(path, what + "; question left out");
        }
        if (!problems.empty()) {
            return std::nullopt;
        }
        return question;
    }

    // Answers a to c must hold text; answer d may be empty unless the correct letter names it.
    template <class ProblemAt>
    static void CheckTexts(const std::string& set, int number, const QuestionSource& texts,
                           ProblemAt problemAt) {
        auto path = [&](QuestionFile file) { return paths::QuestionFilePath(file, set, number); };
        if (texts.question.empty()) {
            problemAt(path(QuestionFile::Question), "the question text is empty");
        }
        const std::pair<QuestionFile, const std::string*> required[] = {
            {QuestionFile::AnswerA, &texts.answerA},
            {QuestionFile::AnswerB, &texts.answerB},
            {QuestionFile::AnswerC, &texts.answerC}};
        for (const auto& [file, text] : required) {
            if (text->empty()) {
                problemAt(path(file), "the answer is empty");
            }
        }
        const std::string& correct = texts.correct;
        // After the letter itself passes, the last letter, AnswerLetter(kAnswerBoxCount - 1), is
        // accepted only if answer d holds text.
        if (std::string problem = CorrectLetterProblem(correct); !problem.empty()) {
            problemAt(path(QuestionFile::Correct), "the correct letter " + problem);
        } else if (correct == AnswerLetter(kAnswerBoxCount - 1) && texts.answerD.empty()) {
            problemAt(path(QuestionFile::Correct), "names answer d, which is empty");
        }
    }

    // The names the program lists from an index file, in order, each figure read once.
    std::vector<std::string> ReadFigureNames(const std::string& indexPath) {
        FigureNames names{};
        // listing.entries holds indexes into names, in the order the program lists them.
        const FigureListing listing = ReadFigureIndex(root_, indexPath, names);
        if (!listing.complete) {
            Note(indexPath, "missing or shorter than eleven fields; the source keeps the " +
                                Count(listing.entries.size(), "figure", "figures") +
                                " read from it, the built index has all eleven fields");
        }
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < listing.entries.size(); ++i) {
            const int entry = listing.entries[i];
            const std::string& name = names[static_cast<std::size_t>(entry)];
            // A figure that cannot be read drops only its own entry; the rest keep their order.
            if (!ReadFigure(name, indexPath)) {
                Note(indexPath, FigureItemLabel(entry) + " " + Named(name) + " left out");
                continue;
            }
            // Entries are renumbered without gaps: with entries 0, 1 and 2 and figure 1 left out,
            // entry 2 is stored at position 1 and gets a note.
            if (static_cast<std::size_t>(entry) != kept.size()) {
                Note(indexPath, FigureItemLabel(entry) + " becomes " +
                                    FigureItemLabel(static_cast<int>(kept.size())) +
                                    ": the source lists figures without gaps");
            }
            kept.push_back(name);
        }
        return kept;
    }

    // Reads a figure file once; false (with a note) when the source cannot hold it.
    bool ReadFigure(const std::string& name, const std::string& namedBy) {
        // Each name is recorded as false on first sight, so a repeat from another index or from
        // FigFiles returns the first outcome without another read or note.
        const auto [known, fresh] = figureKept_.emplace(name, false);
        if (!fresh) {
            return known->second;
        }
        if (std::string problem = BankNameProblem(name); !problem.empty()) {
            Note(namedBy, "figure " + Named(name) + ": " + problem);
            return false;
        }
        const std::string path = paths::FigureFile(name); // a plain name makes a path
        std::string stored;
        try {
            stored = ReadWholeFile(root_, path);
        } catch (const BankError& e) {
            Note(path, Reason(e));
            return false;
        }
        // A stored figure that lacks kMaskedStart is still unmasked and kept, with a note.
        if (stored.substr(0, kMaskedStart.size()) != AsText(kMaskedStart)) {
            Note(path, "not masked; the built bank stores it masked");
        }
        std::string jpeg = UnmaskFigureBytes(std::move(stored));
        // Rendering as .jpg only checks the picture: result_.figures gets the unmasked stored
        // bytes, not rendered.jpeg.
        const RenderedFigure rendered = RenderFigure(jpeg, ".jpg");
        if (!rendered.problem.empty()) {
            Note(path, rendered.problem);
            return false;
        }
        if (rendered.jpeg != jpeg) {
            Note(path, "not a JFIF picture; the built bank holds it encoded again");
        }
        result_.figures.emplace(name, std::move(jpeg));
        // Set only after the figure is stored, so every early return leaves the cached outcome
        // false.
        known->second = true;
        return true;
    }

    // Figure files no index names: the source keeps them, a bank built from it stores them.
    void FindUnnamedFigures() {
        // A missing FigFiles folder gives the end iterator and so no files.
        std::error_code error;
        const fs::path folder = root_.Native(std::string(paths::kRoot) + "FigFiles");
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            files.push_back(entry.path());
        }
        // Sorted so the notes come in name order whatever the directory order is.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string fileName = file.filename().string();
            const std::string windowsPath = std::string(paths::kRoot) + "FigFiles\\" + fileName;
            // The extension test is exact, so a file ending in .JPG or .jpeg is noted and left
            // out.
            if (file.extension() != ".jpg") {
                Note(windowsPath, "not a figure the program reads (name + .jpg); left out");
                continue;
            }
            // Names already tried through an index are skipped, keeping their earlier outcome and
            // notes.
            if (!figureKept_.contains(file.stem().string())) {
                ReadFigure(file.stem().string(), windowsPath);
            }
        }
    }

    // Borrowed; the DataRoot must outlive the extraction.
    const DataRoot& root_;
    ExtractedBank result_;
    std::set<QuestionKey> wanted_; // linked or found in a set's folder
    std::set<QuestionKey> kept_;   // in the source
    // Figure name -> whether it was read and stored; a name is present once it has been tried.
    std::map<std::string, bool> figureKept_;
};

} // namespace

// A fresh Extraction for each call, so no state carries over between banks.
ExtractedBank ExtractBank(const DataRoot& root) {
    return Extraction(root).Run();
}

} // namespace corvane::tool
