#pragma once

namespace corvane {

struct ExamTables;

enum class StartOutcome {
    Started,        // this click started the paper: TestStarted set, the warning re-armed
    AlreadyStarted, // nothing changed; the window refuses the click
};

// Start, on either half of the Start button.
StartOutcome StartPaper(ExamTables& exam);

} // namespace corvane
