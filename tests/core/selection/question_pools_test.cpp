/*
 * Tests BuildPools, which reads a test's link file and looks up each linked question's level and
 * points in its set. It fills the composer's link tables and sorts the links into High, Medium and
 * Low pools. Along the way it sums each level's points into HighAvailable, MediumAvailable and
 * LowAvailable, rounding half to even after every addition. LoadDisabledList reads the list of
 * disabled questions, which keeps entries out of the pools but not out of the sums. The failure
 * table shows that missing files, too many links and values beyond 16 bits end the build with a
 * BankError naming the cause.
 */
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"
#include "core/selection/question_pools.h"
#include "core/selection/selection_tables.h"
#include "tests/support/case_name.h"
#include "tests/support/selection_fixture.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

using bank_paths::QuestionFile;
using test::Join;
using test::Link;
using test::Links;

// Collects the bank numbers of a pool's first count entries in pool order, ignoring any slots past
// count.
std::vector<int> BankNumbers(const QuestionPool& pool) {
    std::vector<int> numbers;
    for (int i = 0; i < pool.count; ++i) {
        numbers.push_back(pool.entries[static_cast<std::size_t>(i)].BankNo);
    }
    return numbers;
}

class QuestionPoolsTest : public ::testing::Test {
protected:
    // Writes the links as the link file of set Met, test Winds, then builds the pools from it.
    void Build(const std::vector<Link>& links) {
        test::WriteLinks(bank.writer(), "Met", "Winds", links);
        BuildPools(*composer, bank.root(), "Met", "Winds");
    }
    void WriteDisabled(const std::string& content) {
        bank.writer().WriteFile(bank_paths::DisabledList(), content);
    }

    test::TempBank bank;
    std::unique_ptr<ComposerTables> composer = std::make_unique<ComposerTables>();
};

TEST_F(QuestionPoolsTest, ReadsLevelAndPointsOfBankNumberOneFromTheFilesNumberedZero) {
    // The Level file for bank number 1 holds an extra field, and only the first field is used.
    bank.writer().WriteFields(bank_paths::QuestionFilePath(QuestionFile::Level, "Met", 1),
                              {"High", "ignored"});
    bank.writer().WriteFields(bank_paths::QuestionFilePath(QuestionFile::Points, "Met", 1), {"3"});
    // Bank number 1 maps to the file numbered 0.
    EXPECT_TRUE(std::filesystem::exists(bank.root().native() / "QuestionSet" / "Met" / "Level" /
                                        "Level0.txt"));
    // A link record has four fields: two numbers kept in LinkUnused1 and LinkUnused2, the set name
    // and the bank number.
    bank.writer().WriteFile(bank_paths::QuestionLinkFile("Met", "Winds"), "7,Met,1,9\r\n");
    BuildPools(*composer, bank.root(), "Met", "Winds");
    EXPECT_EQ(composer->LinkUnused1[0], 7);
    EXPECT_EQ(composer->LinkSetName[0], "Met");
    EXPECT_EQ(composer->LinkBankNo[0], 1);
    EXPECT_EQ(composer->LinkUnused2[0], 9);
    EXPECT_EQ(composer->LinkLevel[0], "High");
    EXPECT_EQ(composer->LinkPoints[0], "3");
    ASSERT_EQ(composer->HighPool.count, 1);
    const PoolEntry& entry = composer->HighPool.entries[0];
    EXPECT_EQ(entry.Level, "High");
    EXPECT_EQ(entry.Points, "3");
    EXPECT_EQ(entry.SetName, "Met");
    EXPECT_EQ(entry.BankNo, 1);
    // The sum of the High points, which here is just the 3 of one link.
    EXPECT_EQ(composer->HighAvailable, 3);
}

TEST_F(QuestionPoolsTest, SortsLinksIntoPoolsInLinkOrderAndSumsEveryLevel) {
    // Each link gives its set, bank number, level and points.
    Build({{"Met", 4, "Low", "1"},
           {"Air Law", 2, "High", "2"},
           {"Met", 1, "Medium", "3"},
           {"Met", 9, "high", "4"}, // lower case: counted as Low, in no pool
           {"Met", 5, "Low", "2.5"},
           {"Met", 6, "Low", "2.5"},
           {"Met", 2, "Medium", "x"}, // no leading number: counts 0
           {"Met", 3, "Medium", "2"},
           {"Air Law", 2, "High", "2"}}); // linked twice: in the pool twice
    EXPECT_EQ(BankNumbers(composer->LowPool), (std::vector<int>{4, 5, 6}));
    // Bank 2 stays in the Medium pool even though its points x count as 0, so a bad points string
    // does not keep a link out.
    EXPECT_EQ(BankNumbers(composer->MediumPool), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(BankNumbers(composer->HighPool), (std::vector<int>{2, 2}));
    // High is 2 + 2, and Medium is 3 + 0 + 2.
    EXPECT_EQ(composer->HighAvailable, 4);
    EXPECT_EQ(composer->MediumAvailable, 5);
    // 1 + 4 = 5, + 2.5 = 7.5 -> 8, + 2.5 = 10.5 -> 10.
    EXPECT_EQ(composer->LowAvailable, 10);
}

TEST_F(QuestionPoolsTest, RoundsEverySumHalfToEven) {
    // Three Medium links of 2.5 points each. Rounding after each addition gives 6; rounding once
    // at the end would give 7.5 -> 8.
    Build(Links("Met", 1, 3, "Medium", "2.5"));
    // 2.5 -> 2, 4.5 -> 4, 6.5 -> 6.
    EXPECT_EQ(composer->MediumAvailable, 6);
}

TEST_F(QuestionPoolsTest, OnlyTheFirst501LinksEnterAPoolButAllAreCounted) {
    // The 501 Medium links fill every link position that can enter a pool, so the ten High links
    // after them enter none. Their 10 x 5 = 50 points still count.
    Build(Join(Links("Met", 1, 501, "Medium", "1"), Links("Met", 600, 10, "High", "5")));
    EXPECT_EQ(composer->MediumPool.count, 501);
    EXPECT_EQ(composer->MediumAvailable, 501);
    EXPECT_EQ(composer->HighPool.count, 0);
    EXPECT_EQ(composer->HighAvailable, 50);
}

TEST_F(QuestionPoolsTest, DisabledQuestionsStayOutOfThePoolsUpToTheFirstBankNumberZero) {
    // Each record gives a bank number and a set name, and reading stops at the record whose bank
    // number is 0.
    WriteDisabled("2,Met\r\n3,Air Law\r\n1,met\r\n0,Met\r\n4,Met\r\n");
    Build({{"Met", 1, "Low", "1"},
           {"Met", 2, "Low", "1"},
           {"Met", 3, "Low", "1"},
           {"Air Law", 3, "Low", "1"},
           {"Met", 4, "Low", "1"}});
    // Met 2 and Air Law 3 are disabled; "met" is another set; Met 4 lies behind the 0.
    EXPECT_EQ(BankNumbers(composer->LowPool), (std::vector<int>{1, 3, 4}));
    // The kept entry is Met 3, not Air Law 3; a disabled record only matches the same set.
    EXPECT_EQ(composer->LowPool.entries[1].SetName, "Met");
    EXPECT_EQ(composer->LowAvailable, 5); // disabled questions still count
}

TEST_F(QuestionPoolsTest, LoadDisabledListKeepsWhatItReadBeforeABrokenRecord) {
    WriteDisabled("5,Met\r\n6,Air Law\r\nseven,Met\r\n8,Met\r\n");
    // The third record's bank number is not a number, so reading stops there, and slot 2 stays
    // zero and empty.
    LoadDisabledList(*composer, bank.root());
    EXPECT_EQ(composer->DisabledBankNo[0], 5);
    EXPECT_EQ(composer->DisabledSetName[1], "Air Law");
    EXPECT_EQ(composer->DisabledBankNo[2], 0);
    EXPECT_EQ(composer->DisabledSetName[2], "");
}

TEST_F(QuestionPoolsTest, AMissingDisabledListDisablesNothing) {
    // A missing list file is not an error here.
    LoadDisabledList(*composer, bank.root());
    EXPECT_EQ(composer->DisabledBankNo[0], 0);
    Build(Links("Met", 1, 3, "Low", "1"));
    EXPECT_EQ(composer->LowPool.count, 3);
}

TEST_F(QuestionPoolsTest, ACompositionAfterAFailedOneSeesOnlyItsOwnLinks) {
    // The first test fails at its eighth link, after seven levels were read.
    test::WriteLinks(bank.writer(), "Met", "Winds", Links("Met", 1, 8, "Medium", "1"));
    // Taking away the Points file of bank 8 makes the eighth link fail.
    std::filesystem::remove(
        bank.Native(bank_paths::QuestionFilePath(QuestionFile::Points, "Met", 8)));
    EXPECT_THROW(BuildPools(*composer, bank.root(), "Met", "Winds"), BankError);
    // The second build uses only two links. LinkLevel[2] staying empty shows that the level the
    // failed build read for the third link does not carry over into it.
    test::WriteLinks(bank.writer(), "Met", "Short", Links("Met", 1, 2, "Medium", "1"));
    BuildPools(*composer, bank.root(), "Met", "Short");
    EXPECT_EQ(composer->MediumPool.count, 2);
    EXPECT_EQ(composer->MediumAvailable, 2);
    EXPECT_EQ(composer->LinkLevel[2], "");
}

TEST_F(QuestionPoolsTest, AcceptsFifteenHundredLinks) {
    // 1500 links are accepted and all of them counted, though only 501 enter a pool.
    Build(Links("Met", 1, 1500, "Low", "1"));
    EXPECT_EQ(composer->LowAvailable, 1500);
    EXPECT_EQ(composer->LowPool.count, 501);
}

struct PoolFailureCase {
    const char* name;
    std::vector<Link> links;
    std::string removed;  // a bank file taken away before building
    std::string expected; // part of the failure's text
    // Lets gtest print a case by its name.
    friend void PrintTo(const PoolFailureCase& c, std::ostream* os) { *os << c.name; }
};

class PoolFailure : public ::testing::TestWithParam<PoolFailureCase> {};

TEST_P(PoolFailure, FailsTheComposition) {
    // Each case builds in a fresh bank of its own.
    test::TempBank bank;
    test::WriteLinks(bank.writer(), "Met", "Winds", GetParam().links);
    if (!GetParam().removed.empty()) {
        std::filesystem::remove(bank.Native(GetParam().removed));
    }
    auto composer = std::make_unique<ComposerTables>();
    try {
        BuildPools(*composer, bank.root(), "Met", "Winds");
        FAIL() << "no failure";
    } catch (const BankError& error) {
        // Only part of the message is checked, so each case gives just the file name or limit.
        EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos)
            << error.what();
    }
}

// File names count from 0: removing bank 2's Level file names Level1.txt, and bank 1's Points file
// names Points0.txt. Two limits show up: 2002 links name 2001, while 1501 and 2000 links both name
// 1500. 32767 + 1 overflows the 16-bit sum, and bank number 40000 lies beyond the same bound.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolFailure,
    ::testing::Values(
        PoolFailureCase{"no_link_file", Links("Met", 1, 2, "Low", "1"),
                        bank_paths::QuestionLinkFile("Met", "Winds"), "QuestionLink.txt"},
        PoolFailureCase{"no_level_file", Links("Met", 1, 2, "Low", "1"),
                        bank_paths::QuestionFilePath(QuestionFile::Level, "Met", 2), "Level1.txt"},
        PoolFailureCase{"no_points_file", Links("Met", 1, 2, "Low", "1"),
                        bank_paths::QuestionFilePath(QuestionFile::Points, "Met", 1),
                        "Points0.txt"},
        PoolFailureCase{"more_than_2001_links", Links("Met", 1, 2002, "Low", "1"), "", "2001"},
        PoolFailureCase{"1501_links", Links("Met", 1, 1501, "Low", "1"), "", "1500"},
        PoolFailureCase{"2000_links", Links("Met", 1, 2000, "Low", "1"), "", "1500"},
        PoolFailureCase{"sum_beyond_16_bits",
                        Join(Links("Met", 1, 1, "High", "32767"), Links("Met", 2, 1, "High", "1")),
                        "", "32767"},
        PoolFailureCase{"bank_number_beyond_16_bits", {{"Met", 40000, "Low", "1"}}, "", "32767"}),
    test::CaseName{});

} // namespace
} // namespace corvane
