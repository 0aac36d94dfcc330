/*
 * Exercises the review of one marked question: choosing a row on a result page, loading that row's
 * reference comments and question texts from a temporary bank, placing the bank's answers in the
 * boxes the candidate saw, and wording the answer lines. Before each test the fixture seats a
 * 33-question paper and marks it, so every choice made here reads the marking tables that
 * MarkPaper filled. The texts tests need no paper and read a bank of question files instead.
 */
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/program_state.h"
#include "core/results/mark_paper.h"
#include "core/results/result_pages.h"
#include "core/results/review_question.h"
#include "tests/support/paper_fixture.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

using test::Answers;
using test::SeatPaper;

class ReviewQuestionTest : public ::testing::Test {
protected:
    // SeatPaper fills the exam tables that MarkPaper then marks into the results, so the two calls
    // must run in this order.
    ReviewQuestionTest() {
        SeatPaper(state->exam, "rw-" + Answers(30, 'r'));
        MarkPaper(state->exam, state->test, state->results);
    }

    test::TempBank bank;
    // gtest builds a new fixture for every test, so each test starts from a fresh state and its
    // own bank.
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
};

// A later page shifts its rows by 27 positions: row 4 of the second page reviews position 31, and
// row 20 reviews position 47 in a test below.
TEST_F(ReviewQuestionTest, ARowOfALaterPageReviewsItsPosition) {
    NextResultPage(state->results);
    ChooseReviewedQuestion(state->results, 4);
    EXPECT_EQ(state->results.ReviewedRow, 4);
    EXPECT_EQ(state->results.ReviewedQuestion, 31);
}

// The row's set and the cell's number name the file, here Set0Ref\Q2. Only the text before the
// first comma is kept, so the rest of the sentence is dropped.
TEST_F(ReviewQuestionTest, CommentsAreTheFirstFieldOfTheRowsReferenceFile) {
    bank.writer().WriteFile("C:\\Corvane\\Refs\\Set0Ref\\Q2\\Comments.txt",
                            "Class E is controlled airspace, IFR flights are separated.\r\n");
    ChooseReviewedQuestion(state->results, 1);
    LoadReferenceComments(state->exam, state->results, bank.root(), "2");
    EXPECT_EQ(state->results.ReferenceComments, "Class E is controlled airspace");
}

// All three cases throw BankError: an empty file, a missing file, and a row past the end of the
// paper.
TEST_F(ReviewQuestionTest, NoCommentsForAMissingOrEmptyFileOrARowWithoutAQuestion) {
    bank.writer().WriteFile("C:\\Corvane\\Refs\\Set0Ref\\Q1\\Comments.txt", "");
    // A file that an empty row's cells would name, which must never be read for it.
    bank.writer().WriteFile("C:\\Corvane\\Refs\\Ref\\Q\\Comments.txt", "someone else's");
    ChooseReviewedQuestion(state->results, 0);
    EXPECT_THROW(LoadReferenceComments(state->exam, state->results, bank.root(), "1"), BankError);
    ChooseReviewedQuestion(state->results, 1);
    EXPECT_THROW(LoadReferenceComments(state->exam, state->results, bank.root(), "2"), BankError);
    NextResultPage(state->results);
    ChooseReviewedQuestion(state->results, 20); // position 47: past the 33 questions
    EXPECT_THROW(LoadReferenceComments(state->exam, state->results, bank.root(), ""), BankError);
}

// The candidate saw the correct answer in box c while the bank holds it under a, so texts a and c
// trade boxes and b and d stay where they are. Row 0 gives the case with no swap.
TEST_F(ReviewQuestionTest, AnswersStandInTheBoxesTheCandidateSawThem) {
    ResultTables& r = state->results;
    r.ReviewAnswerTextA = "bank a";
    r.ReviewAnswerTextB = "bank b";
    r.ReviewAnswerTextC = "bank c";
    r.ReviewAnswerTextD = "bank d";
    state->exam.CorrectLetter[1] = "a";
    state->exam.ShownCorrectLetter[1] = "c";
    ChooseReviewedQuestion(r, 1);
    EXPECT_EQ(ReviewedAnswerBoxes(state->exam, r),
              (AnswerBoxes{"bank c", "bank b", "bank a", "bank d"}));

    ChooseReviewedQuestion(r, 0); // correct letter equals the shown one
    EXPECT_EQ(ReviewedAnswerBoxes(state->exam, r),
              (AnswerBoxes{"bank a", "bank b", "bank c", "bank d"}));
}

// The cell holds a question number, and leading spaces are allowed. An empty cell, 0, a number
// past the 33 questions or a non-number throws. Question 3 was not answered, yet its correct line
// still names a box.
TEST_F(ReviewQuestionTest, AnswerLinesGiveTheBoxLettersOfTheRowsQuestion) {
    const ResultTables& r = state->results;
    EXPECT_EQ(ReviewAnswerLines(r, "    1").yours, "Your answer was: (a)");
    EXPECT_EQ(ReviewAnswerLines(r, "2").yours, "Your answer was: (b)");
    EXPECT_EQ(ReviewAnswerLines(r, "3").yours, "You did not answer this question.");
    EXPECT_EQ(ReviewAnswerLines(r, "3").correct, "The correct answer is: (a)");
    for (const char* cell : {"", "0", "34", "x"}) {
        EXPECT_THROW(ReviewAnswerLines(r, cell), BankError) << "cell '" << cell << "'";
    }
}

// The review reloads the texts of the question on its row from the bank.
class LoadReviewTextsTest : public ::testing::Test {
protected:
    void SetUp() override { test::WriteTextLoaderQuestions(bank.writer()); }

    test::TempBank bank;
};

// Loading twice into the same tables gives the same texts. Question 7 of Met has no fourth answer,
// so the "law D" left by Air Law is cleared to empty.
TEST_F(LoadReviewTextsTest, ReviewReloadGivesTheSamePlainTextsEveryTime) {
    auto results = std::make_unique<ResultTables>();
    for (int round = 0; round < 2; ++round) {
        LoadReviewTexts(*results, bank.root(), "Air Law", "3");
        EXPECT_EQ(results->ReviewQuestionText, "First line\r\nsecond line \xB0");
        EXPECT_EQ(results->ReviewAnswerTextA, "law a");
        EXPECT_EQ(results->ReviewAnswerTextD, "law D");
    }
    LoadReviewTexts(*results, bank.root(), "Met", "7");
    EXPECT_EQ(results->ReviewQuestionText, "Question seven");
    EXPECT_EQ(results->ReviewAnswerTextD, "");
}

// Loading needs only the question and answer texts, so it works without the Correct file. The
// loads for Met 2 and for x throw and leave the texts of the earlier load in place.
TEST_F(LoadReviewTextsTest, ReviewReloadNeedsNoCorrectFileAndKeepsOldTextsOnFailure) {
    std::filesystem::remove(
        bank.Native(bank_paths::QuestionFilePath(bank_paths::QuestionFile::Correct, "Met", 1)));
    auto results = std::make_unique<ResultTables>();
    LoadReviewTexts(*results, bank.root(), "Met", "1");
    EXPECT_EQ(results->ReviewQuestionText, "Question one");
    EXPECT_THROW(LoadReviewTexts(*results, bank.root(), "Met", "2"), BankError);
    EXPECT_THROW(LoadReviewTexts(*results, bank.root(), "Met", "x"), BankError);
    EXPECT_EQ(results->ReviewQuestionText, "Question one");
}

} // namespace
} // namespace corvane
