#pragma once

#include <filesystem>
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

// Writes content as file through a FileTransaction, so that a failed or interrupted run leaves
// the old file as it was. False (with the file, the system's reason and "nothing written" printed
// for command) when it cannot be written.
bool ReplaceFile(const std::filesystem::path& file, const std::string& content,
                 const std::string& command, ToolOutput& output);

// Prints the mistakes of a bank source, one a line, and that command wrote nothing for them.
void PrintSourceMistakes(const std::vector<std::string>& mistakes, const std::string& command,
                         ToolOutput& output);

} // namespace corvane::tool
