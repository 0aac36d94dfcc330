#pragma once

#include "core/exam/shown_answers.h"

#include <string>
#include <string_view>

namespace corvane {

class DataRoot;
struct ExamTables;
struct ResultTables;

inline constexpr std::string_view kNoReference = "There is no refference for this question.";

// A click on row `row` of the result page on screen chooses the question under review.
void ChooseReviewedQuestion(ResultTables& results, int row);

// Reads the first field of the reviewed question's Comments.txt, in the reference folder of its
// set name and of the bank number the row shows, into ReferenceComments. Throws BankError when
// the row shows no question of the paper, or the file is missing or empty.
void LoadReferenceComments(const ExamTables& exam, ResultTables& results, const DataRoot& root,
                           std::string_view bankNoCell);

// Reloads the question and the four answers (bank order) of one question for the review. The
// caller passes the set name and bank number as the result window shows them. All or nothing:
// on a failure the previous review texts stay.
void LoadReviewTexts(ResultTables& results, const DataRoot& root, std::string_view setName,
                     std::string_view bankNoText);

// The reviewed question's reloaded answers in the boxes the candidate saw them in.
AnswerBoxes ReviewedAnswerBoxes(const ExamTables& exam, const ResultTables& results);

// The candidate's answer and the correct answer, as box letters, for the question of the
// row's "No." cell. Throws BankError when the cell names no position of the paper.
struct AnswerLines {
    std::string yours;
    std::string correct;
};
AnswerLines ReviewAnswerLines(const ResultTables& results, std::string_view numberCell);

} // namespace corvane
