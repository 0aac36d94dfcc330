#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct ExamTables;

// Only TagState positions 0 to 75 exist; a position beyond them is never tagged.
bool IsTagged(const ExamTables& exam, std::size_t position);

// Tag / Clear on the question at CurrentQuestion; true when it is tagged now.
bool ToggleTag(ExamTables& exam);

// Untags every tagged question; returns their positions in order.
std::vector<std::size_t> CancelAllTags(ExamTables& exam);

// The first tagged position among 0 to 75.
std::optional<std::size_t> FirstTaggedPosition(const ExamTables& exam);

// The caption of a number box: the question number, with "*" when tagged (12*).
std::string NumberBoxText(std::size_t position, bool tagged);

} // namespace corvane
