#pragma once

#include "tools/corvane-bank/check/check_context.h"

#include <string>

// The two files of one test of an area.
namespace corvane::tool {

// TestData.txt: six fields, a pass mark and three percentages that convert. True when the
// program reads it.
bool CheckTestDefinition(CheckContext& check, const std::string& area, const std::string& test);

// QuestionLink.txt: its records, and every linked question (CheckQuestion). True when the
// composer can read the links and the level and points of every linked question.
bool CheckQuestionLinks(CheckContext& check, const std::string& area, const std::string& test);

} // namespace corvane::tool
