#pragma once

#include <QString>
#include <ostream>
#include <string>
#include <vector>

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

// Writes content as file: it goes to a temporary file beside the old one, which replaces it only
// once it is completely written, so an interrupted run leaves the old file as it was. False
// (with the reason printed) when it cannot be written.
bool ReplaceFile(const QString& file, const std::string& content, ToolOutput& output);

// Prints the mistakes of a bank source, one a line, and that command wrote nothing for them.
void PrintSourceMistakes(const std::vector<std::string>& mistakes, const std::string& command,
                         ToolOutput& output);

} // namespace corvane::tool
