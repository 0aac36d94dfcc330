/*
 * Keeps question tags in TagState. Only kTagged marks a tag; any other value, the initial 0
 * included, counts as untagged. Only positions 0 to 75 can carry a tag. A number box caption shows
 * a tag as a trailing star.
 */
#include "tag_questions.h"

#include "exam_tables.h"

namespace corvane {

bool IsTagged(const ExamTables& exam, std::size_t position) {
    return position < kTagCapacity && exam.TagState[position] == kTagged;
}

bool ToggleTag(ExamTables& exam) {
    const auto i = static_cast<std::size_t>(exam.CurrentQuestion);
    if (i >= kTagCapacity) {
        return false;
    }
    // A position never touched (still 0) becomes tagged here, just like one at kUntagged.
    const bool tag = exam.TagState[i] != kTagged;
    exam.TagState[i] = tag ? kTagged : kUntagged;
    return tag;
}

std::vector<std::size_t> CancelAllTags(ExamTables& exam) {
    std::vector<std::size_t> untagged;
    for (std::size_t i = 0; i < kTagCapacity; ++i) {
        if (exam.TagState[i] == kTagged) {
            exam.TagState[i] = kUntagged;
            untagged.push_back(i);
        }
    }
    return untagged;
}

std::optional<std::size_t> FirstTaggedPosition(const ExamTables& exam) {
    for (std::size_t i = 0; i < kTagCapacity; ++i) {
        if (exam.TagState[i] == kTagged) {
            return i;
        }
    }
    return std::nullopt;
}

std::string NumberBoxText(std::size_t position, bool tagged) {
    // Positions start at 0 and captions at 1: position 11, tagged, shows 12*.
    return std::to_string(position + 1) + (tagged ? "*" : "");
}

} // namespace corvane
