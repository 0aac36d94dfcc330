/*
 * On each flash tick before the paper starts, flips the Start button between its two greens. After
 * Start it stays steady.
 */
#include "start_flash.h"

#include "exam_tables.h"

namespace corvane {

StartFlash NextStartFlash(ExamTables& exam) {
    if (exam.TestStarted == 1) {
        return StartFlash::Steady;
    }
    if (exam.StartFlashOn == 1) {
        exam.StartFlashOn = 0;
        return StartFlash::Steady;
    }
    exam.StartFlashOn = 1;
    return StartFlash::Bright;
}

} // namespace corvane
