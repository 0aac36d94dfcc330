/*
 * Checks how a paper chooses its finish step from TestStarted, TagState and TimeOver, and the
 * confirmation text that quotes the remaining minutes, on papers built by UnansweredPaper.
 */
#include "core/exam/exam_tables.h"
#include "core/exam/finish_paper.h"
#include "tests/support/paper_fixture.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::UnansweredPaper;

TEST(FinishPaper, DecidesByStartTagsAndTime) {
    auto exam = UnansweredPaper(5);
    EXPECT_EQ(DecideFinish(*exam), FinishStep::NotStarted);
    exam->TestStarted = 1;
    EXPECT_EQ(DecideFinish(*exam), FinishStep::Confirm);
    exam->TagState[4] = kTagged;
    EXPECT_EQ(DecideFinish(*exam), FinishStep::ShowTags);
    // Tags take precedence over time running out: ShowTags stays until the last tag is removed.
    exam->TimeOver = 1;
    EXPECT_EQ(DecideFinish(*exam), FinishStep::ShowTags);
    exam->TagState[4] = kUntagged;
    EXPECT_EQ(DecideFinish(*exam), FinishStep::MarkNow);
}

TEST(FinishPaper, TheConfirmationNamesTheRemainingMinutes) {
    auto exam = UnansweredPaper(30);
    // The expected text implies 60 minutes for this 30-question paper, and 0.125 used leaves
    // 59.875, shown as 59.9.
    exam->ElapsedMinutes = 0.125;
    EXPECT_EQ(FinishConfirmationText(*exam),
              "You Still have 59.9 minutes of your alotted time to go. To continue with the test, "
              "click 'Revert to Test', to proceed to the result, click 'Get Result'. ");
}

} // namespace
} // namespace corvane
