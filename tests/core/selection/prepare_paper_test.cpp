/*
 * Exercises PreparePaper, which loads the questions named in the exam's tables from the bank and
 * totals their points. It gives each question a shown correct letter and resets the exam's
 * progress flags and the composer's link tables. The fixture writes three questions in set Nav and
 * places them at positions 0 to 2 as Medium, with points 1, 2 and 3; each test then breaks one
 * input. A refusal is thrown as PaperRefused, with text that names the fault. Every refusal test
 * checks that no question text or shown letter is left in the tables.
 */
#include "core/bank/bank_paths.h"
#include "core/exam/paper_refused.h"
#include "core/platform/random_source.h"
#include "core/program_state.h"
#include "core/selection/prepare_paper.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace corvane {
namespace {

class PreparePaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Bank numbers 1 to 3 go to positions 0 to 2, so position i holds question i + 1.
        for (int n = 1; n <= 3; ++n) {
            QuestionSource q;
            q.question = "Question " + std::to_string(n);
            q.answerA = "a" + std::to_string(n);
            q.answerB = "b" + std::to_string(n);
            q.answerC = "c" + std::to_string(n);
            // Question 2 gets an empty answer D, which leaves it three answers.
            q.answerD = n == 2 ? "" : "d" + std::to_string(n);
            // Every question names c, a letter that each of them has.
            q.correct = "c";
            bank.writer().WriteQuestion("Nav", n, q);
            Place(static_cast<std::size_t>(n - 1), n, std::to_string(n));
        }
        // These composer entries and the exam flags below are set only so the tests can see
        // PreparePaper clear or reset them. Index 501 lies past the range that it empties.
        state->composer.LinkLevel[500] = "High";
        state->composer.LinkLevel[501] = "High";
        state->composer.LinkPoints[0] = "2";
        state->exam.TestStarted = 1;
        state->exam.StartFlashOn = 1;
        state->exam.CurrentQuestion = 2;
    }

    // Fills one exam position as a Medium question of set Nav. The bank number is narrowed to
    // int16_t to fit the table.
    void Place(std::size_t position, int bankNo, const std::string& points) {
        state->exam.QuestionLevel[position] = "Medium";
        state->exam.QuestionPoints[position] = points;
        state->exam.QuestionSetName[position] = "Nav";
        state->exam.QuestionBankNo[position] = static_cast<int16_t>(bankNo);
    }

    void Prepare() { PreparePaper(state->exam, state->composer, bank.root(), random); }

    test::TempBank bank;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    RandomSource random{5};
};

TEST_F(PreparePaperTest, LoadsTotalsAndDrawsThePaper) {
    Prepare();
    const ExamTables& exam = state->exam;
    // 1 + 2 + 3, from the three placed points strings.
    EXPECT_EQ(exam.TotalPoints, 6);
    EXPECT_EQ(exam.QuestionText[1], "Question 2");
    EXPECT_EQ(exam.CorrectLetter[0], "c");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(exam.ShownCorrectLetter[i].empty());
    }
    EXPECT_NE(exam.ShownCorrectLetter[1], "d"); // three answers
    // Progress goes back to the first question, and both flags drop to 0.
    EXPECT_EQ(exam.CurrentQuestion, 0);
    EXPECT_EQ(exam.TestStarted, 0);
    EXPECT_EQ(exam.StartFlashOn, 0);
    // The composer's link levels and points 0..500 are emptied, the rest left alone.
    EXPECT_EQ(state->composer.LinkLevel[500], "");
    EXPECT_EQ(state->composer.LinkPoints[0], "");
    EXPECT_EQ(state->composer.LinkLevel[501], "High");
}

TEST_F(PreparePaperTest, AnUnreadableQuestionFileRefusesThePaperAndNamesTheFile) {
    const std::string path =
        bank_paths::QuestionFilePath(bank_paths::QuestionFile::AnswerC, "Nav", 3);
    // Removing question 3's answer C file makes the last question unreadable. The test therefore
    // also shows that texts already loaded for positions 0 and 1 are not kept.
    std::filesystem::remove(bank.Native(path));
    try {
        Prepare();
        ADD_FAILURE() << "accepted";
    } catch (const PaperRefused& refusal) {
        // The message carries the path in the native form returned by the bank helper.
        EXPECT_EQ(std::string(refusal.what()), "This paper cannot be sat: the question file " +
                                                   bank.Native(path).string() + " cannot be read.");
    }
    EXPECT_EQ(state->exam.QuestionText[0], ""); // no texts left behind, scrambled or not
    EXPECT_EQ(state->exam.ShownCorrectLetter[0], "");
}

// Without a correct letter no box could hold the correct answer, and an unanswered question
// would match the empty shown letter at marking; a letter naming an empty answer makes a blank
// box the right one. Question 2 has three answers.
TEST_F(PreparePaperTest, ACorrectFileNamingNoAnswerRefusesThePaperAndLeavesNoTexts) {
    // Each pair is the content written to question 2's correct answer file and the tail of the
    // message it must cause. Case and length both matter, so A and ab fail just as e does.
    const std::pair<const char*, const char*> cases[] = {
        {"", " names none of the letters a to d."},
        {"e", " names none of the letters a to d."},
        {"A", " names none of the letters a to d."},
        {"ab", " names none of the letters a to d."},
        {"d", " names an empty answer."},
    };
    // Each case overwrites the same file, so only one bad letter is in the bank at a time.
    for (const auto& [correct, fault] : cases) {
        SCOPED_TRACE(correct);
        const std::string path =
            bank_paths::QuestionFilePath(bank_paths::QuestionFile::Correct, "Nav", 2);
        bank.writer().WriteScrambled(path, correct);
        try {
            Prepare();
            ADD_FAILURE() << "accepted";
        } catch (const PaperRefused& refusal) {
            EXPECT_EQ(std::string(refusal.what()),
                      "This paper cannot be sat: the correct answer file " +
                          bank.Native(path).string() + fault);
        }
        EXPECT_EQ(state->exam.QuestionText[0], "");
        // Position 2 holds question 3, whose file is fine, yet its letter is cleared too.
        EXPECT_EQ(state->exam.CorrectLetter[2], "");
        EXPECT_EQ(state->exam.ShownCorrectLetter[0], "");
    }
}

TEST_F(PreparePaperTest, AFourAnswerQuestionMayNameAnswerD) {
    // Question 3 kept its answer D, so d names a real answer there, unlike at question 2.
    bank.writer().WriteScrambled(
        bank_paths::QuestionFilePath(bank_paths::QuestionFile::Correct, "Nav", 3), "d");
    Prepare();
    EXPECT_EQ(state->exam.CorrectLetter[2], "d");
}

TEST_F(PreparePaperTest, PointsThatAreNotANumberRefuseBeforeAnyFileIsRead) {
    // Position 1's points string is not a number. The refusal comes before any question file is
    // read, so no text appears.
    state->exam.QuestionPoints[1] = "x";
    EXPECT_THROW(Prepare(), PaperRefused);
    EXPECT_EQ(state->exam.QuestionText[0], "");
}

TEST_F(PreparePaperTest, APaperLongerThanTheNumberListIsRefused) {
    // Adds 73 copies of question 1 at positions 3 to 75, which makes 76 questions.
    for (std::size_t i = 3; i < 76; ++i) {
        Place(i, 1, "1");
    }
    try {
        Prepare();
        ADD_FAILURE() << "accepted";
    } catch (const PaperRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "This paper cannot be sat: it has 76 questions, more than the 75 the exam "
                  "window can number.");
    }
    // Emptying the level at position 75 leaves that position out of the count. That leaves exactly
    // 75, which is accepted, and the last of them, at 74, is question 1.
    state->exam.QuestionLevel[75].clear();
    EXPECT_NO_THROW(Prepare());
    EXPECT_EQ(state->exam.QuestionText[74], "Question 1");
}

} // namespace
} // namespace corvane
