/*
 * Checks how DrawAnswerOrder picks, for each question, the box letter in which the correct answer
 * will be shown, storing it in ShownCorrectLetter. Draws come from a seeded RandomSource, so the
 * same seed repeats them. The tests count letters over many draws for evenness, check that a
 * question with an empty AnswerTextD never gets d, and check that one draw over a paper varies the
 * boxes between questions. They also check that the walk stops at the first empty CorrectLetter.
 */
#include "core/exam/draw_answer_order.h"
#include "core/exam/exam_tables.h"
#include "core/platform/random_source.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace corvane {
namespace {

// A paper of `count` questions, four answers each unless `threeAnswers`.
std::unique_ptr<ExamTables> AnswerOrderPaper(std::size_t count, bool threeAnswers) {
    auto exam = std::make_unique<ExamTables>();
    for (std::size_t i = 0; i < count; ++i) {
        // Every question's correct bank letter is b; whether AnswerTextD is empty is all that
        // separates a three-answer question from a four-answer one here.
        exam->CorrectLetter[i] = "b";
        exam->AnswerTextD[i] = threeAnswers ? "" : "answer d";
    }
    return exam;
}

// Redraws the same single question draws times from a fixed seed and counts which box letter it
// lands in, so the counts repeat from run to run.
std::map<std::string, int> CountShownLetters(bool threeAnswers, int draws) {
    auto exam = AnswerOrderPaper(1, threeAnswers);
    RandomSource random(20240611);
    std::map<std::string, int> counts;
    for (int n = 0; n < draws; ++n) {
        DrawAnswerOrder(*exam, random);
        ++counts[exam->ShownCorrectLetter[0]];
    }
    return counts;
}

TEST(DrawAnswerOrder, EveryBoxOfAFourAnswerQuestionHoldsTheCorrectAnswerAboutEquallyOften) {
    constexpr int kDraws = 40000;
    const auto counts = CountShownLetters(false, kDraws);
    // All four letters must occur, each close to 10000 out of 40000.
    ASSERT_EQ(counts.size(), 4u);
    for (const std::string letter : {"a", "b", "c", "d"}) {
        // 10000 expected; five standard deviations is about 430.
        EXPECT_NEAR(counts.at(letter), kDraws / 4, 450) << letter;
    }
}

TEST(DrawAnswerOrder, AThreeAnswerQuestionNeverGetsD) {
    constexpr int kDraws = 30000;
    const auto counts = CountShownLetters(true, kDraws);
    EXPECT_EQ(counts.count("d"), 0u);
    ASSERT_EQ(counts.size(), 3u);
    // 30000 draws over three boxes expect about 10000 each, with d never drawn.
    for (const std::string letter : {"a", "b", "c"}) {
        EXPECT_NEAR(counts.at(letter), kDraws / 3, 450) << letter;
    }
}

// Drawn in one go, as at start-up: questions get independent boxes, not one box for all (as a
// clock re-seed per question would give them).
TEST(DrawAnswerOrder, TheQuestionsOfOnePaperGetIndependentBoxes) {
    // Seventy-five questions drawn from one source must between them use all four boxes.
    auto exam = AnswerOrderPaper(75, false);
    RandomSource random(7);
    DrawAnswerOrder(*exam, random);
    std::set<std::string> letters;
    for (std::size_t i = 0; i < 75; ++i) {
        letters.insert(exam->ShownCorrectLetter[i]);
    }
    EXPECT_EQ(letters, (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST(DrawAnswerOrder, StopsAtTheFirstEmptyCorrectLetterAndRepeatsWithTheSameSeed) {
    auto exam = AnswerOrderPaper(3, false);
    // Positions 0 to 2 are filled and position 3 is empty, so the draw ends there and never
    // reaches the letter placed at 4.
    exam->CorrectLetter[4] = "a"; // beyond the end of the paper
    RandomSource first(99);
    DrawAnswerOrder(*exam, first);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(exam->ShownCorrectLetter[i].empty()) << i;
    }
    EXPECT_EQ(exam->ShownCorrectLetter[3], "");
    EXPECT_EQ(exam->ShownCorrectLetter[4], "");

    auto again = AnswerOrderPaper(3, false);
    // A fresh paper with the same seed 99 must draw the same three letters.
    RandomSource second(99);
    DrawAnswerOrder(*again, second);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(again->ShownCorrectLetter[i], exam->ShownCorrectLetter[i]);
    }
}

} // namespace
} // namespace corvane
