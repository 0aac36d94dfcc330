/*
 * Starts the paper once, setting TestStarted and re-arming the five-minute warning. Later clicks
 * change nothing.
 */
#include "start_paper.h"

#include "exam_tables.h"

namespace corvane {

StartOutcome StartPaper(ExamTables& exam) {
    if (exam.TestStarted == 1) {
        return StartOutcome::AlreadyStarted;
    }
    exam.TestStarted = 1;
    exam.WarningShown = 0;
    return StartOutcome::Started;
}

} // namespace corvane
