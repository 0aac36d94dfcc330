// libFuzzer target: the Area.txt and Comments.txt readers of the result window and the review.
//
// Input: parts separated by lines "\n====\n", each written only when the input has it:
//   0  Refs\SRef\Q1\Area.txt      (question 1 of the paper: set "S", bank number 1)
//   1  Refs\SRef\Q1\Comments.txt
//   2  Refs\SRef\Q2\Area.txt      (question 2: set "S", bank number 2)
// The first result page's area column is loaded, then question 1 is reviewed.
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/program_state.h"
#include "core/results/result_pages.h"
#include "core/results/review_question.h"
#include "fuzz_bank.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    const auto sections = fuzz::SplitSections(data, size);
    fuzz::FuzzBank& bank = fuzz::FuzzBank::Fresh();
    const std::string parts[] = {bank_paths::RefsFile("S", 1, "Area.txt"),
                                 bank_paths::RefsFile("S", 1, "Comments.txt"),
                                 bank_paths::RefsFile("S", 2, "Area.txt")};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        if (const auto* file = fuzz::Section(sections, i)) {
            bank.Write(parts[i], *file);
        }
    }

    ProgramState* const state = &fuzz::FreshState();
    ExamTables& exam = state->exam;
    ResultTables& results = state->results;
    for (std::size_t q = 0; q < 2; ++q) {
        exam.QuestionLevel[q] = "High";
        exam.QuestionPoints[q] = "1";
        exam.QuestionSetName[q] = "S";
        exam.QuestionBankNo[q] = static_cast<int16_t>(q + 1);
        results.QuestionResult[q] = "Correct";
    }
    results.QuestionCount = 2;

    const AreaColumn areas = LoadAreasFirstPage(exam, results, bank.root());
    for (std::size_t r = 2; r < areas.size(); ++r) {
        if (!areas[r].empty()) {
            fuzz::Fail("a row without a question shows an area");
        }
    }
    ChooseReviewedQuestion(results, 0);
    try {
        LoadReferenceComments(exam, results, bank.root(), "1");
    } catch (const BankError&) {
        // "There is no refference for this question."
    }
    bank.CheckUnchanged();
    return 0;
}
