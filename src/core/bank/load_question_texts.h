#pragma once

#include <string_view>

namespace corvane {

class DataRoot;
struct ExamTables;
struct ResultTables;

// Reads the six question files of every question of the paper (until the first empty
// QuestionLevel) and puts their descrambled texts into the text tables. A file that is missing
// or unreadable throws BankError naming its path and leaves the text tables untouched.
void LoadQuestionTexts(ExamTables& exam, const DataRoot& root);

// Reloads the question and the four answers (bank order) of one question for the review. The
// caller passes the set name and bank number as the result window shows them. All or nothing:
// on a failure the previous review texts stay.
void LoadReviewTexts(ResultTables& results, const DataRoot& root, std::string_view setName,
                     std::string_view bankNoText);

} // namespace corvane
