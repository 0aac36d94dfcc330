/*
 * Checks stepping one question back or forward and jumping straight to a box, on papers built by
 * UnansweredPaper. Each move returns whether CurrentQuestion changed. The jump cases cover the
 * paper's length, the last box, indexes past every box and a negative index.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/move_question.h"
#include "tests/support/case_name.h"
#include "tests/support/paper_fixture.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::UnansweredPaper;

TEST(MoveQuestion, PreviousOnTheFirstAndNextOnTheLastChangeNothing) {
    // Positions on 3 questions run 0 to 2: previous at 0 and next at 2 return false without
    // moving.
    auto exam = UnansweredPaper(3);
    EXPECT_FALSE(MoveToPreviousQuestion(*exam));
    EXPECT_EQ(exam->CurrentQuestion, 0);
    EXPECT_TRUE(MoveToNextQuestion(*exam));
    EXPECT_TRUE(MoveToNextQuestion(*exam));
    EXPECT_EQ(exam->CurrentQuestion, 2);
    EXPECT_FALSE(MoveToNextQuestion(*exam));
    EXPECT_EQ(exam->CurrentQuestion, 2);
    EXPECT_TRUE(MoveToPreviousQuestion(*exam));
    EXPECT_EQ(exam->CurrentQuestion, 1);
}

struct JumpCase {
    const char* name;
    std::size_t paperLength;
    int index;
    bool moves;
};

class JumpToQuestionTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(JumpToQuestionTest, GoesOnlyToBoxesWithAQuestion) {
    const JumpCase& c = GetParam();
    auto exam = UnansweredPaper(c.paperLength);
    exam->CurrentQuestion = 1;
    exam->LastShownQuestion = 1;
    EXPECT_EQ(JumpToQuestion(*exam, c.index), c.moves);
    // A refused jump leaves CurrentQuestion at 1.
    EXPECT_EQ(exam->CurrentQuestion, c.moves ? c.index : 1);
    // The box being left is the display's business: the jump does not touch it.
    EXPECT_EQ(exam->LastShownQuestion, 1);
}

// Only positions 0 to length-1 move. Box 75 on a full paper of 75, 95, 96 and -1 are refused.
INSTANTIATE_TEST_SUITE_P(Cases, JumpToQuestionTest,
                         ::testing::Values(JumpCase{"FirstBox", 3, 0, true},
                                           JumpCase{"LastQuestion", 3, 2, true},
                                           JumpCase{"TheQuestionShown", 3, 1, true},
                                           JumpCase{"BoxBeyondThePaper", 3, 3, false},
                                           JumpCase{"LastNumberedBoxOfAFullPaper", 75, 74, true},
                                           JumpCase{"BlankBoxOfAFullPaper", 75, 75, false},
                                           JumpCase{"LastBox", 75, 95, false},
                                           JumpCase{"BeyondTheBoxes", 100, 96, false},
                                           JumpCase{"NegativeIndex", 3, -1, false}),
                         test::CaseName{});

} // namespace
} // namespace corvane
