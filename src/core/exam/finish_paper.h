#pragma once

#include <string>

namespace corvane {

struct ExamTables;

enum class FinishStep {
    NotStarted, // Start was never clicked: refuse
    ShowTags,   // a question is still tagged: FinishWithTags
    MarkNow,    // the time is over: stop the countdown and mark, no confirmation
    Confirm,    // time is left: FinishWithTimeLeft with the remaining minutes
};

// What a click on Finish leads to.
FinishStep DecideFinish(const ExamTables& exam);

// FinishWithTimeLeft's message, with the remaining minutes as the window shows them.
std::string FinishConfirmationText(const ExamTables& exam);

} // namespace corvane
