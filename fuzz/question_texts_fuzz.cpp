// libFuzzer target: the question text loader with the descrambler, as the exam window's
// start-up and the review use it.
//
// Input: parts separated by lines "\n====\n":
//   0      the bank-number cell of the reviewed question (the review reads set "S" by it)
//   1..6   the stored (scrambled) files of question 1 of set "S": Ques\Question0.txt,
//          Ansa\Answera0.txt, Ansb, Ansc, Ansd and Correct\Correct0.txt
//   7..12  the same of question 2, and so on: the paper has one question for every six parts
//          begun, at least one and at most four. A part the input lacks is a missing file.
// The paper is prepared (texts loaded, answer order drawn), each question's answers are put in
// their boxes, and then question 1 is reviewed.
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/exam/paper_refused.h"
#include "core/exam/shown_answers.h"
#include "core/platform/random_source.h"
#include "core/program_state.h"
#include "core/results/review_question.h"
#include "core/selection/prepare_paper.h"
#include "fuzz_bank.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using namespace corvane;
using bank_paths::QuestionFile;

constexpr std::array<QuestionFile, 6> kFiles = {QuestionFile::Question, QuestionFile::AnswerA,
                                                QuestionFile::AnswerB,  QuestionFile::AnswerC,
                                                QuestionFile::AnswerD,  QuestionFile::Correct};
constexpr std::size_t kMostQuestions = 4;
constexpr uint64_t kSeed = 7;

bool TextsEmpty(const ExamTables& exam) {
    for (std::size_t i = 0; i < kMostQuestions; ++i) {
        if (!exam.QuestionText[i].empty() || !exam.CorrectLetter[i].empty()) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto sections = fuzz::SplitSections(data, size);
    fuzz::FuzzBank& bank = fuzz::FuzzBank::Fresh();
    const std::size_t fileParts = sections.size() - 1;
    std::size_t questions = (fileParts + kFiles.size() - 1) / kFiles.size();
    questions = questions < 1 ? 1 : questions > kMostQuestions ? kMostQuestions : questions;

    ProgramState* const state = &fuzz::FreshState();
    ExamTables& exam = state->exam;
    for (std::size_t q = 0; q < questions; ++q) {
        const int bankNo = static_cast<int>(q) + 1;
        for (std::size_t f = 0; f < kFiles.size(); ++f) {
            if (const auto* file = fuzz::Section(sections, 1 + q * kFiles.size() + f)) {
                bank.Write(bank_paths::QuestionFilePath(kFiles[f], "S", bankNo), *file);
            }
        }
        exam.QuestionLevel[q] = "High";
        exam.QuestionPoints[q] = "1";
        exam.QuestionSetName[q] = "S";
        exam.QuestionBankNo[q] = static_cast<int16_t>(bankNo);
    }

    RandomSource random(kSeed);
    try {
        PreparePaper(exam, state->composer, bank.root(), random);
        for (std::size_t q = 0; q < questions; ++q) {
            ShownAnswersAt(exam, q);
        }
    } catch (const PaperRefused&) {
        if (!TextsEmpty(exam)) {
            fuzz::Fail("a refused paper changed the text tables");
        }
    }

    ResultTables& results = state->results;
    results.QuestionCount = static_cast<int16_t>(questions);
    results.ReviewedQuestion = 0;
    try {
        LoadReviewTexts(results, bank.root(), "S", sections[0]);
        ReviewedAnswerBoxes(exam, results);
    } catch (const BankError&) {
        // "There is no refference for this question."
    }
    bank.CheckUnchanged();
    return 0;
}
