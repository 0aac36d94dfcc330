#pragma once

#include "exam/exam_tables.h"
#include "figures/figure_tables.h"
#include "results/result_tables.h"
#include "selection/selection_tables.h"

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
