#pragma once

#include <optional>
#include <string>

// Which values the bank source accepts, and what its messages say of any other. The rules the
// program holds a bank to come from core/bank/bank_rules.h; the source adds its own below,
// stricter than the program, which reads any number there.
namespace corvane::tool {

// The source's own rules: each level's percentage from 0 to kPercentTotal, the three adding up
// to it; a pass mark from 0 to kHighestPassMark; one of the documented duration codes.
inline constexpr int kPercentTotal = 100;
inline constexpr int kHighestPassMark = 100;
inline constexpr int kFirstDurationCode = 1;
inline constexpr int kLastDurationCode = 6;

// A whole number written plainly (digits, at most a leading '-') from lowest to highest.
std::optional<int> WholeInRange(const std::string& text, int lowest, int highest);
// "\"6\" is not a whole number from 1 to 5".
std::string NotWholeInRange(const std::string& text, int lowest, int highest);

// What is wrong with a value, or an empty text when nothing is.
// Names become folder and file names: they must be portable and stay inside their folder.
std::string NameProblem(const std::string& name);
std::string LevelProblem(const std::string& level);
std::string CorrectLetterProblem(const std::string& letter);
std::string DurationProblem(const std::string& code);
std::string PercentageProblem(const std::string& text);
std::string PercentTotalProblem(double sum);

} // namespace corvane::tool
