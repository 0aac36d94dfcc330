/*
 * Fills the text tables of ExamTables from the bank. For every question of the paper it reads six
 * descrambled files: the question text, the four answers and the correct letter.
 */
#include "load_question_texts.h"

#include "core/bank/read_question_text.h"
#include "exam_tables.h"

#include <array>
#include <vector>

namespace corvane {

namespace {

using bank_paths::QuestionFile;

// The order of this array is the order of the columns stored below. Index 0 is the question,
// indexes 1 to 4 are answers a to d, and index 5 is the correct letter.
constexpr std::array<QuestionFile, 6> kPaperFiles = {QuestionFile::Question, QuestionFile::AnswerA,
                                                     QuestionFile::AnswerB,  QuestionFile::AnswerC,
                                                     QuestionFile::AnswerD,  QuestionFile::Correct};

} // namespace

void LoadQuestionTexts(ExamTables& exam, const DataRoot& root) {
    // Every file is read into this buffer first. A BankError from any file therefore leaves the
    // tables exactly as they were.
    std::vector<std::array<std::string, kPaperFiles.size()>> texts;
    for (std::size_t i = 0; i < kPaperCapacity && !exam.QuestionLevel[i].empty(); ++i) {
        // Files are numbered from 0 and bank numbers from 1, so bank number 7 reads file 6.
        const std::string fileNumber = std::to_string(exam.QuestionBankNo[i] - 1);
        auto& question = texts.emplace_back();
        for (std::size_t f = 0; f < kPaperFiles.size(); ++f) {
            question[f] =
                ReadQuestionText(root, kPaperFiles[f], exam.QuestionSetName[i], fileNumber);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        exam.QuestionText[i] = std::move(texts[i][0]);
        exam.AnswerTextA[i] = std::move(texts[i][1]);
        exam.AnswerTextB[i] = std::move(texts[i][2]);
        exam.AnswerTextC[i] = std::move(texts[i][3]);
        exam.AnswerTextD[i] = std::move(texts[i][4]);
        exam.CorrectLetter[i] = std::move(texts[i][5]);
    }
}

} // namespace corvane
