#pragma once

#include <string>

namespace corvane {

struct ExamTables;
struct ResultTables;
struct TestParameters;

inline constexpr std::string_view kCorrect = "Correct";
inline constexpr std::string_view kWrong = "Wrong";
inline constexpr std::string_view kNoAttempt = "No Attempt";

// The score line of the result window, as its labels show it.
struct ScoreLine {
    std::string marksObtained; // Label9
    std::string marksPossible; // Label11
    std::string percentage;    // Label12: whole percent, cut down
    std::string verdict;       // Label13: "Passed" or "Failed"
};

// Marks the paper: a verdict per position with a question, QuestionCount, MarksObtained (summed
// half to even at every step) and the score. Puts the result pages back to page 1. The same
// answers always give the same result. A paper without points, or whose points of a correct
// answer are not a number, cannot be marked: PaperRefused says why and nothing is written.
ScoreLine MarkPaper(const ExamTables& exam, const TestParameters& test, ResultTables& results);

} // namespace corvane
