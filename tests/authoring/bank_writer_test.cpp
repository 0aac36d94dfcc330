/*
 * Checks that the test bank writer lays down files the program's own readers accept: figure
 * indexes that read back field by field, figures stored masked, and link and disabled records with
 * quoted set names.
 */
#include "core/bank/bank_paths.h"
#include "core/bank/field_reader.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_masking.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace paths = bank_paths;

// Two fields are given and eleven read back, because the writer pads the rest with empty fields.
TEST(BankWriter, FigureIndexFilesAlwaysHoldElevenFieldsThatReadBack) {
    test::TempBank bank;
    const std::string path = paths::RefsFile("Met", 4, "FigArray.txt");
    bank.writer().WriteFigureIndex(path, {"c12", "chart, north"});
    FieldReader reader = FieldReader::Open(bank.root(), path);
    std::vector<std::string> fields;
    while (!reader.AtEnd()) {
        fields.push_back(reader.ReadText());
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"c12", "chart, north", "", "", "", "", "", "", "",
                                                "", ""}));
    // Twelve fields, one over the fixed count, are refused rather than cut.
    EXPECT_THROW(bank.writer().WriteFigureIndex(path, std::vector<std::string>(12, "x")),
                 std::invalid_argument);
}

TEST(BankWriter, FiguresAreStoredMaskedAndOnlyJfifPicturesAreAccepted) {
    test::TempBank bank;
    std::string jpeg(AsText(kJpegStart));
    jpeg += "rest of the picture";
    bank.writer().WriteMaskedFigure("c13", jpeg);
    // The picture's start comes back as "aaaa", and the rest is stored byte for byte.
    EXPECT_EQ(ReadWholeFile(bank.root(), paths::FigureFile("c13")), "aaaarest of the picture");
    // An Exif picture (FF D8 FF E1) would be broken by the program's unmasking.
    EXPECT_THROW(bank.writer().WriteMaskedFigure("exif", "\xFF\xD8\xFF\xE1rest"),
                 std::invalid_argument);
    // A refused figure leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(bank.Native(paths::FigureFile("exif"))));
}

TEST(BankWriter, LinkAndDisabledRecordsQuoteSetNamesThatNeedIt) {
    test::TempBank bank;
    bank.writer().WriteQuestionLinks("A", "T", {{"Air Law", 3}, {"Met, old", 12}});
    bank.writer().WriteDisabledList({{7, "Met, old"}});
    // Records end in CRLF. "Met, old" is quoted because its comma would otherwise split the field,
    // while "Air Law" is written bare.
    EXPECT_EQ(ReadWholeFile(bank.root(), paths::QuestionLinkFile("A", "T")),
              "0,Air Law,3,0\r\n0,\"Met, old\",12,0\r\n");
    FieldReader disabled = FieldReader::Open(bank.root(), paths::DisabledList());
    // The disabled record reads back as a 16-bit number and then the set name, with its quotes
    // removed.
    EXPECT_EQ(disabled.ReadInt16(), 7);
    EXPECT_EQ(disabled.ReadText(), "Met, old");
    EXPECT_TRUE(disabled.AtEnd());
}

} // namespace
} // namespace corvane
