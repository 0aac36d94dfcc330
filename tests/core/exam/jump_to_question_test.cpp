/*
 * Checks jumping straight to a numbered box and recording which question was last shown. The jump
 * changes only CurrentQuestion. NoteQuestionShown then copies it into LastShownQuestion, so the
 * two fields are updated by separate calls in that order. Both checks are parameterised over named
 * cases.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/move_question.h"
#include "core/exam/note_question_shown.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

// Only level and text are filled, for positions 0 to length-1; the rest keep their defaults.
std::unique_ptr<ExamTables> PaperOf(std::size_t length) {
    auto exam = std::make_unique<ExamTables>();
    for (std::size_t i = 0; i < length; ++i) {
        exam->QuestionLevel[i] = "Low";
        exam->QuestionText[i] = "Question " + std::to_string(i + 1);
    }
    return exam;
}

// index is the box to jump to, and moves is whether the jump should succeed.
struct JumpCase {
    const char* name;
    std::size_t paperLength;
    int index;
    bool moves;
};

class JumpToQuestionTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(JumpToQuestionTest, GoesOnlyToBoxesWithAQuestion) {
    const JumpCase& c = GetParam();
    auto exam = PaperOf(c.paperLength);
    exam->CurrentQuestion = 1;
    exam->LastShownQuestion = 1;
    // On a refused jump CurrentQuestion stays at the 1 set above.
    EXPECT_EQ(JumpToQuestion(*exam, c.index), c.moves);
    EXPECT_EQ(exam->CurrentQuestion, c.moves ? c.index : 1);
    // The box being left is the display's business: the jump does not touch it.
    EXPECT_EQ(exam->LastShownQuestion, 1);
}

// Every target below the paper's length moves, including the current box. A box at or past the
// length, a negative index, 95 on a 75-question paper and 96 on a 100-question paper are refused,
// so length alone does not decide.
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

struct ShownCase {
    const char* name;
    int16_t current;
    int16_t lastShown;
};

class NoteQuestionShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(NoteQuestionShownTest, TheLastShownQuestionFollowsTheCurrentOne) {
    auto exam = PaperOf(20);
    exam->CurrentQuestion = GetParam().current;
    exam->LastShownQuestion = GetParam().lastShown;
    // Whatever LastShownQuestion held, even 17 after a jump back to 2, it becomes CurrentQuestion,
    // which is left unchanged.
    NoteQuestionShown(*exam);
    EXPECT_EQ(exam->LastShownQuestion, GetParam().current);
    EXPECT_EQ(exam->CurrentQuestion, GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoteQuestionShownTest,
                         ::testing::Values(ShownCase{"FirstDrawing", 0, 0},
                                           ShownCase{"AfterNext", 5, 4},
                                           ShownCase{"AfterAJumpBack", 2, 17}),
                         test::CaseName{});

} // namespace
} // namespace corvane
