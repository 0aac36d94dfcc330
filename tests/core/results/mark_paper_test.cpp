/*
 * Tests MarkPaper, which marks a seated paper from the exam tables. It writes each position's
 * verdict, answer and correct letter into the result tables and returns a score line of marks,
 * possible marks, percentage and verdict. SeatPaper takes one letter per question; as the verdict
 * test shows, 'r' marks a right answer, 'w' a wrong one and '-' none. Marks are rounded half to
 * even after every addition. A paper that cannot be marked throws PaperRefused and leaves the
 * result tables empty. Marking also puts the result paging back to page one.
 */
#include "core/exam/paper_refused.h"
#include "core/program_state.h"
#include "core/results/mark_paper.h"
#include "tests/support/case_name.h"
#include "tests/support/paper_fixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

using test::Answers;
using test::SeatPaper;

struct ScoreCase {
    const char* name;
    int right;
    int questions;
    int passMark;
    ScoreLine expected;
};

class MarkPaperScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(MarkPaperScore, ShowsMarksPercentageCutDownAndVerdict) {
    const ScoreCase& c = GetParam();
    auto state = std::make_unique<ProgramState>();
    // c.right right answers are followed by wrong ones, so the paper holds c.questions questions
    // in all.
    SeatPaper(state->exam, Answers(c.right, 'r') + Answers(c.questions - c.right, 'w'));
    state->test.PassMark = static_cast<int16_t>(c.passMark);

    const ScoreLine score = MarkPaper(state->exam, state->test, state->results);

    EXPECT_EQ(score.marksObtained, c.expected.marksObtained);
    EXPECT_EQ(score.marksPossible, c.expected.marksPossible);
    EXPECT_EQ(score.percentage, c.expected.percentage);
    EXPECT_EQ(score.verdict, c.expected.verdict);
    EXPECT_EQ(state->results.MarksObtained, c.right);
    EXPECT_EQ(state->results.QuestionCount, c.questions);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, MarkPaperScore,
    ::testing::Values(
        ScoreCase{"p75_31of42_fails_at_73", 31, 42, 75, {"31", "42", "73", "Failed"}},
        ScoreCase{"p75_63of84_passes_at_75", 63, 84, 75, {"63", "84", "75", "Passed"}},
        ScoreCase{"p75_56of75_passes_at_74", 56, 75, 75, {"56", "75", "74", "Passed"}},
        ScoreCase{"p75_exactly74_fails", 37, 50, 75, {"37", "50", "74", "Failed"}},
        ScoreCase{"m48of50_shows_96", 48, 50, 75, {"48", "50", "96", "Passed"}},
        ScoreCase{"m29of100_is_29_not_28", 29, 100, 30, {"29", "100", "29", "Failed"}},
        ScoreCase{"none_right", 0, 20, 75, {"0", "20", "0", "Failed"}},
        ScoreCase{"pass_mark_0_passes_all", 0, 20, 0, {"0", "20", "0", "Passed"}}),
    test::CaseName{});

TEST(MarkPaper, VerdictPerPositionWithAQuestionAndCountToTheLastOne) {
    auto state = std::make_unique<ProgramState>();
    ExamTables& exam = state->exam;
    SeatPaper(exam, "rw-rw--w");
    // A gap: position 5 holds no question, so it gets no verdict; the count still runs to 8.
    exam.QuestionSetName[5].clear();
    // Position 2 was seated with no answer; giving it the shown correct letter makes it Correct,
    // so the verdict compares CandidateAnswer with ShownCorrectLetter.
    exam.ShownCorrectLetter[2] = "c";
    exam.CandidateAnswer[2] = "c"; // the box that showed the correct answer

    MarkPaper(exam, state->test, state->results);

    const ResultTables& r = state->results;
    const char* const expected[] = {"Correct", "Wrong", "Correct",    "Correct",
                                    "Wrong",   "",      "No Attempt", "Wrong"};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(r.QuestionResult[i], expected[i]) << "position " << i;
        EXPECT_EQ(r.MarkedAnswer[i], exam.CandidateAnswer[i]);
        EXPECT_EQ(r.MarkedCorrectLetter[i], exam.ShownCorrectLetter[i]);
    }
    // Positions past the last question get no verdict.
    EXPECT_EQ(r.QuestionResult[8], "");
    // The count is 8, although position 5 is a gap; the 3 marks come from positions 0, 2 and 3.
    EXPECT_EQ(r.QuestionCount, 8);
    EXPECT_EQ(r.MarksObtained, 3);
}

TEST(MarkPaper, MarksAreRoundedHalfToEvenAfterEveryAddition) {
    auto state = std::make_unique<ProgramState>();
    SeatPaper(state->exam, "rrr", "1.5");
    // A nonzero total is required, because a total of 0 is refused in the test below.
    state->exam.TotalPoints = 5;
    // 1.5 -> 2, 2 + 1.5 = 3.5 -> 4, 4 + 1.5 = 5.5 -> 6 (a single rounding of 4.5 would give 4).
    EXPECT_EQ(MarkPaper(state->exam, state->test, state->results).marksObtained, "6");
}

TEST(MarkPaper, MarkingTwiceGivesTheSameTablesAndPutsThePagesBackToPageOne) {
    auto state = std::make_unique<ProgramState>();
    SeatPaper(state->exam, Answers(30, 'r') + Answers(20, 'w') + Answers(10, '-'));
    const ScoreLine first = MarkPaper(state->exam, state->test, state->results);
    // A copy of the tables after the first marking, to compare with the second.
    const auto once = std::make_unique<ResultTables>(state->results);
    // Paging is moved away from page one, so the second marking has something to reset.
    state->results.ResultPage = 2;
    state->results.ThirdPagePending = 1;

    const ScoreLine second = MarkPaper(state->exam, state->test, state->results);

    EXPECT_EQ(second.marksObtained, first.marksObtained);
    EXPECT_EQ(second.percentage, first.percentage);
    EXPECT_EQ(state->results.QuestionResult, once->QuestionResult);
    EXPECT_EQ(state->results.MarkedAnswer, once->MarkedAnswer);
    EXPECT_EQ(state->results.QuestionCount, once->QuestionCount);
    EXPECT_EQ(state->results.ResultPage, 0);
    EXPECT_EQ(state->results.ThirdPagePending, 0);
}

TEST(MarkPaper, APaperThatCannotBeMarkedIsRefusedAndNothingIsWritten) {
    auto state = std::make_unique<ProgramState>();
    SeatPaper(state->exam, "rr");
    // A total of zero points makes the paper impossible to mark.
    state->exam.TotalPoints = 0;
    EXPECT_THROW(MarkPaper(state->exam, state->test, state->results), PaperRefused);

    // Points that do not parse as numbers are refused, and the message quotes the bad value.
    SeatPaper(state->exam, "rr", "two");
    state->exam.TotalPoints = 2;
    try {
        MarkPaper(state->exam, state->test, state->results);
        FAIL() << "marked a paper whose points are not numbers";
    } catch (const PaperRefused& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("\"two\""), std::string::npos);
    }
    // Neither refusal leaves a verdict or a count behind.
    EXPECT_EQ(state->results.QuestionResult[0], "");
    EXPECT_EQ(state->results.QuestionCount, 0);
}

} // namespace
} // namespace corvane
