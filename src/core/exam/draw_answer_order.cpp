/*
 * Fills ShownCorrectLetter in paper order with the letter of a random box. The draw is below three
 * when AnswerTextD is empty and below four otherwise.
 */
#include "draw_answer_order.h"

#include "core/bank/bank_rules.h"
#include "core/platform/random_source.h"
#include "exam_tables.h"

namespace corvane {

void DrawAnswerOrder(ExamTables& exam, RandomSource& random) {
    for (std::size_t i = 0; i < kShownLetterCapacity; ++i) {
        if (exam.CorrectLetter[i].empty()) {
            return;
        }
        const std::size_t boxes = exam.AnswerTextD[i].empty() ? kFewestAnswers : kAnswerBoxCount;
        exam.ShownCorrectLetter[i] =
            AnswerLetter(static_cast<std::size_t>(random.Below(static_cast<int>(boxes))));
    }
}

} // namespace corvane
