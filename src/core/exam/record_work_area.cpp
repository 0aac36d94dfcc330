/*
 * Stores the screen's work-area width, 0 when it is unknown. The window is maximised only at
 * exactly 12000 twips. An empty optional never equals that width, so it gives the designed size.
 */
#include "record_work_area.h"

#include "exam_tables.h"

namespace corvane {

ExamWindowSize RecordWorkAreaWidth(ExamTables& exam, std::optional<int> widthTwips) {
    exam.WorkAreaWidth = widthTwips.value_or(0);
    return widthTwips == kMaximisingWorkAreaWidth ? ExamWindowSize::Maximised
                                                  : ExamWindowSize::Designed;
}

} // namespace corvane
