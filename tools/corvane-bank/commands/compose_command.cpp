/*
 * Runs the program's own composer on one test of a bank and prints either one composition in
 * detail or a survey of many. ComposeCommand checks its arguments first. AREA and TEST must
 * convert from UTF-8 to bank text, --seed must be a whole number and --runs must be a count from 1
 * to 1000000. ComposeOnce builds a fresh ProgramState and one RandomSource from the seed, calls
 * ComposeTest, and then reads the composer tables and the exam back from that state. ComposeMany
 * hands the whole loop to SurveyCompositions. The command succeeds only when every run gives a
 * paper.
 */
#include "tools/corvane-bank/commands/compose_command.h"

#include "core/bank/code_page.h"
#include "core/bank/number_text.h"
#include "core/platform/random_source.h"
#include "core/program_state.h"
#include "tools/corvane-bank/check/composition_survey.h"
#include "tools/corvane-bank/commands/command_line.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <random>

namespace corvane::tool {

namespace {

// Formats three doubles into a 160-byte buffer; snprintf cuts off longer text and always ends it
// with a null. Every format used here must take exactly three doubles. Pool counts are converted
// to double and printed with %g, so 12 prints as "12".
std::string Line(const char* format, double a, double b, double c) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

// One composition, printed in full.
int ComposeOnce(const DataRoot& root, const std::string& area, const std::string& test,
                uint64_t seed, ToolOutput& output) {
    // A new state is made for each call so that nothing is carried over from earlier compositions.
    // ComposeTest fills its test, composer and exam parts, which the lines below then read.
    auto state = std::make_unique<ProgramState>();
    RandomSource random(seed);
    const ComposeOutcome outcome =
        ComposeTest({state->test, state->composer, state->exam}, root, random, area, test);
    const ComposerTables& c = state->composer;
    output.out << "seed " << seed << "\n";
    // The budget, target, available and pool lines are printed for a shortage and for a paper, but
    // not for a failure.
    if (outcome.kind != ComposeOutcome::Kind::Failure) {
        output.out << "budget " << state->test.PointBudget << " points, " << state->test.TestMinutes
                   << " minutes\n"
                   << Line("targets high %g medium %g low %g\n", c.HighTarget, c.MediumTarget,
                           c.LowTarget)
                   << Line("available high %g medium %g low %g\n", c.HighAvailable,
                           c.MediumAvailable, c.LowAvailable)
                   << Line("pools high %g medium %g low %g\n", c.HighPool.count, c.MediumPool.count,
                           c.LowPool.count);
    }
    // A shortage and a failure both return before any paper line, so only Kind::Paper reaches the
    // paper listing.
    switch (outcome.kind) {
    case ComposeOutcome::Kind::Shortage:
        output.out << "shortage " << BankTextToUtf8(outcome.message) << "\n";
        return kFailure;
    case ComposeOutcome::Kind::Failure:
        output.out << "failure " << BankTextToUtf8(outcome.detail) << "\n";
        return kFailure;
    case ComposeOutcome::Kind::Paper:
        break;
    }
    const int length = PaperLength(state->exam);
    output.out << "paper " << length << " questions, " << DecimalText(PaperPoints(*state))
               << " points\n";
    // Positions are printed from 1. Points and set names are bank text and are converted to UTF-8
    // for the terminal.
    for (int i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        output.out << i + 1 << "\t" << state->exam.QuestionLevel[at] << "\t"
                   << BankTextToUtf8(state->exam.QuestionPoints[at]) << "\t"
                   << BankTextToUtf8(state->exam.QuestionSetName[at]) << "\t"
                   << state->exam.QuestionBankNo[at] << "\n";
    }
    return kSuccess;
}

// Many compositions with one engine, counted by outcome.
int ComposeMany(const DataRoot& root, const std::string& area, const std::string& test,
                uint64_t seed, int runs, ToolOutput& output) {
    // All runs share one engine seeded once, so the same seed and the same run count give the same
    // survey.
    const CompositionSurvey survey = SurveyCompositions(root, area, test, runs, seed);
    output.out << "seed " << seed << "\n"
               << "runs " << survey.runs << "\n"
               << "papers " << survey.papers << "\n";
    for (const auto& [message, count] : survey.shortages) {
        output.out << "shortage " << count << " " << BankTextToUtf8(message) << "\n";
    }
    for (const auto& [detail, count] : survey.failures) {
        output.out << "failure " << count << " " << BankTextToUtf8(detail) << "\n";
    }
    // The mean is printed only when at least one paper exists, which avoids dividing by zero. For
    // example, a sumPoints of 150 over 3 papers prints "mean 50.00".
    if (survey.papers > 0) {
        output.out << Line("points min %g max %g mean %.2f\n", survey.minPoints, survey.maxPoints,
                           survey.sumPoints / survey.papers)
                   << "questions min " << survey.minQuestions << " max " << survey.maxQuestions
                   << "\n";
    }
    // The survey succeeds only when every run gave a paper; even one shortage or failure gives
    // kFailure.
    return survey.papers == survey.runs ? kSuccess : kFailure;
}

} // namespace

int ComposeCommand(const QStringList& arguments, ToolOutput& output) {
    CommandLine line(
        QStringLiteral("compose"),
        QStringLiteral(
            "Composes a paper of a test with the program's own composer.\n\n"
            "With one run it prints, one item a line: \"seed S\", \"budget B points, M minutes\",\n"
            "\"targets high H medium M low L\" (after capping), \"available high H medium M low "
            "L\",\n"
            "\"pools high H medium M low L\" (entries), then \"paper Q questions, P points\" and\n"
            "one line a question, tab-separated: position, level, points, set, bank number.\n"
            "A shortage prints \"shortage MESSAGE\", any other failure \"failure WHAT\".\n\n"
            "With --runs K it composes K times with one engine and prints \"runs K\",\n"
            "\"papers N\", \"shortage COUNT MESSAGE\" and \"failure COUNT WHAT\" for each outcome\n"
            "that occurred, \"points min A max B mean C\" and \"questions min A max B\".\n\n"
            "Exit code 0 when every run gave a paper, 1 otherwise."));
    line.RootArgument(RootFolder::AsGiven);
    line.Argument(QStringLiteral("AREA"),
                  QStringLiteral("The subject area, as Primary.txt names it."));
    line.Argument(QStringLiteral("TEST"), QStringLiteral("The test, as the area's list names it."));
    const QCommandLineOption seedOption = line.ValueOption(
        QStringLiteral("seed"), QStringLiteral("Seed of the random engine (default: random)."),
        QStringLiteral("S"));
    const QCommandLineOption runsOption =
        line.ValueOption(QStringLiteral("runs"),
                         QStringLiteral("How many compositions (default 1)."), QStringLiteral("K"));
    if (const std::optional<int> done = line.Parse(arguments, output)) {
        return *done;
    }
    // Index 0 is ROOT, so AREA is 1 and TEST is 2. Both are converted to bank text because the
    // bank's lists are compared in that encoding.
    const BankTextConversion area = Utf8ToBankText(line.Value(1).toStdString());
    const BankTextConversion test = Utf8ToBankText(line.Value(2).toStdString());
    if (!area.problem.empty() || !test.problem.empty()) {
        // Both problem strings are printed together; an empty one adds nothing to the line.
        output.err << "corvane-bank compose: " << area.problem << test.problem << "\n";
        return kBadUsage;
    }
    // The seed is printed on the first line of output, so a random run can be repeated with
    // --seed.
    uint64_t seed = std::random_device{}();
    if (line.IsSet(seedOption)) {
        bool ok = false;
        // toULongLong sets ok to false for text that is not an unsigned whole number, such as "-3"
        // or "abc".
        seed = line.OptionValue(seedOption).toULongLong(&ok);
        if (!ok) {
            output.err << "corvane-bank compose: --seed takes a whole number\n";
            return kBadUsage;
        }
    }
    int runs = 1;
    if (line.IsSet(runsOption)) {
        bool ok = false;
        runs = line.OptionValue(runsOption).toInt(&ok);
        if (!ok || runs < 1 || runs > 1000000) {
            output.err << "corvane-bank compose: --runs takes a whole number from 1 to 1000000\n";
            return kBadUsage;
        }
    }
    const DataRoot root(line.Root());
    // One run prints the full paper, while more than one run prints only the counted outcomes.
    return runs == 1 ? ComposeOnce(root, area.text, test.text, seed, output)
                     : ComposeMany(root, area.text, test.text, seed, runs, output);
}

} // namespace corvane::tool
