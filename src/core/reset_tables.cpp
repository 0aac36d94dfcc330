#include "reset_tables.h"

#include "core/program_state.h"

#include <memory>

namespace corvane {

namespace {

// The tables are hundreds of kilobytes: their empty state is made on the heap, not the stack.
template <class Table> void Empty(Table& table) {
    table = std::move(*std::make_unique<Table>());
}

} // namespace

void ResetTables(ProgramState& state) {
    Empty(state.test);
    Empty(state.composer);
    state.selection.SelectedArea.clear();
    Empty(state.exam);

    ResultTables& results = state.results;
    const int16_t page = results.ResultPage;
    const int16_t reviewedRow = results.ReviewedRow;
    const int16_t reviewedQuestion = results.ReviewedQuestion;
    Empty(results);
    results.ResultPage = page;
    results.ReviewedRow = reviewedRow;
    results.ReviewedQuestion = reviewedQuestion;
}

void EndExamination(ProgramState& state) {
    state.results.ResultPage = 0;
    state.exam.CurrentQuestion = 0;
    ResetTables(state);
}

} // namespace corvane
