#pragma once

namespace corvane {

class DataRoot;
struct ExamTables;

// Reads the six question files of every question of the paper (until the first empty
// QuestionLevel) and puts their descrambled texts into the text tables. A file that is missing
// or unreadable throws BankError naming its path and leaves the text tables untouched.
void LoadQuestionTexts(ExamTables& exam, const DataRoot& root);

} // namespace corvane
