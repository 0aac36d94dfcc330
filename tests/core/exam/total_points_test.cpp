/*
 * Checks how a paper's points are added up and shown, and when the paper is refused.
 * ComputeTotalPoints walks positions until the first empty level, parses each points text and
 * keeps the running total whole. It throws PaperRefused with a message naming the first unparsable
 * question, a zero total, or a sum too large. QuestionPointsText shows one question's points as a
 * plain number where it can.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/paper_refused.h"
#include "core/exam/total_points.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace corvane {
namespace {

// Gives each points text a Medium level, so the paper ends where the list does.
std::unique_ptr<ExamTables> PointsPaper(const std::vector<std::string>& points) {
    auto exam = std::make_unique<ExamTables>();
    for (std::size_t i = 0; i < points.size(); ++i) {
        exam->QuestionLevel[i] = "Medium";
        exam->QuestionPoints[i] = points[i];
    }
    return exam;
}

struct TotalCase {
    const char* name;
    std::vector<std::string> points;
    int32_t total;
};

class TotalPointsTest : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TotalPointsTest, AddsThePointsOfThePaper) {
    EXPECT_EQ(ComputeTotalPoints(*PointsPaper(GetParam().points)), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TotalPointsTest,
    ::testing::Values(TotalCase{"OneTwoThree", {"1", "2", "3"}, 6},
                      TotalCase{"OneQuestion", {"4"}, 4},
                      TotalCase{"BlanksAroundANumber", {" 2 ", "1"}, 3},
                      // Whole after every addition, halves to even: 1.5 -> 2, 2 + 2.5 -> 4.
                      TotalCase{"FractionsRoundHalfToEven", {"1.5", "2.5"}, 4},
                      TotalCase{"ThirtyPoints", std::vector<std::string>(15, "2"), 30}),
    test::CaseName{});

TEST(TotalPoints, StopsAtTheFirstEmptyLevel) {
    auto exam = PointsPaper({"1", "2"});
    // Position 2 has no level, so the sum ends there and the 40 at position 3 never counts: 1 + 2
    // = 3.
    exam->QuestionPoints[3] = "40";
    exam->QuestionLevel[3] = "High";
    EXPECT_EQ(ComputeTotalPoints(*exam), 3);
}

TEST(QuestionPointsText, IsTheQuestionsOwnPointsAsAPlainNumber) {
    const auto exam = PointsPaper({"1", " 2 ", "3.0", "1.5", "two"});
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < 5; ++i) {
        shown.push_back(QuestionPointsText(*exam, i));
    }
    // Blanks are trimmed and a trailing ".0" is dropped, while 1.5 keeps its fraction and "two" is
    // shown as written.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "1.5", "two"}));
}

struct PointsRefusalCase {
    const char* name;
    std::vector<std::string> points;
    const char* message;
};

class TotalPointsRefusalTest : public ::testing::TestWithParam<PointsRefusalCase> {};

// The refusal is a PaperRefused exception whose text is compared word for word.
TEST_P(TotalPointsRefusalTest, RefusesThePaperWithAClearMessage) {
    try {
        ComputeTotalPoints(*PointsPaper(GetParam().points));
        ADD_FAILURE() << "accepted";
    } catch (const PaperRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()), GetParam().message);
    }
}

// Question numbers in messages are one-based, so "two" at position 1 is question 2. No questions
// and all-zero points both give a zero total, and 3e9 parses but passes the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    Cases, TotalPointsRefusalTest,
    ::testing::Values(
        PointsRefusalCase{"NotANumber",
                          {"1", "two"},
                          "This paper cannot be sat: the points of question 2 (\"two\") are not a "
                          "number."},
        PointsRefusalCase{"Empty",
                          {""},
                          "This paper cannot be sat: the points of question 1 (\"\") are not a "
                          "number."},
        PointsRefusalCase{
            "NumberWithText",
            {"3 points"},
            "This paper cannot be sat: the points of question 1 (\"3 points\") are not "
            "a number."},
        PointsRefusalCase{
            "ZeroPoints",
            {"0", "0"},
            "This paper cannot be sat: its questions are worth 0 points, so it has no "
            "time."},
        PointsRefusalCase{
            "NoQuestions",
            {},
            "This paper cannot be sat: its questions are worth 0 points, so it has no "
            "time."},
        PointsRefusalCase{"BeyondThirtyTwoBits",
                          {"3e9"},
                          "This paper cannot be sat: its points add up beyond any time."}),
    test::CaseName{});

} // namespace
} // namespace corvane
