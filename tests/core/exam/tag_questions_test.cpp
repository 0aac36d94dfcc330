/*
 * Checks tagging and untagging the current question, the number box text, cancelling every tag,
 * and how far the tag scan reaches.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/tag_questions.h"
#include "tests/support/paper_fixture.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(TagQuestions, TagUntagAndCancelAll) {
    auto exam = test::UnansweredPaper(20);
    exam->CurrentQuestion = 11;
    EXPECT_TRUE(ToggleTag(*exam));
    // Position 11 shows one-based as "12", with a star while tagged.
    EXPECT_EQ(NumberBoxText(11, true), "12*");
    EXPECT_FALSE(ToggleTag(*exam));
    EXPECT_EQ(exam->TagState[11], kUntagged);
    EXPECT_EQ(NumberBoxText(11, false), "12");

    exam->CurrentQuestion = 3;
    ToggleTag(*exam);
    exam->CurrentQuestion = 17;
    ToggleTag(*exam);
    EXPECT_EQ(FirstTaggedPosition(*exam), 3u);
    // Cancelling reports the cleared positions 3 and 17 in ascending order, after which no tagged
    // position is found.
    EXPECT_EQ(CancelAllTags(*exam), (std::vector<std::size_t>{3, 17}));
    EXPECT_FALSE(FirstTaggedPosition(*exam));
    EXPECT_EQ(exam->TagState[3], kUntagged);
}

TEST(TagQuestions, OnlyPositionsUpTo75AreExamined) {
    auto exam = test::UnansweredPaper(3);
    EXPECT_FALSE(IsTagged(*exam, 76));
    exam->TagState[75] = kTagged;
    // Position 75 is found on a 3-question paper, so the scan does not stop at the paper's length.
    EXPECT_EQ(FirstTaggedPosition(*exam), 75u);
}

} // namespace
} // namespace corvane
