#include "prepare_paper.h"

#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/bank/bank_rules.h"
#include "core/bank/data_root.h"
#include "core/exam/draw_answer_order.h"
#include "core/exam/exam_tables.h"
#include "core/exam/load_question_texts.h"
#include "core/exam/paper_refused.h"
#include "core/exam/total_points.h"
#include "selection_tables.h"

#include <algorithm>
#include <string>

namespace corvane {

namespace {

constexpr std::size_t kClearedLinks = 501; // link levels and points 0..500

// The text of the answer box a Correct letter names; nothing for a text that names no box.
const std::string* NamedAnswer(const ExamTables& exam, std::size_t i) {
    const int box = AnswerBoxIndex(exam.CorrectLetter[i]);
    if (box < 0) {
        return nullptr;
    }
    const std::array<const std::string*, kAnswerBoxCount> answers = {
        &exam.AnswerTextA[i], &exam.AnswerTextB[i], &exam.AnswerTextC[i], &exam.AnswerTextD[i]};
    return answers[static_cast<std::size_t>(box)];
}

// Every question's Correct file must name one of its answers: without a letter the answer
// order cannot be drawn and an unanswered question would be marked correct; a letter naming an
// empty answer makes a blank box the right one, which no candidate can know.
void RefuseQuestionsWithoutACorrectAnswer(ExamTables& exam, const DataRoot& root, int length) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(length); ++i) {
        const std::string* answer = NamedAnswer(exam, i);
        if (answer && !answer->empty()) {
            continue;
        }
        const char* fault =
            answer ? " names an empty answer." : " names none of the letters a to d.";
        for (auto* texts : {&exam.QuestionText, &exam.AnswerTextA, &exam.AnswerTextB,
                            &exam.AnswerTextC, &exam.AnswerTextD, &exam.CorrectLetter}) {
            std::fill_n(texts->begin(), length, std::string());
        }
        const std::string file = root.Native(bank_paths::QuestionFilePath(
                                                 bank_paths::QuestionFile::Correct,
                                                 exam.QuestionSetName[i], exam.QuestionBankNo[i]))
                                     .string();
        throw PaperRefused("This paper cannot be sat: the correct answer file " + file + fault);
    }
}

} // namespace

void PreparePaper(ExamTables& exam, ComposerTables& composer, const DataRoot& root,
                  RandomSource& random) {
    exam.StartFlashOn = 0;
    exam.TestStarted = 0;
    exam.TotalPoints = 0;
    for (std::size_t i = 0; i < kClearedLinks; ++i) {
        composer.LinkLevel[i].clear();
        composer.LinkPoints[i].clear();
    }

    const int32_t total = ComputeTotalPoints(exam);
    // The number list and the tags end at question 75; a longer paper could not be sat.
    const int length = PaperLength(exam);
    if (length > kMaxPaperQuestions) {
        throw PaperRefused("This paper cannot be sat: it has " + std::to_string(length) +
                           " questions, more than the " + std::to_string(kMaxPaperQuestions) +
                           " the exam window can number.");
    }
    try {
        LoadQuestionTexts(exam, root);
    } catch (const BankError& error) {
        // The file as it is named on this machine.
        const std::string file =
            error.path().empty() ? error.what() : root.Native(error.path()).string();
        throw PaperRefused("This paper cannot be sat: the question file " + file +
                           " cannot be read.");
    }
    RefuseQuestionsWithoutACorrectAnswer(exam, root, length);
    exam.TotalPoints = total;
    DrawAnswerOrder(exam, random);
    exam.CurrentQuestion = 0;
}

} // namespace corvane
