/*
 * Checks that ChooseFigure records an entry and a kind in FigureTables, and that UnmaskFigureFile
 * then reads the matching figure from a temporary bank. Each case names the entry, the kind and
 * the figure file it should lead to. Kind 1 selects the question figures, and kinds 2 and 0 select
 * the answer figures. Every file is stored as "aaaa " plus its own name, so the bytes after the
 * first four show which file was read.
 */
#include "core/bank/bank_paths.h"
#include "core/figures/choose_figure.h"
#include "core/figures/figure_masking.h"
#include "core/figures/figure_tables.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

struct FigureChoiceCase {
    const char* name;
    int entry;
    int16_t kind;
    const char* file; // the figure the choice leads to
};

class ChooseFigureTest : public ::testing::TestWithParam<FigureChoiceCase> {};

TEST_P(ChooseFigureTest, TheChoiceLeadsTheReadingToItsFigure) {
    const FigureChoiceCase& c = GetParam();
    auto figures = std::make_unique<FigureTables>();
    figures->QuestionFigures = {"q0", "q1", "q2"};
    figures->AnswerFigures = {"a0", "a1", "a2"};
    test::TempBank bank;
    for (const char* name : {"q0", "q1", "q2", "a0", "a1", "a2"}) {
        bank.writer().WriteFile(bank_paths::FigureFile(name), std::string("aaaa ") + name);
    }

    ChooseFigure(*figures, c.entry, c.kind);
    // ChosenFigure holds the entry as decimal text, so entry 2 is stored as "2".
    EXPECT_EQ(figures->ChosenFigure, std::to_string(c.entry));
    EXPECT_EQ(figures->ChosenFigureKind, c.kind);
    const UnmaskedFigure figure = UnmaskFigureFile(bank.root(), *figures);
    EXPECT_EQ(figure.shownPath, bank.Native(bank_paths::FigureFile(c.file)).string());
    // Unmasking replaces the first four bytes, so only the rest is compared: the stored "aaaa q2"
    // must leave " q2".
    EXPECT_EQ(figure.jpeg.substr(4), std::string(" ") + c.file);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseFigureTest,
                         ::testing::Values(FigureChoiceCase{"QuestionFigure", 2, 1, "q2"},
                                           FigureChoiceCase{"FirstQuestionFigure", 0, 1, "q0"},
                                           FigureChoiceCase{"AnswerFigure", 1, 2, "a1"},
                                           FigureChoiceCase{"KindZeroIsAnAnswerFigure", 2, 0,
                                                            "a2"}),
                         test::CaseName{});

} // namespace
} // namespace corvane
