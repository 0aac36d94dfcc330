/*
 * Tests the masking of stored figure files, where a masked file carries "aaaa" in place of its
 * first four bytes. MaskFigureBytes and UnmaskFigureBytes swap only those four bytes with
 * kJpegStart. UnmaskFigureFile looks up the chosen entry in QuestionFigures or AnswerFigures,
 * according to ChosenFigureKind. It reads that file from the bank and returns the unmasked bytes
 * together with the path shown in messages, leaving the file on disk as stored. Missing files,
 * folders, files under four bytes, names that leave the figure folder and entries without a figure
 * are refused with FigureError.
 */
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

// Four start bytes and the rest of a file. (GCC 12 at -O2 takes a literal's "+" here for an
// overlapping copy.)
std::string Joined(std::string_view start, std::string_view rest) {
    std::string bytes(start);
    bytes.append(rest);
    return bytes;
}

// A masked figure: "aaaa", then bytes of every value.
std::string StoredFigure() {
    // 600 bytes hold every byte value at least twice, so any change past the first four bytes
    // would show in the comparison.
    std::string bytes = "aaaa";
    for (int i = 0; i < 600; ++i) {
        bytes.push_back(static_cast<char>(i % 256));
    }
    return bytes;
}

class FigureMaskingTest : public ::testing::Test {
protected:
    // Entry "1" of kind 1 selects QuestionFigures[1], the file "c13"; "ans1" is reached only by
    // tests that change the choice to kind 0.
    void SetUp() override {
        figures->QuestionFigures[1] = "c13";
        figures->AnswerFigures[0] = "ans1";
        figures->ChosenFigure = "1";
        figures->ChosenFigureKind = 1;
        bank.writer().WriteFile(bank_paths::FigureFile("c13"), stored);
        bank.writer().WriteFile(bank_paths::FigureFile("ans1"), "aaaa answer");
    }

    // The figure file as messages name it: on this machine, under the bank's root.
    std::string Shown(const std::string& name) const {
        // Messages show the native path under the bank root, not the bank-relative name.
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

TEST(FigureBytesTest, MaskAndUnmaskChangeOnlyTheFirstFourBytes) {
    const std::string jpeg = Joined(AsText(kJpegStart), "rest of the picture");
    EXPECT_EQ(MaskFigureBytes(jpeg), "aaaarest of the picture");
    EXPECT_EQ(UnmaskFigureBytes(MaskFigureBytes(jpeg)), jpeg);
    // Found unmasked: the picture as it is.
    EXPECT_EQ(UnmaskFigureBytes(jpeg), jpeg);
    // Input shorter than four bytes is returned unchanged by both functions.
    EXPECT_EQ(MaskFigureBytes("abc"), "abc");
    EXPECT_EQ(UnmaskFigureBytes("aaa"), "aaa");
}

TEST_F(FigureMaskingTest, ThePictureIsUnmaskedInMemoryAndTheFileStaysAsStored) {
    const UnmaskedFigure figure = UnmaskFigureFile(bank.root(), *figures);
    EXPECT_EQ(figure.shownPath, Shown("c13"));
    EXPECT_EQ(figure.jpeg, Joined(AsText(kJpegStart), stored.substr(4)));
    // Unmasking happens only in memory: the stored file still begins with "aaaa".
    EXPECT_EQ(Content("c13"), stored);
}

TEST_F(FigureMaskingTest, KindZeroTakesTheAnswerFigures) {
    figures->ChosenFigure = "0";
    figures->ChosenFigureKind = 0;
    EXPECT_EQ(UnmaskFigureFile(bank.root(), *figures).jpeg, Joined(AsText(kJpegStart), " answer"));
}

TEST_F(FigureMaskingTest, AFileFoundUnmaskedIsReadAsItIs) {
    // These first four bytes are not the mask, so the file is returned as read and is not
    // rewritten.
    const std::string plain = Joined("\xFF\xD8\xFF\xE1", stored.substr(4));
    bank.writer().WriteFile(bank_paths::FigureFile("c13"), plain);
    EXPECT_EQ(UnmaskFigureFile(bank.root(), *figures).jpeg, plain);
    EXPECT_EQ(Content("c13"), plain);
}

TEST_F(FigureMaskingTest, AMissingFileIsRefusedAndNotCreated) {
    figures->QuestionFigures[1] = "c99";
    ExpectRefused("The figure file " + Shown("c99") + " was not found.");
    // The refusal must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(bank.Native(bank_paths::FigureFile("c99"))));
}

TEST_F(FigureMaskingTest, AFileShorterThanFourBytesIsRefused) {
    bank.writer().WriteFile(bank_paths::FigureFile("c13"), "aaa");
    // Three bytes cannot hold the four-byte start, so the file is refused even though it exists.
    ExpectRefused("The figure file " + Shown("c13") + " cannot be shown.");
}

TEST_F(FigureMaskingTest, AFolderIsNoFigure) {
    std::filesystem::create_directories(bank.Native(bank_paths::FigureFile("dir")));
    figures->QuestionFigures[1] = "dir";
    // A directory at the figure path gets the same message as a missing file.
    ExpectRefused("The figure file " + Shown("dir") + " was not found.");
}

TEST_F(FigureMaskingTest, ANameLeadingOutOfTheFigureFolderNamesNoFile) {
    // A figure where "..\c13" would lead: it is never read.
    bank.writer().WriteFile("C:\\Corvane\\c13.jpg", "aaaa outside");
    for (const char* name : {"..\\c13", "../c13", "sub\\c13", "sub/c13", "..", "c..13", "C:c13"}) {
        figures->QuestionFigures[1] = name;
        // These names are refused before any path is built, so the message quotes the name as
        // given rather than a native path.
        ExpectRefused("The figure file \""s + name + "\" was not found.");
    }
}

TEST_F(FigureMaskingTest, AnEntryWithoutAFigureIsRefused) {
    // Each of these entries must throw, whether it selects no figure name or is not a whole
    // number.
    for (const char* chosen : {"2", "501", "-1", "1.5", ""}) {
        figures->ChosenFigure = chosen;
        EXPECT_THROW(UnmaskFigureFile(bank.root(), *figures), FigureError) << chosen;
    }
}

} // namespace
} // namespace corvane
