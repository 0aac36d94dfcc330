#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/figures/fill_figure_list.h"
#include "core/program_state.h"
#include "core/results/result_pages.h"
#include "core/results/review_question.h"
#include "tests/support/temp_bank.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

TEST(FillFigureList, ReadsTheFigArrayOfTheQuestionOnScreen) {
    test::TempBank bank;
    auto exam = std::make_unique<ExamTables>();
    auto figures = std::make_unique<FigureTables>();
    exam->QuestionSetName[1] = "Nav";
    exam->QuestionBankNo[1] = 12;
    exam->CurrentQuestion = 1;
    bank.writer().WriteFields(bank_paths::RefsFile("Nav", 12, "FigArray.txt"),
                              {"c12", "c13", "", "", "", "", "", "", "", "", ""});
    const FigureListing listing = FillFigureList(*exam, *figures, bank.root());
    EXPECT_EQ(listing.entries, (std::vector<int>{0, 1}));
    EXPECT_EQ(figures->QuestionFigures[1], "c13");
    EXPECT_EQ(figures->AnswerFigures[1], "");
}

// A question whose set name climbs out of the bank: its reference folder would be a folder
// beside the bank, whose files must not be read. The paper never gets such a question (its
// question files are not found either); the readers of the reference folder refuse it too.
TEST(ReferenceFolderNames, ASetNameThatClimbsOutReadsNothingOutsideTheBank) {
    test::TempBank bank;
    const std::filesystem::path outside = bank.root().native().string() + "-outside";
    const std::filesystem::path refs = outside / "SRef" / "Q1";
    std::filesystem::create_directories(refs);
    for (const char* file : {"Area.txt", "Comments.txt", "FigArray.txt", "AnsFigArray.txt"}) {
        std::ofstream(refs / file) << "TRAP,TRAP\r\n";
    }

    auto state = std::make_unique<ProgramState>();
    state->exam.QuestionSetName[0] = "..\\..\\" + outside.filename().string() + "\\S";
    state->exam.QuestionBankNo[0] = 1;
    state->exam.QuestionLevel[0] = "High";
    state->exam.QuestionPoints[0] = "1";
    state->results.QuestionCount = 1;
    state->results.ReviewedQuestion = 0;

    const FigureListing questionFigures = FillFigureList(state->exam, state->figures, bank.root());
    EXPECT_TRUE(questionFigures.entries.empty());
    EXPECT_FALSE(questionFigures.complete);
    EXPECT_TRUE(FillAnswerFigureList(state->exam, state->results, state->figures, bank.root(), "1")
                    .entries.empty());
    EXPECT_EQ(state->figures.QuestionFigures[0], "");
    EXPECT_EQ(LoadAreasFirstPage(state->exam, state->results, bank.root())[0], "");
    EXPECT_THROW(LoadReferenceComments(state->exam, state->results, bank.root(), "1"), BankError);
    EXPECT_EQ(state->results.ReferenceComments, "");
    std::filesystem::remove_all(outside);
}

} // namespace
} // namespace corvane
