/*
 * Fills the exam's and the review's text tables from the bank's question files. Each file is found
 * by set name and by a file number one below the question's bank number, then read whole and
 * descrambled with the default key. Both loaders read every file into locals first and assign only
 * after all reads have succeeded, so a BankError from ReadWholeFile leaves the tables as they
 * were.
 */
#include "load_question_texts.h"

#include "bank_error.h"
#include "bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/results/result_tables.h"
#include "descramble_text.h"
#include "number_text.h"
#include "read_whole_file.h"

#include <array>
#include <vector>

namespace corvane {

namespace {

using bank_paths::QuestionFile;

// The order matters: LoadQuestionTexts moves slot 0 to QuestionText and so on, through slot 5 to
// CorrectLetter.
constexpr std::array<QuestionFile, 6> kPaperFiles = {QuestionFile::Question, QuestionFile::AnswerA,
                                                     QuestionFile::AnswerB,  QuestionFile::AnswerC,
                                                     QuestionFile::AnswerD,  QuestionFile::Correct};

std::string ReadPlainText(const DataRoot& root, QuestionFile file, std::string_view setName,
                          std::string_view fileNumber) {
    std::string text =
        ReadWholeFile(root, bank_paths::QuestionFilePathNumbered(file, setName, fileNumber));
    DescrambleText(text);
    return text;
}

} // namespace

void LoadQuestionTexts(ExamTables& exam, const DataRoot& root) {
    std::vector<std::array<std::string, kPaperFiles.size()>> texts;
    for (std::size_t i = 0; i < kPaperCapacity && !exam.QuestionLevel[i].empty(); ++i) {
        // Files are numbered from 0, so bank number 1 reads file 0.
        const std::string fileNumber = std::to_string(exam.QuestionBankNo[i] - 1);
        auto& question = texts.emplace_back();
        for (std::size_t f = 0; f < kPaperFiles.size(); ++f) {
            question[f] = ReadPlainText(root, kPaperFiles[f], exam.QuestionSetName[i], fileNumber);
        }
    }
    // Rows past texts.size() keep their earlier texts.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        exam.QuestionText[i] = std::move(texts[i][0]);
        exam.AnswerTextA[i] = std::move(texts[i][1]);
        exam.AnswerTextB[i] = std::move(texts[i][2]);
        exam.AnswerTextC[i] = std::move(texts[i][3]);
        exam.AnswerTextD[i] = std::move(texts[i][4]);
        exam.CorrectLetter[i] = std::move(texts[i][5]);
    }
}

void LoadReviewTexts(ResultTables& results, const DataRoot& root, std::string_view setName,
                     std::string_view bankNoText) {
    const auto bankNo = WholeNumber(bankNoText);
    if (!bankNo) {
        throw BankError("bank number \"" + std::string(bankNoText) + "\" is not a number");
    }
    // WholeNumber allows blanks around the number and DecimalText drops a trailing .0, so a bank
    // number " 12 " reads file 11.
    const std::string fileNumber = DecimalText(*bankNo - 1);
    // The Correct file is not read for the review.
    std::string question = ReadPlainText(root, QuestionFile::Question, setName, fileNumber);
    std::string a = ReadPlainText(root, QuestionFile::AnswerA, setName, fileNumber);
    std::string b = ReadPlainText(root, QuestionFile::AnswerB, setName, fileNumber);
    std::string c = ReadPlainText(root, QuestionFile::AnswerC, setName, fileNumber);
    std::string d = ReadPlainText(root, QuestionFile::AnswerD, setName, fileNumber);
    results.ReviewQuestionText = std::move(question);
    results.ReviewAnswerTextA = std::move(a);
    results.ReviewAnswerTextB = std::move(b);
    results.ReviewAnswerTextC = std::move(c);
    results.ReviewAnswerTextD = std::move(d);
}

} // namespace corvane
