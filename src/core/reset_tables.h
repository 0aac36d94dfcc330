#pragma once

namespace corvane {

struct ProgramState;

// Every table of one examination back to its empty state, for the next one: the test
// parameters, the composer's links, pools and picks, the chosen area, the examination tables
// and state, marking's results, the pending third page, the area texts and the working values
// of the review and of printing. Left alone: the page on screen, the reviewed row and
// question, the figure lists and chosen figure, and the dialog's area and test lists.
void ResetTables(ProgramState& state);

// End of the result window: the page and the current question back to the start, then
// ResetTables.
void EndExamination(ProgramState& state);

} // namespace corvane
