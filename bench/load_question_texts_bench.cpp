/*
 * Times LoadQuestionTexts on a 75-question paper against the I/O floor of reading the same
 * question files once with plain reads, and registers their ratio with a target of 2.0. One
 * PaperBank, built on first use by either benchmark, writes the questions into a temporary bank.
 * It fills an ExamTables with each question's level, points, set and number, and collects the
 * paths of each question's six files for the floor.
 */
#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/exam/load_question_texts.h"
#include "floor_ratio.h"
#include "tests/support/temp_bank.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace corvane::bench {
namespace {

constexpr int kQuestions = 75;

// A bank with a 75-question paper, written once for both benchmarks.
struct PaperBank {
    PaperBank() {
        using bank_paths::QuestionFile;
        for (int n = 1; n <= kQuestions; ++n) {
            QuestionSource question;
            question.question = "What is the standard sea-level pressure of question " +
                                std::to_string(n) + " in the ISA, in hectopascals?";
            question.answerA = "1013.25 hPa";
            question.answerB = "1012.25 hPa";
            question.answerC = "1015 hPa";
            // Every fifth question (5, 10, … 75, so 15 in all) has an empty fourth answer.
            question.answerD = n % 5 == 0 ? "" : "29.92 hPa";
            writer().WriteQuestion("Meteorology", n, question);
            // Question n fills slot n - 1, so the questions occupy indices 0 to 74.
            const auto position = static_cast<std::size_t>(n - 1);
            exam->QuestionLevel[position] = "Medium";
            exam->QuestionPoints[position] = "1";
            exam->QuestionSetName[position] = "Meteorology";
            exam->QuestionBankNo[position] = static_cast<int16_t>(n);
            for (QuestionFile file :
                 {QuestionFile::Question, QuestionFile::AnswerA, QuestionFile::AnswerB,
                  QuestionFile::AnswerC, QuestionFile::AnswerD, QuestionFile::Correct}) {
                // Six paths per question, 450 in all; any that cannot be opened adds nothing to
                // the floor's reads.
                files.push_back(bank.Native(bank_paths::QuestionFilePath(file, "Meteorology", n)));
            }
        }
    }
    const BankWriter& writer() const { return bank.writer(); }

    test::TempBank bank;
    std::unique_ptr<ExamTables> exam = std::make_unique<ExamTables>();
    std::vector<std::filesystem::path> files;
};

PaperBank& Bank() {
    static PaperBank bank;
    return bank;
}

void LoadPaperTexts(benchmark::State& state) {
    PaperBank& bank = Bank();
    // Loads into a copy, so the shared tables stay as the PaperBank built them.
    auto exam = std::make_unique<ExamTables>(*bank.exam);
    for (auto _ : state) {
        LoadQuestionTexts(*exam, bank.bank.root());
        // Consumes the last question's text so the load is not discarded as unused.
        benchmark::DoNotOptimize(exam->QuestionText[kQuestions - 1].data());
    }
}

void LoadPaperTextsFloor(benchmark::State& state) {
    PaperBank& bank = Bank();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFilesOnce(bank.files));
    }
}

BENCHMARK(LoadPaperTexts)->Name("LoadQuestionTexts/75")->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadPaperTextsFloor)->Name("LoadQuestionTexts/75/floor")->Unit(benchmark::kMicrosecond);
// The bool only makes the registration run during static initialisation; the ratio uses the
// default floor description and wall-clock time.
const bool registered = (AddFloorRatio("LoadQuestionTexts/75", 2.0), true);

} // namespace
} // namespace corvane::bench
