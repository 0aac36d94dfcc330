#pragma once

#include <QString>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace corvane {
class BankError;
}

namespace corvane::tool {

// Where a command writes: results to out, errors and problems to err.
struct ToolOutput {
    std::ostream& out;
    std::ostream& err;
};

// Exit codes of every command.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;  // the command ran and found problems, or could not finish
inline constexpr int kBadUsage = 2; // wrong arguments

std::filesystem::path NativePath(const QString& argument);
// The text of a path for messages, in UTF-8.
std::string ShownPath(const std::filesystem::path& path);

// A bank path (Windows form, bank bytes) as a path relative to the data root, in UTF-8 for
// the terminal: "QuestionSet/AirLaw/Level/Level0.txt".
std::string ShownBankPath(const std::string& windowsPath);

// "1 area", "3 areas".
std::string Count(std::size_t count, const std::string& singular, const std::string& plural);

// Writes content as file: it goes to a temporary file beside the old one, which replaces it only
// once it is completely written, so an interrupted run leaves the old file as it was. False
// (with the reason printed) when it cannot be written.
bool ReplaceFile(const QString& file, const std::string& content, ToolOutput& output);

// Prints the mistakes of a bank source, one a line, and that command wrote nothing for them.
void PrintSourceMistakes(const std::vector<std::string>& mistakes, const std::string& command,
                         ToolOutput& output);

// What a reading failure says, without the path it names.
std::string Reason(const BankError& error);
// "QuestionSet/AirLaw/Ques/Question0.txt: file not found", in UTF-8.
std::string FailureLine(const BankError& error);

} // namespace corvane::tool
