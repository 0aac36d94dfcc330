#pragma once

#include <string>
#include <vector>

namespace corvane {
struct ProgramState;
}

namespace corvane::tool {

// What a test's questions lack for a paper, one text a level that falls short, High first, in
// the composer's own terms: the points a paper needs of the level (its percentage of the
// budget and what the level above moved down), and then either that the level's linked
// questions are worth too little for them once the reserve is kept (what moves on to the level
// below, or for Low what they would have to be worth), or what its pool can give a draw (the
// questions a draw can ever take and their points) when that is less than the points the level
// draws. "High: a paper needs 9 points, the High pool can give 6 questions worth 5 points".
// Reads the pools, the available points and the test parameters that BuildPools and
// ReadTestDefinition left in state; definition names the test's TestData.txt in a BankError
// for a percentage that is not a number. Empty when every level can take and draw what a
// paper asks of it.
std::vector<std::string> PaperShortfalls(const ProgramState& state, const std::string& definition);

} // namespace corvane::tool
