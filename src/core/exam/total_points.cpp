/*
 * Adds up the points of the paper's questions into the whole total that sets the exam time. The
 * paper is refused with PaperRefused when a points text is not a number, the total is 0 or it
 * leaves the int32 range. The file also formats one question's points for display.
 */
#include "total_points.h"

#include "core/bank/number_text.h"
#include "exam_tables.h"
#include "paper_refused.h"

#include <limits>
#include <optional>
#include <string>

namespace corvane {

int32_t ComputeTotalPoints(const ExamTables& exam) {
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    double total = 0;
    for (std::size_t i = 0; i < kPaperCapacity && !exam.QuestionLevel[i].empty(); ++i) {
        const auto points = WholeNumber(exam.QuestionPoints[i]);
        if (!points) {
            throw PaperRefused("This paper cannot be sat: the points of question " +
                               std::to_string(i + 1) + " (\"" + exam.QuestionPoints[i] +
                               "\") are not a number.");
        }
        // The total is rounded after each addition, with halves going to even. Points 1.5 then 2.5
        // give 1.5 → 2, then 4.5 → 4.
        total = RoundHalfEven(total + *points);
        // Written as a negated range test so that a NaN total refuses the paper too.
        if (!(total >= kLowest && total <= kHighest)) {
            throw PaperRefused("This paper cannot be sat: its points add up beyond any time.");
        }
    }
    // A total of 0 would allot 0 minutes, leaving the countdown with no length.
    if (total == 0) {
        throw PaperRefused(
            "This paper cannot be sat: its questions are worth 0 points, so it has no time.");
    }
    return static_cast<int32_t>(total);
}

std::string QuestionPointsText(const ExamTables& exam, std::size_t position) {
    // at() throws std::out_of_range for a position beyond 100.
    const std::string& points = exam.QuestionPoints.at(position);
    const std::optional<double> number = WholeNumber(points);
    return number ? DecimalText(*number) : points;
}

} // namespace corvane
