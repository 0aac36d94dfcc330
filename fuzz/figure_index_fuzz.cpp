// libFuzzer target: the figure index reader and the figure-name rule, with the reading and
// unmasking in memory of the chosen figure.
//
// Input: parts separated by lines "\n====\n", each written only when the input has it:
//   0  Refs\SRef\Q1\FigArray.txt     (question 1 of the paper: set "S", bank number 1)
//   1  Refs\SRef\Q1\AnsFigArray.txt
//   2  FigFiles\F.jpg                (the one figure file; seeds name it "F")
// The exam window's and the references window's lists are filled; every figure they list is
// chosen and read. A name with a path separator or ".." must be refused, a figure read must lie
// in FigFiles, and afterwards every file of the bank is as written.
#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/figures/choose_figure.h"
#include "core/figures/figure_masking.h"
#include "core/figures/fill_figure_list.h"
#include "core/program_state.h"
#include "fuzz_bank.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace corvane;

void ShowEvery(const FigureListing& listing, int16_t kind, ProgramState& state,
               fuzz::FuzzBank& bank) {
    const std::filesystem::path folder = bank.Native(bank_paths::FigureFile("F")).parent_path();
    for (const int entry : listing.entries) {
        if (FigureEntryOfLabel(FigureItemLabel(entry)) != entry) {
            fuzz::Fail("an item label does not lead back to its entry");
        }
        ChooseFigure(state.figures, entry, kind);
        try {
            const UnmaskedFigure figure = UnmaskFigureFile(bank.root(), state.figures);
            if (std::filesystem::path(figure.shownPath).lexically_normal().parent_path() !=
                folder) {
                fuzz::Fail("a figure outside the figure folder was read");
            }
        } catch (const FigureError&) {
            // The message for the candidate.
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto sections = fuzz::SplitSections(data, size);
    fuzz::FuzzBank& bank = fuzz::FuzzBank::Fresh();
    const std::string parts[] = {bank_paths::RefsFile("S", 1, "FigArray.txt"),
                                 bank_paths::RefsFile("S", 1, "AnsFigArray.txt"),
                                 bank_paths::FigureFile("F")};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        if (const auto* file = fuzz::Section(sections, i)) {
            bank.Write(parts[i], *file);
        }
    }

    ProgramState* const state = &fuzz::FreshState();
    ExamTables& exam = state->exam;
    exam.QuestionLevel[0] = "High";
    exam.QuestionSetName[0] = "S";
    exam.QuestionBankNo[0] = 1;
    exam.CurrentQuestion = 0;
    state->results.QuestionCount = 1;
    state->results.ReviewedQuestion = 0;

    ShowEvery(FillFigureList(exam, state->figures, bank.root()), kQuestionFigureKind, *state, bank);
    ShowEvery(FillQuestionFigureList(exam, state->results, state->figures, bank.root(), "1"),
              kQuestionFigureKind, *state, bank);
    ShowEvery(FillAnswerFigureList(exam, state->results, state->figures, bank.root(), "1"),
              kAnswerFigureKind, *state, bank);
    bank.CheckUnchanged();
    return 0;
}
