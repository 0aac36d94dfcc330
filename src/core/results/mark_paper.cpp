/*
 * Marks a finished paper in two passes. The first pass gives a verdict to each position with a set
 * name and sums the points of correct answers, and it may refuse the paper before anything is
 * written. The second pass copies answers, shown letters and verdicts into ResultTables and puts
 * paging back to page 1. The score line is then worked out in 64-bit whole numbers from
 * MarksObtained, TotalPoints and the pass mark.
 */
#include "mark_paper.h"

#include "core/bank/number_text.h"
#include "core/exam/exam_tables.h"
#include "core/exam/paper_refused.h"
#include "core/selection/selection_tables.h"
#include "result_tables.h"

#include <array>

namespace corvane {

namespace {

// Equality is tested first, so an empty answer counts as No Attempt only when it differs from the
// shown correct letter.
std::string_view Verdict(const std::string& answer, const std::string& shownCorrect) {
    if (answer == shownCorrect) {
        return kCorrect;
    }
    return answer.empty() ? kNoAttempt : kWrong;
}

// Division rounded down, also for a negative mark.
int64_t FloorDivide(int64_t numerator, int64_t denominator) {
    // C++ division truncates toward zero. For -7 / 2 the quotient is -3 and the remainder is -1;
    // the signs differ, so the quotient drops to -4, the floor.
    int64_t quotient = numerator / denominator;
    if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) {
        --quotient;
    }
    return quotient;
}

[[noreturn]] void Refuse(const std::string& why) {
    throw PaperRefused("This paper cannot be marked: " + why);
}

} // namespace

ScoreLine MarkPaper(const ExamTables& exam, const TestParameters& test, ResultTables& results) {
    if (exam.TotalPoints <= 0) {
        Refuse("it carries no points.");
    }
    std::array<std::string_view, kPaperCapacity> verdicts{};
    int16_t count = 0;
    int16_t marks = 0;
    for (std::size_t i = 0; i < kPaperCapacity; ++i) {
        if (exam.QuestionSetName[i].empty()) {
            continue;
        }
        verdicts[i] = Verdict(exam.CandidateAnswer[i], exam.ShownCorrectLetter[i]);
        // QuestionCount is the last position holding a question plus one, so gaps before it count
        // too: questions at positions 0 and 4 give 5.
        count = static_cast<int16_t>(i + 1);
        if (verdicts[i] != kCorrect) {
            continue;
        }
        // The paper is refused if WholeNumber cannot read the cell or if ToInt16 gives nothing for
        // the running sum, so marks never hold a partial total.
        const std::optional<double> points = WholeNumber(exam.QuestionPoints[i]);
        const std::optional<int16_t> sum =
            points ? ToInt16(marks + *points) : std::optional<int16_t>();
        if (!sum) {
            Refuse("the points of question " + std::to_string(i + 1) + " (\"" +
                   exam.QuestionPoints[i] + "\") are not a number the marks can add up.");
        }
        marks = *sum;
    }

    results.ResultPage = 0;
    results.ThirdPagePending = 0;
    for (std::size_t i = 0; i < kPaperCapacity; ++i) {
        results.MarkedAnswer[i] = exam.CandidateAnswer[i];
        results.MarkedCorrectLetter[i] = exam.ShownCorrectLetter[i];
        // Positions without a question keep whatever QuestionResult already held; only positions
        // with a verdict are overwritten.
        if (!verdicts[i].empty()) {
            results.QuestionResult[i] = verdicts[i];
        }
    }
    results.QuestionCount = count;
    results.MarksObtained = marks;

    // Whole numbers throughout, so that 29 of 100 is 29 % and not 28.99...: the percentage is
    // cut down, and the pass rule "percentage > pass mark - 1" is compared unrounded.
    const int64_t hundredfold = int64_t{marks} * 100;
    const int64_t total = exam.TotalPoints;
    // With pass mark 30 and 100 points, 29 marks gives 2900 > 29 * 100 = 2900, which is false, so
    // Failed. 30 marks gives 3000 > 2900, so Passed.
    const bool passed = hundredfold > (int64_t{test.PassMark} - 1) * total;
    // FloorDivide(2900, 100) is 29. A mark of -1 of 3 gives -100 / 3 floored to -34.
    return {std::to_string(marks), std::to_string(exam.TotalPoints),
            std::to_string(FloorDivide(hundredfold, total)), passed ? "Passed" : "Failed"};
}

} // namespace corvane
