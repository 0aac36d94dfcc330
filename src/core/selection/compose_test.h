#pragma once

#include <string>
#include <string_view>

namespace corvane {

class DataRoot;
class RandomSource;
struct ComposerTables;
struct ExamTables;
struct TestParameters;

// What the dialog says when a test cannot be read or composed; the dialog then stays open.
inline constexpr std::string_view kTestSetNotPrepared =
    "A Test-set has not been prepared for this test!";

struct ComposeOutcome {
    enum class Kind { Paper, Shortage, Failure };
    Kind kind = Kind::Failure;
    std::string message; // the shortage message, or kTestSetNotPrepared
    std::string detail;  // what failed and the file, for the bank tool and tests
};

// The tables a composition reads and fills: the test's parameters, the composer's links, pools
// and working values, and the examination tables that receive the paper.
struct CompositionTables {
    TestParameters& test;
    ComposerTables& composer;
    ExamTables& exam;
};

// Builds the pools of the test, reads its definition again, shares the point budget among the
// levels, draws each level from its pool, lays the paper out (Medium, first half of Low, High,
// rest of Low) and takes an excess of points out again. The examination tables receive only a
// whole paper (and ElapsedMinutes 0): a failure never leaves part of one behind. Shows nothing
// and ends nothing: the caller reports a shortage and ends the program, or reports a failure.
ComposeOutcome ComposeTest(const CompositionTables& tables, const DataRoot& root,
                           RandomSource& random, std::string_view area, std::string_view testName);

// The same composition on the pools and test parameters that an earlier ComposeTest of this
// test left in the tables, without reading its files again: for the bank tool, which composes
// a test thousands of times. The area and test name only name the definition in failures.
ComposeOutcome ComposeFromPools(const CompositionTables& tables, RandomSource& random,
                                std::string_view area, std::string_view testName);

// Takes the points drawn beyond the High target (composer.High.Overshoot, which includes what
// the lower levels carried up) out of the paper at positions 0 to lastPosition: one-point
// questions first, then two-point ones and so on up to five, each step going on only while the
// excess is larger than its points. Whatever cannot be taken out exactly stays on the paper.
void CorrectOvershoot(ComposerTables& composer, ExamTables& exam, int lastPosition);

// Takes the question at position out of the paper: the entries behind it, up to lastPosition,
// move one forward, the entry at lastPosition is emptied and lastPosition moves back by one.
void RemovePaperEntry(ExamTables& exam, int position, int& lastPosition);

} // namespace corvane
