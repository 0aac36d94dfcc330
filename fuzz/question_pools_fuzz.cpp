// libFuzzer target: the link, level, points and disabled-list readers, pool building and a
// seeded composition, then the points of the composed paper added up and marked.
//
// Input: files separated by lines "\n====\n", each written only when the input has its part:
//   0  TestSets\A\TSet\QuestionLink.txt
//   1  TestSets\A\TSet\TestData.txt
//   2  History\Disabled.txt
//   3, 4  QuestionSet\S\Level\Level0.txt and QuestionSet\S\Points\Points0.txt (bank number 1)
//   5, 6  the same of bank number 2, and so on up to bank number 40 (further parts are ignored).
// Test "T" of area "A" is composed with a random source seeded from the input; a paper is then
// composed once more from the same pools, and its points added up and marked with every
// question answered right.
#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/exam/paper_refused.h"
#include "core/exam/total_points.h"
#include "core/platform/random_source.h"
#include "core/program_state.h"
#include "core/results/mark_paper.h"
#include "core/selection/compose_test.h"
#include "fuzz_bank.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using namespace corvane;

constexpr std::size_t kFirstQuestionPart = 3;
constexpr int kMostQuestions = 40;

// The same input always draws the same way.
uint64_t SeedOf(const uint8_t* data, size_t size) {
    uint64_t hash = 14695981039346656037u; // FNV-1a
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 1099511628211u;
    }
    return hash;
}

struct Paper {
    std::array<std::string, kPaperCapacity> levels;
    std::array<std::string, kPaperCapacity> points;
    std::array<std::string, kPaperCapacity> setNames;
    std::array<int16_t, kPaperCapacity> bankNumbers;
    bool operator==(const Paper&) const = default;
};

Paper PaperOf(const ExamTables& exam) {
    return {exam.QuestionLevel, exam.QuestionPoints, exam.QuestionSetName, exam.QuestionBankNo};
}

// A composition that ends in a shortage or a failure leaves no part of a paper behind: the
// tables are empty or hold the paper they held before. A paper fits the numbered boxes.
template <class Composition> void Compose(ExamTables& exam, Composition composition) {
    const Paper before = PaperOf(exam);
    const ComposeOutcome outcome = composition();
    if (outcome.kind != ComposeOutcome::Kind::Paper && PaperLength(exam) != 0 &&
        PaperOf(exam) != before) {
        fuzz::Fail("a failed composition left part of a paper");
    }
    if (outcome.kind == ComposeOutcome::Kind::Paper &&
        (PaperLength(exam) == 0 || PaperLength(exam) > kMaxPaperQuestions)) {
        fuzz::Fail("a composed paper is empty or does not fit the numbered boxes");
    }
}

void MarkEveryAnswerRight(ProgramState& state) {
    ExamTables& exam = state.exam;
    try {
        exam.TotalPoints = ComputeTotalPoints(exam);
    } catch (const PaperRefused&) {
        return;
    }
    for (std::size_t i = 0; i < kPaperCapacity && !exam.QuestionLevel[i].empty(); ++i) {
        exam.ShownCorrectLetter[i] = "a";
        exam.CandidateAnswer[i] = "a";
    }
    try {
        MarkPaper(exam, state.test, state.results);
    } catch (const PaperRefused&) {
        // A paper whose points cannot be marked says so.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using bank_paths::QuestionFile;
    const auto sections = fuzz::SplitSections(data, size);
    fuzz::FuzzBank& bank = fuzz::FuzzBank::Fresh();
    bank.Write(bank_paths::QuestionLinkFile("A", "T"), sections[0]);
    if (const auto* definition = fuzz::Section(sections, 1)) {
        bank.Write(bank_paths::TestDataFile("A", "T"), *definition);
    }
    if (const auto* disabled = fuzz::Section(sections, 2)) {
        bank.Write(bank_paths::DisabledList(), *disabled);
    }
    for (int bankNo = 1; bankNo <= kMostQuestions; ++bankNo) {
        const std::size_t part = kFirstQuestionPart + 2 * static_cast<std::size_t>(bankNo - 1);
        if (const auto* level = fuzz::Section(sections, part)) {
            bank.Write(bank_paths::QuestionFilePath(QuestionFile::Level, "S", bankNo), *level);
        }
        if (const auto* points = fuzz::Section(sections, part + 1)) {
            bank.Write(bank_paths::QuestionFilePath(QuestionFile::Points, "S", bankNo), *points);
        }
    }

    ProgramState* const state = &fuzz::FreshState();
    RandomSource random(SeedOf(data, size));
    Compose(state->exam, [&] {
        return ComposeTest({state->test, state->composer, state->exam}, bank.root(), random, "A",
                           "T");
    });
    if (PaperLength(state->exam) != 0) {
        Compose(state->exam, [&] {
            return ComposeFromPools({state->test, state->composer, state->exam}, random, "A", "T");
        });
        MarkEveryAnswerRight(*state);
    }
    bank.CheckUnchanged();
    return 0;
}
