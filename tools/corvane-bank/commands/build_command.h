#pragma once

#include "tools/corvane-bank/commands/tool_output.h"
#include "tools/corvane-bank/source/bank_source.h"

#include <QStringList>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace corvane::tool {

// corvane-bank build SOURCE OUT
int BuildCommand(const QStringList& arguments, ToolOutput& output);

// A figure ready to be stored: its name and its JPEG bytes.
using FigurePicture = std::pair<std::string, std::string>;

// Removes what a previous build left in the bank's folders under out (anything else there stays)
// and writes the bank, always in the same order.
void WriteBank(const BankSource& bank, const std::vector<FigurePicture>& figures,
               const std::filesystem::path& out);

} // namespace corvane::tool
