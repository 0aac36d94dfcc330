#pragma once

#include "core/exam/exam_tables.h"
#include "core/figures/figure_tables.h"
#include "core/results/result_tables.h"
#include "core/selection/selection_tables.h"

namespace corvane {

// Every table and value of the running program, one struct per subsystem. The app owns one
// and hands it by reference to windows and procedures; tests build their own. It is large:
// allocate it on the heap.
struct ProgramState {
    SelectionTables selection;
    TestParameters test;
    ComposerTables composer;
    ExamTables exam;
    ResultTables results;
    FigureTables figures;
};

} // namespace corvane
