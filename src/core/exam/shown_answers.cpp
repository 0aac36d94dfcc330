/*
 * Works out the answer text each box a to d shows. The bank's correct answer trades places with
 * the answer in the box drawn for it.
 */
#include "shown_answers.h"

#include "exam_tables.h"

namespace corvane {

AnswerBoxes ShownAnswers(const AnswerBoxes& bankAnswers, std::string_view correctLetter,
                         std::string_view shownCorrectLetter) {
    AnswerBoxes boxes = bankAnswers;
    const int correct = AnswerBoxIndex(correctLetter);
    const int shown = AnswerBoxIndex(shownCorrectLetter);
    // A swap needs two valid, different boxes. Take correct b and shown d: box b gets the bank's d
    // answer and box d the bank's b answer. The correct text then appears in box d.
    if (correct >= 0 && shown >= 0 && correct != shown) {
        boxes[static_cast<std::size_t>(correct)] = bankAnswers[static_cast<std::size_t>(shown)];
        boxes[static_cast<std::size_t>(shown)] = bankAnswers[static_cast<std::size_t>(correct)];
    }
    return boxes;
}

AnswerBoxes ShownAnswersAt(const ExamTables& exam, std::size_t position) {
    // ShownCorrectLetter has only 501 positions. Beyond them an empty letter is used, and it swaps
    // nothing.
    const std::string_view shown =
        position < kShownLetterCapacity ? std::string_view(exam.ShownCorrectLetter[position]) : "";
    return ShownAnswers({exam.AnswerTextA[position], exam.AnswerTextB[position],
                         exam.AnswerTextC[position], exam.AnswerTextD[position]},
                        exam.CorrectLetter[position], shown);
}

} // namespace corvane
