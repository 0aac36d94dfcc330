#pragma once

#include <string_view>

namespace corvane {

struct ExamTables;

enum class AnswerOutcome {
    Cleared,             // the question was answered: the click cleared it, whatever the box
    Recorded,            // the box letter is now the candidate's answer
    RecordedAndUntagged, // recorded, and the question's tag went with it
};

// A click on the answer button of box `letter` for the question at CurrentQuestion. Changing
// an answer takes two clicks: the first clears, the second records.
AnswerOutcome RecordAnswer(ExamTables& exam, std::string_view letter);

} // namespace corvane
