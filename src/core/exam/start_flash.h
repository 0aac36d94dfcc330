#pragma once

namespace corvane {

struct ExamTables;

// The two greens of the Start button.
enum class StartFlash {
    Steady, // the button's own green: every tick once the paper has started
    Bright, // the other phase of the flash before Start
};

// One tick of the flashing timer: which green the Start button shows now. Before Start the
// phase in StartFlashOn turns over at every tick; afterwards nothing changes.
StartFlash NextStartFlash(ExamTables& exam);

} // namespace corvane
