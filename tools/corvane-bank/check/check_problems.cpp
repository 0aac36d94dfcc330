/*
 * Keeps problems once per file and wording, in first-found order, and notes as given, each turned
 * into one displayed UTF-8 line.
 */
#include "tools/corvane-bank/check/check_problems.h"

#include "core/bank/code_page.h"
#include "tools/corvane-bank/common/tool_text.h"

namespace corvane::tool {

void Problems::Add(const std::string& windowsPath, const std::string& what) {
    // A repeated pair adds no line, so size() counts distinct problems only.
    if (seen_.emplace(windowsPath, what).second) {
        lines_.push_back(ShownBankPath(windowsPath) + ": " + BankTextToUtf8(what));
    }
}

void Problems::Note(const std::string& windowsPath, const std::string& what) {
    notes_.push_back(ShownBankPath(windowsPath) + ": note: " + BankTextToUtf8(what));
}

} // namespace corvane::tool
