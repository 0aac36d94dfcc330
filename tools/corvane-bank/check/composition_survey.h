#pragma once

#include "core/bank/data_root.h"
#include "core/selection/compose_test.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace corvane {
struct ProgramState;
}

namespace corvane::tool {

// The outcomes of many compositions of one test with one random engine, as the program would
// meet them on repeated confirmations.
struct CompositionSurvey {
    int runs = 0;
    int papers = 0;
    std::map<std::string, int> shortages; // message -> count
    std::map<std::string, int> failures;  // detail -> count
    double minPoints = 0;
    double maxPoints = 0;
    double sumPoints = 0;
    int minQuestions = 0;
    int maxQuestions = 0;
};

CompositionSurvey SurveyCompositions(const DataRoot& root, const std::string& area,
                                     const std::string& test, int runs, uint64_t seed);

// Total points of the paper in the examination tables.
double PaperPoints(const ProgramState& state);

// How many linked questions no composition can ever draw, and why. Reads the pools that
// BuildPools left in state.composer.
struct NeverDrawn {
    int linkedQuestions = 0;
    int neverDrawn = 0;
    int beyondPoolBound = 0; // links past the first kPooledLinks
    int otherLevel = 0;      // a level text that names no level
    int disabled = 0;
    int lastPoolEntry = 0; // the last entry of a pool is never drawn
    int firstLowEntry = 0; // nor is the first entry of the Low pool
};
NeverDrawn CountNeverDrawn(const ProgramState& state);

} // namespace corvane::tool
