/*
 * Reads bank.yaml from the source folder into the BankSource: its areas, each with its tests, and
 * an optional list of disabled questions. A temporary BankFileReader walks the YAML from the top,
 * Read to ReadArea to ReadTest, then each test's percentages and links. Every mistake goes to the
 * shared error list, and only the entry that failed is skipped. Links and disabled entries are
 * resolved against bank().sets by exact name and by binary search on question number. The sets
 * must therefore already be in the bank with their questions sorted by number, as ReadQuestionSets
 * leaves them.
 */
#include "tools/corvane-bank/source/source_bank_file.h"

#include "core/bank/bank_rules.h"
#include "core/bank/code_page.h"
#include "core/bank/number_text.h"
#include "tools/corvane-bank/source/source_reader.h"
#include "tools/corvane-bank/source/source_validation.h"

#include <algorithm>
#include <set>

namespace corvane::tool {

namespace {

namespace fs = std::filesystem;

// A source is held to the program's limits (kCategoryCapacity areas and tests of an area,
// kMostComposedLinks links, kConsultedDisabled disabled entries): beyond them it would build a
// bank that silently loses some of it.
class BankFileReader : public SourceReader {
public:
    using SourceReader::SourceReader;

    void Read() {
        const std::string shown = "bank.yaml";
        // A file that does not load or parse has already been reported by Load, so nothing else of
        // the bank file is read.
        const auto root = Load(folder() / shown, shown);
        if (!root) {
            return;
        }
        const Place place{shown, 1, {}};
        // Unknown top-level keys are reported but reading goes on; only a root that is not a
        // mapping stops here.
        if (!ExpectMap(*root, place, {"areas", "disabled"})) {
            return;
        }
        const YAML::Node areas = (*root)["areas"];
        // IsList also rejects an empty list, so a bank with no areas is a mistake; in every branch
        // the disabled list is still read below.
        if (!IsList(areas)) {
            Error(place.At(areas, "areas"), "expected a list of areas");
        } else if (areas.size() > kCategoryCapacity) {
            Error(place.At(areas, "areas"),
                  "the program lists at most " + std::to_string(kCategoryCapacity) + " areas");
        } else {
            // Names are folded to lower case, so "Met" and "MET" clash; the first area keeps its
            // place and the later one is reported and left out.
            std::set<std::string> folded;
            for (const YAML::Node& node : areas) {
                auto area = ReadArea(node, place);
                // An area that failed to read is neither counted as a name nor added.
                if (area && !folded.insert(AsciiLower(area->name)).second) {
                    Error(place.At(node, "area " + area->name), "another area has this name");
                } else if (area) {
                    bank().areas.push_back(std::move(*area));
                }
            }
        }
        ReadDisabled((*root)["disabled"], place);
    }

private:
    // Yields nothing when the entry, its name or its tests list is unusable; a test that fails is
    // dropped alone and the area is still returned, with only the tests that read.
    std::optional<SourceArea> ReadArea(const YAML::Node& node, const Place& parent) {
        const auto entry = ReadNamedEntry(node, parent, "area", {"name", "tests"});
        if (!entry) {
            return std::nullopt;
        }
        SourceArea area;
        area.name = entry->name;
        const Place& place = entry->place;
        const YAML::Node tests = node["tests"];
        if (!IsList(tests)) {
            Error(place.At(tests, "tests"), "expected a list of tests");
            return std::nullopt;
        }
        // The limit applies to the tests as written, before any of them is dropped.
        if (tests.size() > kCategoryCapacity) {
            Error(place.At(tests, "tests"), "the program lists at most " +
                                                std::to_string(kCategoryCapacity) +
                                                " tests of an area");
            return std::nullopt;
        }
        // Test names need only be unique within their own area, again without regard to case.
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

    // A test is returned only when reading its own fields adds no error; its definition and links
    // are filled as far as they read, then discarded if anything went wrong.
    std::optional<SourceTest> ReadTest(const YAML::Node& node, const Place& parent) {
        const auto entry = ReadNamedEntry(
            node, parent, "test", {"name", "label", "percent", "duration", "pass_mark", "links"});
        if (!entry) {
            return std::nullopt;
        }
        SourceTest test;
        test.name = entry->name;
        const Place& place = entry->place;
        // The count is taken after ReadNamedEntry, so an unknown key of the test, reported there,
        // does not drop it; every later error, including those from the percentages and links,
        // does.
        const std::size_t errorsBefore = ErrorCount();
        if (const auto label = Text(node, place, "label", true)) {
            test.definition.label = *label;
        }
        ReadPercentages(node, place, test.definition);
        // CheckedScalar returns the value even when DurationProblem reports it; the stored code is
        // then discarded by the error-count check below.
        if (const auto duration = CheckedScalar(node, place, "duration", &DurationProblem)) {
            test.definition.durationCode = *duration;
        }
        // pass_mark is required, so Scalar reports it when missing; WholeInRange gives nothing for
        // text that is not a whole number in the range 0 to kHighestPassMark.
        if (const auto passMark = Scalar(node, place, "pass_mark")) {
            const auto value = WholeInRange(*passMark, 0, kHighestPassMark);
            if (!value) {
                Error(place.At(node["pass_mark"], "pass_mark"),
                      NotWholeInRange(*passMark, 0, kHighestPassMark));
            } else {
                test.definition.passMark = *value;
            }
        }
        // Links are read even after an earlier error, so their mistakes appear in the same run.
        ReadLinks(node["links"], place, test.links);
        if (ErrorCount() != errorsBefore) {
            return std::nullopt;
        }
        return test;
    }

    // Expects percent to map each level's lower-case name to a whole-number percentage; each text
    // is stored as written into the matching field, and the total is judged only when every level
    // gave a whole number.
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
        // sum accumulates the parsed values, while the stored fields keep the original text.
        double sum = 0;
        bool complete = true;
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            const auto text = Scalar(percent, percentPlace, keys[i]);
            // Scalar has already reported a missing level; complete goes false so no total is
            // judged from a partial sum.
            if (!text) {
                complete = false;
                continue;
            }
            // A problem from PercentageProblem is reported but does not skip the value: if
            // WholeNumber still reads it, it is stored and counted, and the error alone makes
            // ReadTest drop the test.
            const std::string problem = PercentageProblem(*text);
            if (!problem.empty()) {
                Error(percentPlace.At(percent[keys[i]], keys[i]), problem);
            }
            const auto value = WholeNumber(*text);
            if (!value) {
                complete = false;
                continue;
            }
            // OfLevel picks, among the three fields passed by reference, the one for this level.
            OfLevel(kLevels[i], definition.highPercent, definition.mediumPercent,
                    definition.lowPercent) = *text;
            sum += *value;
        }
        // Example: if one level reads "abc", WholeNumber fails, complete is false, and only that
        // level's error is reported, with no second message about the total.
        if (complete) {
            const std::string problem = PercentTotalProblem(sum);
            if (!problem.empty()) {
                Error(percentPlace, problem);
            }
        }
    }

    // Appends to out one QuestionLink per linked question, each a set name and a bank number; a
    // link without numbers expands to every question of its set, in number order.
    void ReadLinks(const YAML::Node& links, const Place& testPlace,
                   std::vector<QuestionLink>& out) {
        // A missing, empty or non-list links value is one mistake, and nothing is added.
        if (!IsList(links)) {
            Error(testPlace.At(links, "links"), "expected a list of links");
            return;
        }
        // Links carry no name, so messages number them from 1: "link 1", "link 2".
        int index = 0;
        for (const YAML::Node& link : links) {
            const Place entry = testPlace.At(link, "link " + std::to_string(++index));
            // A link that is not a mapping is skipped; the count limit below still applies to
            // whatever the other links add.
            if (!ExpectMap(link, entry, {"set", "numbers"})) {
                continue;
            }
            const auto setName = Text(link, entry, "set", true);
            if (!setName) {
                continue;
            }
            const SourceSet* set = FindSet(*setName);
            if (!set) {
                Error(entry.At(link["set"], "set"),
                      "no question set is named " + BankTextToUtf8(*setName));
                continue;
            }
            const YAML::Node numbers = link["numbers"];
            // No numbers key, or a null value, means the whole set: a set of 40 questions adds 40
            // links.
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
                // A non-scalar item becomes "?", which never reads as a number, so it is reported
                // as a missing question "?".
                const std::string text = number.IsScalar() ? number.Scalar() : "?";
                const auto bankNo = WholeInRange(text, kFirstBankNo, kLastBankNo);
                // A number outside kFirstBankNo to kLastBankNo and a number the set lacks get the
                // same message.
                if (!bankNo || !FindQuestion(*set, *bankNo)) {
                    Error(entry.At(number, "numbers"),
                          "set " + BankTextToUtf8(set->name) + " has no question " + text);
                    continue;
                }
                out.push_back({set->name, *bankNo});
            }
        }
        // The limit counts expanded links over the whole test, so two whole-set links to sets of
        // 30 questions give 60; exceeding it is reported, the links stay, and ReadTest drops the
        // test by its error count.
        if (out.size() > kMostComposedLinks) {
            Error(testPlace.At(links, "links"),
                  "the program composes from at most " + std::to_string(kMostComposedLinks) +
                      " links, this test has " + std::to_string(out.size()));
        }
    }

    // The disabled list is optional; each entry names a set and a bank number that must exist, and
    // good entries are appended to bank().disabled in the order written.
    void ReadDisabled(const YAML::Node& list, const Place& parent) {
        if (!list.IsDefined() || list.IsNull()) {
            return;
        }
        const Place place = parent.At(list, "disabled");
        if (!list.IsSequence()) {
            Error(place, "expected a list of questions");
            return;
        }
        // Over the limit the whole list is refused, not just the excess.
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
            if (!setName || !number) {
                continue;
            }
            const SourceSet* set = FindSet(*setName);
            const auto bankNo = WholeInRange(*number, kFirstBankNo, kLastBankNo);
            // An unknown set, a number out of range and a number missing from the set all give one
            // message naming the number and the set as written.
            if (!set || !bankNo || !FindQuestion(*set, *bankNo)) {
                Error(entry, "there is no question " + *number + " in a set named " +
                                 BankTextToUtf8(*setName));
                continue;
            }
            bank().disabled.push_back({*bankNo, set->name});
        }
    }

    // Linear scan with exact, case-sensitive comparison of bank-text names; the first match wins.
    const SourceSet* FindSet(const std::string& name) const {
        for (const SourceSet& set : bank().sets) {
            if (set.name == name) {
                return &set;
            }
        }
        return nullptr;
    }

    // binary_search through the number projection needs set.questions sorted ascending by number,
    // which ReadSet ensures by sorting after reading.
    static bool FindQuestion(const SourceSet& set, int number) {
        return std::ranges::binary_search(set.questions, number, {}, &SourceQuestion::number);
    }
};

} // namespace

// The reader holds references to errors and bank only for the length of this call.
void ReadBankFile(const fs::path& folder, std::vector<std::string>& errors, BankSource& bank) {
    BankFileReader(folder, errors, bank).Read();
}

} // namespace corvane::tool
