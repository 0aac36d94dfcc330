#include "draw_answer_order.h"

#include "core/platform/random_source.h"
#include "exam_tables.h"

#include <array>
#include <string>

namespace corvane {

void DrawAnswerOrder(ExamTables& exam, RandomSource& random) {
    static const std::array<std::string, 4> kLetters = {"a", "b", "c", "d"};
    for (std::size_t i = 0; i < kShownLetterCapacity; ++i) {
        if (exam.CorrectLetter[i].empty()) {
            return;
        }
        const int boxes = exam.AnswerTextD[i].empty() ? 3 : 4;
        exam.ShownCorrectLetter[i] = kLetters[static_cast<std::size_t>(random.Below(boxes))];
    }
}

} // namespace corvane
