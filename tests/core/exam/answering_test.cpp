/*
 * Exercises answering a paper held in ExamTables: recording and clearing answers, tagging
 * questions, stepping between questions and choosing how to finish. Each test builds a fresh paper
 * with Paper. It then sets CurrentQuestion or a flag directly, calls the function under test, and
 * checks both the outcome it returns and the tables it changes. Tagging and answering share
 * TagState, so the tag must be set before RecordAnswer for the untagging outcome to appear.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/finish_paper.h"
#include "core/exam/move_question.h"
#include "core/exam/record_answer.h"
#include "core/exam/tag_questions.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

// Fills positions 0 to count-1 with a Low level, one point and a one-based text, and sets
// TotalPoints to count; a paper of 3 is therefore worth 3 points, and positions from count on keep
// their defaults.
std::unique_ptr<ExamTables> Paper(std::size_t count) {
    auto exam = std::make_unique<ExamTables>();
    for (std::size_t i = 0; i < count; ++i) {
        exam->QuestionLevel[i] = "Low";
        exam->QuestionPoints[i] = "1";
        exam->QuestionText[i] = "Question " + std::to_string(i + 1);
    }
    exam->TotalPoints = static_cast<int32_t>(count);
    return exam;
}

TEST(RecordAnswer, AClickRecordsAClickOnAnAnsweredQuestionClears) {
    auto exam = Paper(3);
    exam->CurrentQuestion = 1;
    EXPECT_EQ(RecordAnswer(*exam, "a"), AnswerOutcome::Recorded);
    EXPECT_EQ(exam->CandidateAnswer[1], "a");
    // A click on an answered question clears it, whatever the letter. So "b" here removes "a"
    // instead of replacing it, and only the next click records "b".
    EXPECT_EQ(RecordAnswer(*exam, "b"), AnswerOutcome::Cleared);
    EXPECT_EQ(exam->CandidateAnswer[1], "");
    EXPECT_EQ(RecordAnswer(*exam, "b"), AnswerOutcome::Recorded);
    EXPECT_EQ(exam->CandidateAnswer[1], "b");
}

TEST(RecordAnswer, AnsweringATaggedQuestionRemovesTheTag) {
    auto exam = Paper(3);
    exam->CurrentQuestion = 2;
    EXPECT_TRUE(ToggleTag(*exam));
    EXPECT_EQ(exam->TagState[2], kTagged);
    // Answering a tagged question records the letter and drops the tag in the same call, which the
    // distinct outcome reports.
    EXPECT_EQ(RecordAnswer(*exam, "c"), AnswerOutcome::RecordedAndUntagged);
    EXPECT_EQ(exam->TagState[2], kUntagged);
}

TEST(TagQuestions, TagUntagAndCancelAll) {
    auto exam = Paper(20);
    exam->CurrentQuestion = 11;
    EXPECT_TRUE(ToggleTag(*exam));
    // NumberBoxText takes a zero-based position and shows it one-based, so position 11 reads "12",
    // with a star appended when tagged.
    EXPECT_EQ(NumberBoxText(11, true), "12*");
    EXPECT_FALSE(ToggleTag(*exam));
    EXPECT_EQ(exam->TagState[11], kUntagged);
    EXPECT_EQ(NumberBoxText(11, false), "12");

    exam->CurrentQuestion = 3;
    ToggleTag(*exam);
    exam->CurrentQuestion = 17;
    ToggleTag(*exam);
    // The lowest tagged position, 3, is found first. CancelAllTags returns the positions it
    // cleared in ascending order, after which no tagged position is found.
    EXPECT_EQ(FirstTaggedPosition(*exam), 3u);
    EXPECT_EQ(CancelAllTags(*exam), (std::vector<std::size_t>{3, 17}));
    EXPECT_FALSE(FirstTaggedPosition(*exam));
    EXPECT_EQ(exam->TagState[3], kUntagged);
}

TEST(TagQuestions, OnlyPositionsUpTo75AreExamined) {
    auto exam = Paper(3);
    // Position 75 is found on a paper of only 3 questions, so the tag scan covers positions up to
    // 75 regardless of the paper's length.
    EXPECT_FALSE(IsTagged(*exam, 76));
    exam->TagState[75] = kTagged;
    EXPECT_EQ(FirstTaggedPosition(*exam), 75u);
}

// Moving returns whether CurrentQuestion changed. On 3 questions the positions run 0 to 2, and at
// either end the move returns false and stays put.
TEST(MoveQuestion, PreviousOnTheFirstAndNextOnTheLastChangeNothing) {
    auto exam = Paper(3);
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

// An unstarted paper gives NotStarted first. Once started, any tag gives ShowTags, even after
// TimeOver is set. Only a started, untagged paper whose time is over gives MarkNow; otherwise the
// answer is Confirm.
TEST(FinishPaper, DecidesByStartTagsAndTime) {
    auto exam = Paper(5);
    EXPECT_EQ(DecideFinish(*exam), FinishStep::NotStarted);
    exam->TestStarted = 1;
    EXPECT_EQ(DecideFinish(*exam), FinishStep::Confirm);
    exam->TagState[4] = kTagged;
    EXPECT_EQ(DecideFinish(*exam), FinishStep::ShowTags);
    exam->TimeOver = 1;
    EXPECT_EQ(DecideFinish(*exam), FinishStep::ShowTags);
    exam->TagState[4] = kUntagged;
    EXPECT_EQ(DecideFinish(*exam), FinishStep::MarkNow);
}

TEST(FinishPaper, TheConfirmationNamesTheRemainingMinutes) {
    auto exam = Paper(30);
    // 30 points allow 60 minutes, and one eighth of a minute used leaves 59.875, shown as 59.9.
    exam->ElapsedMinutes = 0.125;
    EXPECT_EQ(FinishConfirmationText(*exam),
              "You Still have 59.9 minutes of your alotted time to go. To continue with the test, "
              "click 'Revert to Test', to proceed to the result, click 'Get Result'. ");
}

} // namespace
} // namespace corvane
