/*
 * Checks a bank on disk along the same path the program reads: the area list in Primary.txt, each
 * area's list of tests, each test's files, and then checks that look at a whole test. One
 * CheckContext carries the root, the problem sink and the running counts through every call. The
 * disabled list is checked after all areas. CheckCommand prints each problem and each note on
 * stdout. It returns failure with a problem count on stderr when any problem was found, and
 * otherwise prints a summary of the counts.
 */
#include "tools/corvane-bank/commands/check_command.h"

#include "core/bank/bank_paths.h"
#include "tools/corvane-bank/check/check_disabled.h"
#include "tools/corvane-bank/check/check_lists.h"
#include "tools/corvane-bank/check/check_test_files.h"
#include "tools/corvane-bank/check/test_checks.h"
#include "tools/corvane-bank/commands/command_line.h"
#include "tools/corvane-bank/common/tool_text.h"

namespace corvane::tool {

namespace {

// A test is counted even when its files do not read.
void CheckTest(CheckContext& check, const std::string& area, const std::string& test) {
    ++check.counts().tests;
    // Both results are stored before the test, so both files are always checked and problems in
    // either are reported. The checks that look at a whole test run only when both files read.
    const bool definitionReads = CheckTestDefinition(check, area, test);
    const bool linksRead = CheckQuestionLinks(check, area, test);
    if (definitionReads && linksRead) {
        for (const TestCheck testCheck : TestChecks()) {
            testCheck(check.root(), ReadableTest{area, test}, check.problems());
        }
    }
}

// The area is counted before its test list is read, and each name returned by CheckedList is then
// checked as a test.
void CheckArea(CheckContext& check, const std::string& area) {
    ++check.counts().areas;
    for (const std::string& test : CheckedList(check, bank_paths::CategoryFile(area), "test")) {
        CheckTest(check, area, test);
    }
}

} // namespace

CheckCounts CheckBank(const DataRoot& root, Problems& problems) {
    CheckContext check(root, problems);
    for (const std::string& area : CheckedList(check, bank_paths::PrimaryList(), "area")) {
        CheckArea(check, area);
    }
    // The disabled list is checked after every area has been walked.
    CheckDisabledList(check);
    return check.counts();
}

int CheckCommand(const QStringList& arguments, ToolOutput& output) {
    CommandLine line(
        QStringLiteral("check"),
        QStringLiteral(
            "Checks a bank on disk along every path the program reads: the area and test\n"
            "lists, each test's TestData.txt and QuestionLink.txt, each linked question's\n"
            "level, points, texts and reference files, and the figures they name.\n\n"
            "Every problem is printed on its own line as \"FILE: what is wrong\", FILE relative\n"
            "to ROOT. Exit code 0 and a one-line summary when there is none, 1 otherwise."));
    line.RootArgument(RootFolder::MustExist);
    if (const std::optional<int> done = line.Parse(arguments, output)) {
        return *done;
    }
    Problems problems;
    const CheckCounts counts = CheckBank(DataRoot(line.Root()), problems);
    for (const std::string& problem : problems.lines()) {
        output.out << problem << "\n";
    }
    // Notes are printed after the problems. Only problems decide the exit code, so notes also
    // appear on a clean run.
    for (const std::string& note : problems.notes()) {
        output.out << note << "\n";
    }
    if (!problems.empty()) {
        output.err << "corvane-bank check: " << Count(problems.size(), "problem", "problems")
                   << "\n";
        return kFailure;
    }
    output.out << "ok: " << Count(counts.areas, "area", "areas") << ", "
               << Count(counts.tests, "test", "tests") << ", "
               << Count(counts.questions, "question", "questions") << ", "
               << Count(counts.figures, "figure", "figures") << ", no problems\n";
    return kSuccess;
}

} // namespace corvane::tool
