/*
 * Holds the state that marking shares with the result pages, the review and the printed report.
 * The values stay between those steps, and ResetTables empties them all except ResultPage,
 * ReviewedRow and ReviewedQuestion.
 */
#pragma once

#include "core/exam/exam_tables.h"

#include <array>
#include <cstdint>
#include <string>

namespace corvane {

// What marking writes, the result window's pages, the review and the printed report.
struct ResultTables {
    std::array<std::string, kPaperCapacity> MarkedAnswer{};
    std::array<std::string, kShownLetterCapacity> MarkedCorrectLetter{};
    std::array<std::string, kShownLetterCapacity> QuestionResult{};
    int16_t QuestionCount = 0;
    int16_t MarksObtained = 0;

    int16_t ResultPage = 0;
    int16_t ThirdPagePending = 0;
    std::array<std::string, kShownLetterCapacity> AreaText{};

    int16_t ReviewedRow = 0;
    // ReviewedQuestion is ReviewedRow plus 27 times ResultPage.
    int16_t ReviewedQuestion = 0;
    std::string ReferenceComments;
    std::string ReviewQuestionText;
    std::string ReviewAnswerTextA;
    std::string ReviewAnswerTextB;
    std::string ReviewAnswerTextC;
    std::string ReviewAnswerTextD;

    int16_t PrintedRows = 0;
    int16_t ReportRow = 0;
};

} // namespace corvane
