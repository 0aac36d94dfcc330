/*
 * Loads the question, answer and correct-letter texts for the questions placed on a paper from a
 * temporary bank filled by WriteTextLoaderQuestions. The fixture places three bank questions at
 * positions 0 to 2 by set name and bank number. LoadQuestionTexts then reads six files per
 * question, which makes eighteen, into the text tables. The tests check the loaded content and
 * that a missing file throws a BankError naming that file's path, leaving no text behind. They
 * also check that an empty paper loads nothing.
 */
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/exam/load_question_texts.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

using bank_paths::QuestionFile;

class LoadQuestionTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteTextLoaderQuestions(bank.writer());
        Place(0, "Met", 1);
        Place(1, "Met", 7);
        Place(2, "Air Law", 3);
    }

    // The set name and bank number are what locate the files for that position; level and points
    // just make the position look like a placed question.
    void Place(std::size_t position, const std::string& set, int16_t bankNo) {
        exam->QuestionLevel[position] = "Medium";
        exam->QuestionPoints[position] = "1";
        exam->QuestionSetName[position] = set;
        exam->QuestionBankNo[position] = bankNo;
    }

    test::TempBank bank;
    std::unique_ptr<ExamTables> exam = std::make_unique<ExamTables>();
};

TEST_F(LoadQuestionTextsTest, LoadsAndDescramblesEveryQuestionOfThePaper) {
    LoadQuestionTexts(*exam, bank.root());
    EXPECT_EQ(exam->QuestionText[0], "Question one");
    EXPECT_EQ(exam->AnswerTextA[0], "one a");
    EXPECT_EQ(exam->AnswerTextD[0], "one D");
    EXPECT_EQ(exam->CorrectLetter[0], "b");
    EXPECT_EQ(exam->QuestionText[1], "Question seven");
    EXPECT_EQ(exam->AnswerTextC[1], "seven c");
    // Question seven has three answers, so its D text loads as empty.
    EXPECT_EQ(exam->AnswerTextD[1], ""); // a three-answer question
    // A CR LF line break and a non-ASCII byte come through as they are.
    EXPECT_EQ(exam->QuestionText[2], "First line\r\nsecond line \xB0");
    // Position 3 was never placed and stays empty.
    EXPECT_EQ(exam->QuestionText[3], "");
    EXPECT_EQ(exam->CorrectLetter[3], "");
}

TEST_F(LoadQuestionTextsTest, EveryOneOfTheEighteenFilesIsReadAndAMissingOneIsNamed) {
    // Three questions times six file kinds give the 18 checks counted below.
    const std::pair<std::string, int> questions[] = {{"Met", 1}, {"Met", 7}, {"Air Law", 3}};
    const QuestionFile files[] = {QuestionFile::Question, QuestionFile::AnswerA,
                                  QuestionFile::AnswerB,  QuestionFile::AnswerC,
                                  QuestionFile::AnswerD,  QuestionFile::Correct};
    int checked = 0;
    for (const auto& [set, bankNo] : questions) {
        for (QuestionFile file : files) {
            const std::string path = bank_paths::QuestionFilePath(file, set, bankNo);
            const auto native = bank.Native(path);
            // Each file is renamed away in turn, and fresh copies the placed paper, so every
            // attempt starts from the same placement.
            const auto saved = native.string() + ".saved";
            std::filesystem::rename(native, saved);
            auto fresh = std::make_unique<ExamTables>(*exam);
            try {
                LoadQuestionTexts(*fresh, bank.root());
                ADD_FAILURE() << "no failure without " << path;
            } catch (const BankError& error) {
                EXPECT_EQ(error.path(), path);
            }
            // Nothing half-loaded or scrambled is left behind.
            EXPECT_EQ(fresh->QuestionText[0], "");
            EXPECT_EQ(fresh->CorrectLetter[0], "");
            // Restoring the file before the next round keeps exactly one file missing at a time.
            std::filesystem::rename(saved, native);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 18);
}

TEST_F(LoadQuestionTextsTest, AnEmptyPaperLoadsNothing) {
    auto empty = std::make_unique<ExamTables>();
    LoadQuestionTexts(*empty, bank.root());
    EXPECT_EQ(empty->QuestionText[0], "");
}

} // namespace
} // namespace corvane
