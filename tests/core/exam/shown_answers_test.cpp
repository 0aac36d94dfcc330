/*
 * Checks how the bank's answers are placed into the four shown boxes. ShownAnswers swaps the
 * answer in the correct letter's box with the one in the shown letter's box, and every other box
 * keeps its bank text. ShownAnswersAt applies the same swap to one position's texts and letters in
 * ExamTables.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/shown_answers.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

struct SwapCase {
    const char* name;
    AnswerBoxes bank;
    const char* correct;
    const char* shown;
    AnswerBoxes boxes;
};

class ShownAnswersTest : public ::testing::TestWithParam<SwapCase> {};

TEST_P(ShownAnswersTest, TheCorrectAndTheShownBankAnswersTradeBoxes) {
    const SwapCase& c = GetParam();
    EXPECT_EQ(ShownAnswers(c.bank, c.correct, c.shown), c.boxes);
}

const AnswerBoxes kFour = {"A", "B", "C", "D"};
// Two answers leave boxes c and d empty, so a swap can move an answer into an empty box.
const AnswerBoxes kTwo = {"A", "B", "", ""};

// Correct a, shown c: box a gets C and box c gets A. With two answers and shown c, A moves into
// box c and box a is left empty. An unknown correct letter x, or an empty shown letter, leaves the
// bank order.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownAnswersTest,
    ::testing::Values(SwapCase{"CorrectAShownC", kFour, "a", "c", {"C", "B", "A", "D"}},
                      SwapCase{"EqualLettersKeepTheBankOrder", kFour, "d", "d", kFour},
                      SwapCase{"CorrectBShownD", kFour, "b", "d", {"A", "D", "C", "B"}},
                      SwapCase{
                          "ThreeAnswersShownB", {"A", "B", "C", ""}, "c", "b", {"A", "C", "B", ""}},
                      SwapCase{"TwoAnswersShownC", kTwo, "a", "c", {"", "B", "A", ""}},
                      SwapCase{"TwoAnswersShownB", kTwo, "a", "b", {"B", "A", "", ""}},
                      SwapCase{"NoLetterSwapsNothing", kFour, "x", "c", kFour},
                      SwapCase{"NoShownLetterSwapsNothing", kFour, "a", "", kFour}),
    test::CaseName{});

TEST(ShownAnswersAt, ReadsThePositionsTables) {
    auto exam = std::make_unique<ExamTables>();
    exam->AnswerTextA[5] = "one";
    exam->AnswerTextB[5] = "two";
    exam->AnswerTextC[5] = "three";
    exam->AnswerTextD[5] = "four";
    exam->CorrectLetter[5] = "b";
    exam->ShownCorrectLetter[5] = "a";
    // Position 5 has correct b and shown a, so "one" and "two" trade boxes.
    EXPECT_EQ(ShownAnswersAt(*exam, 5), (AnswerBoxes{"two", "one", "three", "four"}));
}

} // namespace
} // namespace corvane
