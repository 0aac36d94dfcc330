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

// Writes the bank under out, always in the same order: its folders TestSets, QuestionSet, Refs,
// FigFiles and History are written anew beside the ones there and replace them all at once at
// the end (anything else under out stays). Throws WriteError, with out as it was.
void WriteBank(const BankSource& bank, const std::vector<FigurePicture>& figures,
               const std::filesystem::path& out);

} // namespace corvane::tool
