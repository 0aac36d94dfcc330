#include "core/bank/bank_paths.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_masking.h"
#include "core/figures/figure_tables.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

using namespace std::string_literals;

// A masked figure: "aaaa", then bytes of every value.
std::string StoredFigure() {
    std::string bytes = "aaaa";
    for (int i = 0; i < 600; ++i) {
        bytes.push_back(static_cast<char>(i % 256));
    }
    return bytes;
}

class FigureMaskingTest : public ::testing::Test {
protected:
    void SetUp() override {
        figures->QuestionFigures[1] = "c13";
        figures->AnswerFigures[0] = "ans1";
        figures->ChosenFigure = "1";
        figures->ChosenFigureKind = 1;
        bank.writer().WriteFile(bank_paths::FigureFile("c13"), stored);
        bank.writer().WriteFile(bank_paths::FigureFile("ans1"), stored);
    }

    // The figure file as messages name it: on this machine, under the bank's root.
    std::string Shown(const std::string& name) const {
        return bank.Native(bank_paths::FigureFile(name)).string();
    }

    std::string Content(const std::string& name) {
        return ReadWholeFile(bank.root(), bank_paths::FigureFile(name));
    }

    void ExpectRefused(const std::string& message) {
        try {
            UnmaskFigureFile(bank.root(), *figures);
            ADD_FAILURE() << "not refused";
        } catch (const FigureError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }

    test::TempBank bank;
    std::unique_ptr<FigureTables> figures = std::make_unique<FigureTables>();
    const std::string stored = StoredFigure();
};

TEST_F(FigureMaskingTest, UnmaskedOnlyWhileHeldAndEveryOtherByteUnchanged) {
    {
        const UnmaskedFigure figure(bank.root(), *figures);
        EXPECT_EQ(figure.file().shownPath, Shown("c13"));
        EXPECT_EQ(Content("c13"), "\xFF\xD8\xFF\xE0"s + stored.substr(4));
    }
    EXPECT_EQ(Content("c13"), stored);
}

TEST_F(FigureMaskingTest, KindZeroTakesTheAnswerFigures) {
    figures->ChosenFigure = "0";
    figures->ChosenFigureKind = 0;
    {
        const UnmaskedFigure figure(bank.root(), *figures);
        EXPECT_EQ(Content("ans1").substr(0, 4), "\xFF\xD8\xFF\xE0"s);
        EXPECT_EQ(Content("c13"), stored);
    }
    EXPECT_EQ(Content("ans1"), stored);
}

TEST_F(FigureMaskingTest, MaskedAgainWhenTheReadingFails) {
    try {
        const UnmaskedFigure figure(bank.root(), *figures);
        throw std::runtime_error("the picture does not decode");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Content("c13"), stored);
}

TEST_F(FigureMaskingTest, AFileNotInTheStoredFormIsLeftAsItWas) {
    const std::string plain = "\xFF\xD8\xFF\xE1"s + stored.substr(4);
    bank.writer().WriteFile(bank_paths::FigureFile("c13"), plain);
    { const UnmaskedFigure figure(bank.root(), *figures); }
    EXPECT_EQ(Content("c13"), plain);
}

TEST_F(FigureMaskingTest, AMissingFileIsRefusedAndNotCreated) {
    figures->QuestionFigures[1] = "c99";
    ExpectRefused("The figure file " + Shown("c99") + " was not found.");
    EXPECT_FALSE(std::filesystem::exists(bank.Native(bank_paths::FigureFile("c99"))));
}

TEST_F(FigureMaskingTest, AFileShorterThanFourBytesIsRefusedUnchanged) {
    bank.writer().WriteFile(bank_paths::FigureFile("c13"), "aaa");
    ExpectRefused("The figure file " + Shown("c13") + " cannot be shown.");
    EXPECT_EQ(Content("c13"), "aaa");
}

TEST_F(FigureMaskingTest, AFolderIsNoFigure) {
    std::filesystem::create_directories(bank.Native(bank_paths::FigureFile("dir")));
    figures->QuestionFigures[1] = "dir";
    ExpectRefused("The figure file " + Shown("dir") + " was not found.");
}

TEST_F(FigureMaskingTest, NamesLeadingOutOfTheFigureFolderAreRefused) {
    // A figure where "..\c13" would lead: it must not be touched.
    bank.writer().WriteFile("C:\\Corvane\\c13.jpg", stored);
    for (const char* name : {"..\\c13", "../c13", "sub\\c13", "sub/c13", "..", "c..13"}) {
        figures->QuestionFigures[1] = name;
        ExpectRefused("The figure name \""s + name + "\" is not allowed.");
    }
    EXPECT_EQ(ReadWholeFile(bank.root(), "C:\\Corvane\\c13.jpg"), stored);
}

TEST_F(FigureMaskingTest, AnEntryWithoutAFigureIsRefused) {
    for (const char* chosen : {"2", "501", "-1", "1.5", ""}) {
        figures->ChosenFigure = chosen;
        EXPECT_THROW(UnmaskFigureFile(bank.root(), *figures), FigureError) << chosen;
    }
}

} // namespace
} // namespace corvane
