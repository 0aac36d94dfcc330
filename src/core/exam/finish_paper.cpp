/*
 * Decides what a click on Finish leads to and builds the confirmation shown when time is left. The
 * checks run in order. An unstarted paper is refused first. Any tagged question then wins, even
 * over a time that is over.
 */
#include "finish_paper.h"

#include "countdown.h"
#include "exam_tables.h"
#include "tag_questions.h"

namespace corvane {

FinishStep DecideFinish(const ExamTables& exam) {
    if (exam.TestStarted == 0) {
        return FinishStep::NotStarted;
    }
    if (FirstTaggedPosition(exam)) {
        return FinishStep::ShowTags;
    }
    return exam.TimeOver == 1 ? FinishStep::MarkNow : FinishStep::Confirm;
}

std::string FinishConfirmationText(const ExamTables& exam) {
    return "You Still have " + MinutesText(RemainingMinutes(exam)) +
           " minutes of your alotted time to go. To continue with the test, click 'Revert to "
           "Test', to proceed to the result, click 'Get Result'. ";
}

} // namespace corvane
