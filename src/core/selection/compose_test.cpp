/*
 * Composes a test paper from the question bank. ComposeTest builds the level pools and reads the
 * definition. DrawPaper then shares the point budget into per-level targets and draws Low, Medium
 * and High in that order, each level starting from the points the level before drew too many. It
 * lays the picks out in the exam tables and trims the remaining excess from the paper. Failures
 * travel as exceptions: Shortage when the pools cannot meet the targets and BankError for bad or
 * missing data, which Outcome turns into a ComposeOutcome. ResetWorkingValues must run before each
 * draw, since a draw that hits its target exactly leaves Overshoot as it was.
 */
#include "compose_test.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/number_text.h"
#include "core/exam/exam_tables.h"
#include "core/platform/random_source.h"
#include "draw_rule.h"
#include "question_pools.h"
#include "selection_tables.h"
#include "share_budget.h"
#include "test_definition.h"

#include <stdexcept>

namespace corvane {

namespace {

// A shortage ends the program; it unwinds the composition like a failure but is reported apart.
struct Shortage {
    // The text for the candidate; detail gives the figures or file behind it, for the bank tool
    // and tests.
    std::string message;
    std::string detail;
};

std::string Named(Level level) {
    return std::string(LevelName(level));
}

// The message names High and Medium as the level files write them, and Low in lower case.
std::string LevelShortageMessage(Level level) {
    const std::string word = level == Level::Low ? LowerCaseLevelName(level) : Named(level);
    return "There is a shortage of " + word +
           " Level Questions in this set. As a result a test could not be set.";
}

constexpr std::string_view kSpreadShortageMessage =
    "There is a shortage of test questions for this test at its current percentage spread. As "
    "a result, this test preparation will be terminated.";

// Targets after capping: what each level draws. A Low that cannot take what it is asked ends
// the composition in the spread shortage.
void SetTargets(ComposerTables& c, const TestParameters& test, const std::string& definition) {
    const BudgetShares shares = ShareBudget(test, c, definition);
    c.HighTarget = shares.high.target;
    c.MediumTarget = shares.medium.target;
    c.LowTarget = shares.low.target;
    // ShiftedPoints records the points moved out of Medium when Medium was capped, and otherwise
    // those moved out of High.
    const LevelShare& lastMoved = shares.medium.capped ? shares.medium : shares.high;
    c.ShiftedPoints = static_cast<int16_t>(lastMoved.movedOut);
    // Checked after the targets are stored, so the composer tables keep the targets of a
    // composition that ends here.
    if (shares.lowOverflows()) {
        throw Shortage{std::string(kSpreadShortageMessage),
                       Named(Level::Low) + " target " + DecimalText(c.LowTarget) + " with " +
                           std::to_string(c.LowAvailable) + " " + Named(Level::Low) +
                           " points available"};
    }
}

// Draws pool indexes (draw_rule.h) until the drawn points reach the target. Refused indexes
// and repeats of an earlier pick count against one limit, so a pool that has nothing left to
// give ends in the level's shortage instead of drawing forever.
void DrawLevel(LevelDraw& draw, const QuestionPool& pool, double target, Level level,
               RandomSource& random) {
    // The draw formula gives index 0 for a pool of one or two. A Low pool that small is refused on
    // every draw and ends in the shortage after kRepeatLimit + 1 draws; a High or Medium pool that
    // small gives one pick and then only refusals.
    const int n = pool.count;
    if (n == 0) {
        throw BankError("a draw from the empty " + Named(level) + " pool");
    }
    // The limit counts every refusal of the level, not only consecutive ones. DrawnPoints is left
    // alone because DrawIfWanted seeds it with the carried overshoot.
    draw.RepeatCount = 0;
    int k = 0;
    while (true) {
        const int p = DrawnPoolIndex(random.Uniform(), n);
        bool refused = RefusesPoolIndex(level, k, p);
        // Only the k picks accepted so far are compared, so Picks entries left from an earlier
        // composition do not count.
        for (int j = k - 1; j >= 0 && !refused; --j) {
            refused = draw.Picks[static_cast<std::size_t>(j)] == p;
        }
        if (refused) {
            if (++draw.RepeatCount > kRepeatLimit) {
                throw Shortage{LevelShortageMessage(level),
                               "more than " + std::to_string(kRepeatLimit) +
                                   " refused or repeated " + Named(level) + " draws"};
            }
            continue;
        }
        if (k >= static_cast<int>(kPickCapacity)) {
            throw BankError("the " + Named(level) + " level needs more than " +
                            std::to_string(kPickCapacity) + " picks");
        }
        draw.Picks[static_cast<std::size_t>(k)] = static_cast<int16_t>(p);
        const PoolEntry& entry = pool.entries[static_cast<std::size_t>(p)];
        const auto points = WholeNumber(entry.Points);
        if (!points) {
            throw BankError("points \"" + entry.Points + "\" are not a number",
                            bank_paths::QuestionFilePath(bank_paths::QuestionFile::Points,
                                                         entry.SetName, entry.BankNo));
        }
        draw.DrawnPoints += *points;
        // Worked example: target 10 with a carry of 1. Picks worth 4 and 3 reach 8, below the
        // target; a third pick worth 3 makes 11, so DrawnCount is 3 and Overshoot is 1.
        if (draw.DrawnPoints < target) {
            ++k;
            continue;
        }
        // An exact hit leaves Overshoot at its reset value, so the level passes nothing on.
        if (draw.DrawnPoints != target) {
            draw.Overshoot = draw.DrawnPoints - target;
        }
        draw.DrawnCount = k + 1;
        return;
    }
}

void DrawIfWanted(LevelDraw& draw, const QuestionPool& pool, double target, double startPoints,
                  Level level, RandomSource& random) {
    // A zero target draws nothing: the level keeps its reset DrawnCount and Overshoot, and
    // startPoints goes unused.
    if (target == 0) {
        return;
    }
    draw.DrawnPoints = startPoints;
    DrawLevel(draw, pool, target, level, random);
}

void EmptyPaper(ExamTables& exam) {
    // Clears the four paper tables, so entries of an earlier, longer paper do not remain behind
    // the new one.
    exam.QuestionLevel.fill(std::string());
    exam.QuestionPoints.fill(std::string());
    exam.QuestionBankNo.fill(0);
    exam.QuestionSetName.fill(std::string());
}

void PlacePicks(ExamTables& exam, int& position, const QuestionPool& pool, const LevelDraw& draw,
                int from, int to) {
    // Copies picks from to to - 1 into consecutive positions, starting at position and leaving it
    // on the next free one.
    for (int k = from; k < to; ++k) {
        const PoolEntry& entry =
            pool.entries[static_cast<std::size_t>(draw.Picks[static_cast<std::size_t>(k)])];
        const auto at = static_cast<std::size_t>(position++);
        exam.QuestionLevel[at] = entry.Level;
        exam.QuestionPoints[at] = entry.Points;
        exam.QuestionSetName[at] = entry.SetName;
        exam.QuestionBankNo[at] = entry.BankNo;
    }
}

void LayOutPaper(ComposerTables& c, ExamTables& exam) {
    const int medium = static_cast<int>(c.Medium.DrawnCount);
    const int low = static_cast<int>(c.Low.DrawnCount);
    const int high = static_cast<int>(c.High.DrawnCount);
    // Checked before anything is written, since the paper tables hold kPaperCapacity entries.
    if (medium + low + high > static_cast<int>(kPaperCapacity)) {
        throw BankError("a paper of " + std::to_string(medium + low + high) +
                        " questions is longer than " + std::to_string(kPaperCapacity));
    }
    // Rounds down. With 5 Low picks, picks 0 and 1 follow the Medium questions, and picks 2 to 4
    // close the paper after High.
    c.LowFirstHalf = static_cast<int16_t>(low / 2);
    int position = 0;
    PlacePicks(exam, position, c.MediumPool, c.Medium, 0, medium);
    PlacePicks(exam, position, c.LowPool, c.Low, 0, c.LowFirstHalf);
    PlacePicks(exam, position, c.HighPool, c.High, 0, high);
    PlacePicks(exam, position, c.LowPool, c.Low, c.LowFirstHalf, low);
}

void ResetWorkingValues(ComposerTables& c) {
    c.HighTarget = 0;
    c.MediumTarget = 0;
    c.LowTarget = 0;
    c.ShiftedPoints = 0;
    c.High = LevelDraw{};
    c.Medium = LevelDraw{};
    c.Low = LevelDraw{};
    c.LowFirstHalf = 0;
    c.PaperEnd = 0;
    c.RemovedCount = 0;
}

// Everything after the pools and the definition have been read.
void DrawPaper(const CompositionTables& tables, RandomSource& random, std::string_view area,
               std::string_view testName) {
    ComposerTables& c = tables.composer;
    // Runs again here so that ComposeFromPools, which skips ComposeTest's reset, also starts each
    // draw from zero.
    ResetWorkingValues(c);
    SetTargets(c, tables.test, bank_paths::TestDataFile(area, testName));

    // Each level starts from the overshoot of the level drawn before it. When every target is
    // nonzero, High.Overshoot therefore ends up holding the whole excess of the paper.
    DrawIfWanted(c.Low, c.LowPool, c.LowTarget, 0, Level::Low, random);
    DrawIfWanted(c.Medium, c.MediumPool, c.MediumTarget, c.Low.Overshoot, Level::Medium, random);
    DrawIfWanted(c.High, c.HighPool, c.HighTarget, c.Medium.Overshoot, Level::High, random);

    ExamTables& exam = tables.exam;
    EmptyPaper(exam);
    // A failure in the draws above leaves the exam tables untouched. From here on a failure
    // empties them, so they hold either the earlier paper or nothing.
    try {
        LayOutPaper(c, exam);
        if (c.High.Overshoot != 0) {
            // The last filled position is the total pick count minus one, since LayOutPaper placed
            // every pick.
            CorrectOvershoot(
                c, exam,
                static_cast<int>(c.Medium.DrawnCount + c.Low.DrawnCount + c.High.DrawnCount) - 1);
        }
        const int length = PaperLength(exam);
        // Measured after trimming, so removals can bring a long paper within the numbered boxes.
        if (length > kMaxPaperQuestions) {
            throw BankError("a paper of " + std::to_string(length) +
                            " questions does not fit the " + std::to_string(kMaxPaperQuestions) +
                            " numbered boxes");
        }
    } catch (...) {
        EmptyPaper(exam);
        throw;
    }
    exam.ElapsedMinutes = 0;
}

// Runs one phase of a composition and says how it ended.
template <class Phase> ComposeOutcome Outcome(Phase phase) {
    // Exceptions other than Shortage and BankError are not caught here and pass through to the
    // caller.
    ComposeOutcome outcome;
    try {
        phase();
        outcome.kind = ComposeOutcome::Kind::Paper;
    } catch (const Shortage& shortage) {
        outcome.kind = ComposeOutcome::Kind::Shortage;
        outcome.message = shortage.message;
        outcome.detail = shortage.detail;
    } catch (const BankError& error) {
        outcome.kind = ComposeOutcome::Kind::Failure;
        outcome.message = kTestSetNotPrepared;
        outcome.detail = error.what();
    }
    return outcome;
}

} // namespace

ComposeOutcome ComposeTest(const CompositionTables& tables, const DataRoot& root,
                           RandomSource& random, std::string_view area, std::string_view testName) {
    return Outcome([&] {
        ResetWorkingValues(tables.composer);
        BuildPools(tables.composer, root, area, testName);
        ReadTestDefinition(tables.test, root, area, testName);
        DrawPaper(tables, random, area, testName);
    });
}

ComposeOutcome ComposeFromPools(const CompositionTables& tables, RandomSource& random,
                                std::string_view area, std::string_view testName) {
    return Outcome([&] { DrawPaper(tables, random, area, testName); });
}

// A step looks only at the paper as its own removals leave it: the positions they emptied at
// the end are not examined.
void CorrectOvershoot(ComposerTables& c, ExamTables& exam, int last) {
    // The paper tables end at kPaperCapacity - 1, so a larger end cannot be scanned.
    if (last >= static_cast<int>(kPaperCapacity)) {
        throw std::out_of_range("paper end " + std::to_string(last) + " beyond position " +
                                std::to_string(kPaperCapacity - 1));
    }
    for (int k = kFewestPoints; k <= kMostPoints; ++k) {
        // Worked example: an overshoot of 5 and one 1-point question. The 1-point pass removes it
        // and leaves 4, which is above 1, so the 2-point pass runs and returns exactly after its
        // second removal.
        c.RemovedCount = 0;
        for (int i = 0; i <= last; ++i) {
            if (WholeNumber(exam.QuestionPoints[static_cast<std::size_t>(i)]) != double(k)) {
                continue;
            }
            RemovePaperEntry(exam, i, last);
            ++c.RemovedCount;
            if (c.RemovedCount * k == c.High.Overshoot) {
                // last shrinks by one with each removal, because RemovePaperEntry takes it by
                // reference, so PaperEnd is the new last filled position.
                c.PaperEnd = static_cast<int16_t>(last);
                return;
            }
        }
        c.PaperEnd = static_cast<int16_t>(last);
        c.High.Overshoot -= c.RemovedCount * k;
        // A remainder no larger than the current points stays on the paper. An overshoot of 1 left
        // after the 1-point pass ends the loop here.
        if (!(c.High.Overshoot > k)) {
            return;
        }
    }
}

void RemovePaperEntry(ExamTables& exam, int position, int& lastPosition) {
    if (position < 0 || position > lastPosition ||
        lastPosition >= static_cast<int>(kPaperCapacity)) {
        throw std::out_of_range("paper position " + std::to_string(position) + " outside 0.." +
                                std::to_string(lastPosition));
    }
    // Worked example: lastPosition 4 and position 1. Entries 2 to 4 move to 1 to 3, entry 4 is
    // emptied and lastPosition becomes 3.
    for (int i = position; i < lastPosition; ++i) {
        const auto to = static_cast<std::size_t>(i);
        exam.QuestionLevel[to] = std::move(exam.QuestionLevel[to + 1]);
        exam.QuestionPoints[to] = std::move(exam.QuestionPoints[to + 1]);
        exam.QuestionSetName[to] = std::move(exam.QuestionSetName[to + 1]);
        exam.QuestionBankNo[to] = exam.QuestionBankNo[to + 1];
    }
    const auto end = static_cast<std::size_t>(lastPosition);
    exam.QuestionLevel[end].clear();
    exam.QuestionPoints[end].clear();
    exam.QuestionSetName[end].clear();
    exam.QuestionBankNo[end] = 0;
    --lastPosition;
}

} // namespace corvane
