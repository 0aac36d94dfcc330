/*
 * Gives the commands two shared helpers. ReplaceFile writes one file through a FileTransaction and
 * turns a WriteError into a single err line and false. PrintSourceMistakes lists a source's
 * mistakes and ends with a count.
 */
#include "tools/corvane-bank/commands/tool_output.h"

#include "tools/corvane-bank/common/file_transaction.h"
#include "tools/corvane-bank/common/tool_text.h"

namespace corvane::tool {

bool ReplaceFile(const std::filesystem::path& file, const std::string& content,
                 const std::string& command, ToolOutput& output) {
    try {
        FileTransaction transaction;
        // If Write throws, the transaction's destructor removes the staged file before the catch
        // runs. The old file is never touched.
        transaction.Write(file, content);
        transaction.Commit();
    } catch (const WriteError& e) {
        output.err << "corvane-bank " << command << ": " << e.what() << ", nothing written\n";
        return false;
    }
    return true;
}

void PrintSourceMistakes(const std::vector<std::string>& mistakes, const std::string& command,
                         ToolOutput& output) {
    for (const std::string& mistake : mistakes) {
        output.err << mistake << "\n";
    }
    // The closing line is printed even when mistakes is empty.
    output.err << "corvane-bank " << command << ": "
               << Count(mistakes.size(), "mistake", "mistakes")
               << " in the source, nothing written\n";
}

} // namespace corvane::tool
