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
    std::string marksObtained; // the result window's marksLabel
    std::string marksPossible; // possibleMarksLabel
    std::string percentage;    // percentageLabel: whole percent, cut down
    std::string verdict;       // verdictLabel: "Passed" or "Failed"
};

// Marks the paper: a verdict per position with a question, QuestionCount, MarksObtained (summed
// half to even at every step) and the score. Puts the result pages back to page 1. The same
// answers always give the same result. A paper without points, or whose points of a correct
// answer are not a number, cannot be marked: PaperRefused says why and nothing is written.
ScoreLine MarkPaper(const ExamTables& exam, const TestParameters& test, ResultTables& results);

} // namespace corvane
