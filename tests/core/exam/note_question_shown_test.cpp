/*
 * Checks that NoteQuestionShown copies CurrentQuestion into LastShownQuestion without changing
 * CurrentQuestion.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/note_question_shown.h"
#include "tests/support/case_name.h"
#include "tests/support/paper_fixture.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::UnansweredPaper;

struct ShownCase {
    const char* name;
    int16_t current;
    int16_t lastShown;
};

class NoteQuestionShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(NoteQuestionShownTest, TheLastShownQuestionFollowsTheCurrentOne) {
    auto exam = UnansweredPaper(20);
    exam->CurrentQuestion = GetParam().current;
    exam->LastShownQuestion = GetParam().lastShown;
    // Moving forward (4 to 5) and jumping back (17 to 2) are treated alike: only the current value
    // matters.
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
