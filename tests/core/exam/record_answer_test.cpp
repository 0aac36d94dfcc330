/*
 * Checks that a second click clears an answer and that answering a tagged question removes its
 * tag.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/record_answer.h"
#include "core/exam/tag_questions.h"
#include "tests/support/paper_fixture.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(RecordAnswer, AClickRecordsAClickOnAnAnsweredQuestionClears) {
    auto exam = test::UnansweredPaper(3);
    exam->CurrentQuestion = 1;
    EXPECT_EQ(RecordAnswer(*exam, "a"), AnswerOutcome::Recorded);
    EXPECT_EQ(exam->CandidateAnswer[1], "a");
    // Any letter clicked on an answered question clears it, so "b" removes "a" instead of
    // replacing it.
    EXPECT_EQ(RecordAnswer(*exam, "b"), AnswerOutcome::Cleared);
    EXPECT_EQ(exam->CandidateAnswer[1], "");
    EXPECT_EQ(RecordAnswer(*exam, "b"), AnswerOutcome::Recorded);
    EXPECT_EQ(exam->CandidateAnswer[1], "b");
}

TEST(RecordAnswer, AnsweringATaggedQuestionRemovesTheTag) {
    auto exam = test::UnansweredPaper(3);
    exam->CurrentQuestion = 2;
    EXPECT_TRUE(ToggleTag(*exam));
    EXPECT_EQ(exam->TagState[2], kTagged);
    // The tag set by ToggleTag is dropped by the same call that records "c".
    EXPECT_EQ(RecordAnswer(*exam, "c"), AnswerOutcome::RecordedAndUntagged);
    EXPECT_EQ(exam->TagState[2], kUntagged);
}

} // namespace
} // namespace corvane
