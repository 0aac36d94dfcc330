/*
 * Tests ResetTables and EndExamination on a ProgramState filled with the values of a finished
 * examination. ResetTables is expected to return the test settings, the composer, the selected
 * area, and the exam and result tables to the values of a fresh ProgramState. It must leave alone
 * the result page, the reviewed row and question, the figure choice and the selection dialog's
 * lists. EndExamination is expected to set the result page and the current question back to zero
 * while still keeping the reviewed question.
 */
#include "core/program_state.h"
#include "core/reset_tables.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

TEST(ResetTables, EmptiesTheExaminationAndKeepsWhatTheNextOneNeeds) {
    auto state = std::make_unique<ProgramState>();
    state->test.TestLabel = "PPL";
    state->test.PassMark = 75;
    // Entries far into the tables, such as 1999 and 1500, check that the reset covers whole tables
    // and not just a leading part.
    state->composer.LinkSetName[1999] = "AirLaw";
    state->composer.LowPool.count = 3;
    state->selection.SelectedArea = "PPL Aeroplane";
    state->selection.AreaList[0] = "PPL Aeroplane";
    state->selection.TestList[0] = "Air Law";
    ExamTables& exam = state->exam;
    exam.QuestionText[1500] = "text";
    exam.CandidateAnswer[75] = "a";
    exam.TagState[75] = kTagged;
    exam.TotalPoints = 40;
    exam.CurrentQuestion = 12;
    exam.WorkAreaWidth = 12000;
    exam.TestStarted = 1;
    exam.ElapsedMinutes = 3.5;
    exam.TimeOver = 1;
    exam.WarningShown = 1;
    exam.StartFlashOn = 1;
    ResultTables& results = state->results;
    results.QuestionResult[500] = "Wrong";
    results.MarkedAnswer[100] = "b";
    results.MarkedCorrectLetter[500] = "c";
    results.QuestionCount = 40;
    results.MarksObtained = 30;
    results.ThirdPagePending = 1;
    results.AreaText[500] = "Navigation";
    results.ReferenceComments = "comments";
    results.ReviewQuestionText = "question";
    results.ReviewAnswerTextD = "d";
    results.PrintedRows = 45;
    results.ReportRow = 3;
    results.ResultPage = 2;
    results.ReviewedRow = 4;
    results.ReviewedQuestion = 58;
    state->figures.QuestionFigures[10] = "wind_triangle";
    state->figures.ChosenFigure = "3";
    state->figures.ChosenFigureKind = 1;

    ResetTables(*state);

    // A freshly built state is the reference: comparing whole arrays against it checks every
    // element at once.
    const auto empty = std::make_unique<ProgramState>();
    EXPECT_EQ(state->test.TestLabel, "");
    EXPECT_EQ(state->test.PassMark, 0);
    EXPECT_EQ(state->composer.LinkSetName, empty->composer.LinkSetName);
    EXPECT_EQ(state->composer.LowPool.count, 0);
    EXPECT_EQ(state->selection.SelectedArea, "");
    EXPECT_EQ(exam.QuestionText, empty->exam.QuestionText);
    EXPECT_EQ(exam.CandidateAnswer, empty->exam.CandidateAnswer);
    EXPECT_EQ(exam.TagState, empty->exam.TagState);
    // The flags and counters are summed so that one assertion expects them all back at zero.
    EXPECT_EQ(exam.TotalPoints + exam.CurrentQuestion + exam.WorkAreaWidth + exam.TestStarted +
                  exam.TimeOver + exam.WarningShown + exam.StartFlashOn,
              0);
    EXPECT_EQ(exam.ElapsedMinutes, 0);
    EXPECT_EQ(results.QuestionResult, empty->results.QuestionResult);
    EXPECT_EQ(results.MarkedAnswer, empty->results.MarkedAnswer);
    EXPECT_EQ(results.MarkedCorrectLetter, empty->results.MarkedCorrectLetter);
    EXPECT_EQ(results.AreaText, empty->results.AreaText);
    EXPECT_EQ(results.QuestionCount + results.MarksObtained + results.ThirdPagePending +
                  results.PrintedRows + results.ReportRow,
              0);
    // The concatenation is empty only if every one of these strings is empty.
    EXPECT_EQ(results.ReferenceComments + results.ReviewQuestionText + results.ReviewAnswerTextD,
              "");

    // Left alone: the page on screen, the reviewed question, the figures, the dialog's lists.
    EXPECT_EQ(results.ResultPage, 2);
    EXPECT_EQ(results.ReviewedRow, 4);
    EXPECT_EQ(results.ReviewedQuestion, 58);
    EXPECT_EQ(state->figures.QuestionFigures[10], "wind_triangle");
    EXPECT_EQ(state->figures.ChosenFigure, "3");
    // The figure choice survives the reset, so a figure chosen before it still leads to the same
    // file.
    EXPECT_EQ(state->figures.ChosenFigureKind, 1);
    EXPECT_EQ(state->selection.AreaList[0], "PPL Aeroplane");
    EXPECT_EQ(state->selection.TestList[0], "Air Law");
}

TEST(EndExamination, AlsoPutsThePageAndTheCurrentQuestionBackToTheStart) {
    auto state = std::make_unique<ProgramState>();
    state->results.ResultPage = 2;
    state->exam.CurrentQuestion = 7;
    state->results.ReviewedQuestion = 58;
    // The page is at 2 and the current question at 7 before the call, so both must visibly return
    // to zero.
    EndExamination(*state);
    EXPECT_EQ(state->results.ResultPage, 0);
    EXPECT_EQ(state->exam.CurrentQuestion, 0);
    // The reviewed question set to 58 survives, just as it does under ResetTables.
    EXPECT_EQ(state->results.ReviewedQuestion, 58);
}

} // namespace
} // namespace corvane
