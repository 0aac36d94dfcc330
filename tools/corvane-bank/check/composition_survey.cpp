/*
 * Drives the program's own composer to measure a test. SurveyCompositions builds the pools and
 * reads the test parameters once, then composes the test runs times with one seeded RandomSource
 * into the same ProgramState, tallying shortages and failures by their text and the spread of
 * points and question counts over the papers made. PaperPoints sums the points of the paper last
 * composed into state.exam. CountNeverDrawn walks the links that BuildPools left in a state
 * against the level pools to count linked questions no composition can reach, with the reason for
 * each.
 */
#include "tools/corvane-bank/check/composition_survey.h"

#include "core/bank/bank_error.h"
#include "core/bank/number_text.h"
#include "core/platform/random_source.h"
#include "core/program_state.h"
#include "core/selection/draw_rule.h"
#include "core/selection/question_pools.h"
#include "core/selection/test_definition.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace corvane::tool {

double PaperPoints(const ProgramState& state) {
    double points = 0;
    const int length = PaperLength(state.exam);
    for (int i = 0; i < length; ++i) {
        // A points text that is no whole number adds 0 instead of failing the sum.
        points += WholeNumber(state.exam.QuestionPoints[static_cast<std::size_t>(i)]).value_or(0);
    }
    return points;
}

CompositionSurvey SurveyCompositions(const DataRoot& root, const std::string& area,
                                     const std::string& test, int runs, uint64_t seed) {
    CompositionSurvey survey;
    auto state = std::make_unique<ProgramState>();
    RandomSource random(seed);
    // The files are read once, as each composition of the program reads them, and every run
    // draws from the pools they gave; a failure to read them fails every run alike.
    try {
        BuildPools(state->composer, root, area, test);
        ReadTestDefinition(state->test, root, area, test);
    } catch (const BankError& error) {
        // Every run counts as attempted and failed, all under the error's own text.
        survey.runs = runs;
        survey.failures[error.what()] = runs;
        return survey;
    }
    for (int run = 0; run < runs; ++run) {
        const ComposeOutcome outcome =
            ComposeFromPools({state->test, state->composer, state->exam}, random, area, test);
        ++survey.runs;
        switch (outcome.kind) {
        // Outcomes are keyed by their text, so identical shortages or failures collapse into one
        // count.
        case ComposeOutcome::Kind::Shortage:
            ++survey.shortages[outcome.message];
            continue;
        case ComposeOutcome::Kind::Failure:
            ++survey.failures[outcome.detail];
            continue;
        case ComposeOutcome::Kind::Paper:
            break;
        }
        const double points = PaperPoints(*state);
        const int questions = PaperLength(state->exam);
        // The first paper seeds min and max, so they never keep the zeros of an empty survey.
        if (survey.papers == 0) {
            survey.minPoints = survey.maxPoints = points;
            survey.minQuestions = survey.maxQuestions = questions;
        }
        ++survey.papers;
        // sumPoints divided by papers gives the mean points of a paper.
        survey.sumPoints += points;
        survey.minPoints = std::min(survey.minPoints, points);
        survey.maxPoints = std::max(survey.maxPoints, points);
        survey.minQuestions = std::min(survey.minQuestions, questions);
        survey.maxQuestions = std::max(survey.maxQuestions, questions);
    }
    return survey;
}

NeverDrawn CountNeverDrawn(const ProgramState& state) {
    const ComposerTables& c = state.composer;
    using Question = std::pair<std::string, int16_t>;
    // Sets of distinct (set, bank number) pairs: a question linked twice counts once, and it is
    // drawable if any of its links can be drawn.
    std::set<Question> linked;
    std::set<Question> drawable;
    NeverDrawn count;
    // The pools hold the links of their level in link order, less the disabled ones; walking
    // the links with one cursor per pool tells which pool entry each link became.
    std::map<Level, int> cursors;
    // The links end at the first empty set name or at kLinkCapacity.
    for (std::size_t i = 0; i < kLinkCapacity && !c.LinkSetName[i].empty(); ++i) {
        const Question question{c.LinkSetName[i], c.LinkBankNo[i]};
        linked.insert(question);
        // Links from kPooledLinks on never reach a pool; they are still counted as linked.
        if (i >= kPooledLinks) {
            ++count.beyondPoolBound;
            continue;
        }
        const auto level = LevelNamed(c.LinkLevel[i]);
        if (!level) {
            ++count.otherLevel;
            continue;
        }
        const QuestionPool& pool = PoolOf(c, *level);
        int& cursor = cursors[*level];
        // A link that does not match its level's cursor entry was left out of the pool and counts
        // as disabled, leaving the cursor where it is. With High links A, B, C and B disabled, the
        // pool is A, C: A matches cursor 0, B misses cursor 1 (C), and C then matches cursor 1.
        if (cursor >= pool.count ||
            pool.entries[static_cast<std::size_t>(cursor)].SetName != question.first ||
            pool.entries[static_cast<std::size_t>(cursor)].BankNo != question.second) {
            ++count.disabled;
            continue;
        }
        const int index = cursor++;
        const bool last = index == pool.count - 1;
        // CanEverBeDrawn decides; a refused last entry counts as lastPoolEntry, any other refused
        // entry as firstLowEntry.
        if (!CanEverBeDrawn(*level, index, pool.count)) {
            ++(last ? count.lastPoolEntry : count.firstLowEntry);
        } else {
            drawable.insert(question);
        }
    }
    count.linkedQuestions = static_cast<int>(linked.size());
    // Counted on distinct questions, so one refused at one link but drawable at another is not
    // counted as never drawn.
    count.neverDrawn = static_cast<int>(linked.size() - drawable.size());
    return count;
}

} // namespace corvane::tool
