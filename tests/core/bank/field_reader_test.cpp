/*
 * Checks FieldReader, which splits a bank file into fields ended by commas or line breaks,
 * optionally quoted. It reads fields as text or as 16-bit numbers and throws a BankError naming
 * the file. AllFields reads until AtEnd to cover the syntax table. Other tests cover reading past
 * the end, unclosed quotes, line numbers, number parsing, and opening a file by its Windows-form
 * path under a bank root.
 */
#include "core/bank/bank_error.h"
#include "core/bank/field_reader.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>
#include <vector>

namespace corvane {
namespace {

// Relies on AtEnd turning true right after the last field: "a,b" gives two fields and no empty
// third one.
std::vector<std::string> AllFields(const std::string& content) {
    FieldReader reader(content, "test.txt");
    std::vector<std::string> fields;
    while (!reader.AtEnd()) {
        fields.push_back(reader.ReadText());
    }
    return fields;
}

struct FieldCase {
    const char* name;
    std::string content;
    std::vector<std::string> fields;
};

class FieldSyntax : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldSyntax, ReadsEveryField) {
    EXPECT_EQ(AllFields(GetParam().content), GetParam().fields);
}

// Any of \r\n, \n or \r ends a field. Blanks before a field are dropped, but trailing ones kept.
// Text after a closing quote is dropped up to the next separator. A comma just before a line end
// gives an empty field, while an empty file gives none. An unclosed quote runs to the end of the
// file.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldSyntax,
    ::testing::Values(FieldCase{"commas", "a,b,c", {"a", "b", "c"}},
                      FieldCase{"lines", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
                      FieldCase{"lf_and_cr", "a\nb\rc", {"a", "b", "c"}},
                      FieldCase{"mixed", "a,b\r\nc", {"a", "b", "c"}},
                      FieldCase{"quoted_comma", "\"x, y\",z", {"x, y", "z"}},
                      FieldCase{"after_quote_skipped", "\"abc\"def,g", {"abc", "g"}},
                      FieldCase{"quoted_line_break", "\"two\r\nlines\",x", {"two\r\nlines", "x"}},
                      FieldCase{"blanks_before", "   a,  \"b\"", {"a", "b"}},
                      FieldCase{"trailing_blanks_kept", "a  ,b", {"a  ", "b"}},
                      FieldCase{"inner_blanks", "Air Law,Met Office", {"Air Law", "Met Office"}},
                      FieldCase{"empty_line", "a\r\n\r\nb", {"a", "", "b"}},
                      FieldCase{"two_commas", "a,,b", {"a", "", "b"}},
                      FieldCase{"comma_then_line_end", "a,\r\nb", {"a", "", "b"}},
                      FieldCase{"empty_quoted", "\"\",b", {"", "b"}},
                      FieldCase{"empty_file", "", {}},
                      FieldCase{"unclosed_quote_runs_to_end", "\"abc,\r\ndef", {"abc,\r\ndef"}}),
    test::CaseName{});

// After "b", AtEnd is true. A third read throws a BankError whose path is the name given to the
// constructor.
TEST(FieldReader, ReadPastTheEndIsAFailure) {
    FieldReader reader("a,b", "short.txt");
    EXPECT_EQ(reader.ReadText(), "a");
    EXPECT_EQ(reader.ReadText(), "b");
    EXPECT_TRUE(reader.AtEnd());
    try {
        reader.ReadText();
        FAIL() << "expected a reading failure";
    } catch (const BankError& error) {
        EXPECT_EQ(error.path(), "short.txt");
    }
}

TEST(FieldReader, ReportsAnUnclosedQuote) {
    FieldReader good("\"a\",b", "x");
    good.ReadText();
    EXPECT_FALSE(good.SawUnclosedQuote());
    FieldReader bad("\"a,b", "x");
    // An unclosed quote still yields the text to the end of the file; only SawUnclosedQuote tells
    // it apart from a closed one.
    EXPECT_EQ(bad.ReadText(), "a,b");
    EXPECT_TRUE(bad.SawUnclosedQuote());
}

TEST(FieldReader, LineTellsWhereTheNextFieldBegins) {
    FieldReader reader("a,b\r\nc\nd\re\r\n\r\nf", "test");
    std::vector<std::size_t> lines;
    while (!reader.AtEnd()) {
        lines.push_back(reader.Line());
        reader.ReadText();
    }
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 1, 2, 3, 4, 5, 6}));
}

TEST(FieldReader, SixteenBitFields) {
    // " 7 " shows blanks on both sides are allowed. The empty field reads as 0. 2.5 gives 2 and
    // 3.5 gives 4, each halved to the even neighbour.
    FieldReader reader("1,-32768,32767, 7 ,,2.5,3.5", "x");
    EXPECT_EQ(reader.ReadInt16(), 1);
    EXPECT_EQ(reader.ReadInt16(), -32768);
    EXPECT_EQ(reader.ReadInt16(), 32767);
    EXPECT_EQ(reader.ReadInt16(), 7);
    EXPECT_EQ(reader.ReadInt16(), 0); // an empty field
    EXPECT_EQ(reader.ReadInt16(), 2); // halves to even
    EXPECT_EQ(reader.ReadInt16(), 4);
}

TEST(FieldReader, SixteenBitOverflowAndTextAreFailures) {
    // Values past the 16-bit range and text that is not wholly a number both throw; "12x" is not
    // read as 12.
    for (const char* content : {"32768", "-32769", "70000", "abc", "12x"}) {
        FieldReader reader(content, "n.txt");
        EXPECT_THROW(reader.ReadInt16(), BankError) << content;
    }
}

TEST(FieldReader, OpenNamesTheMissingFile) {
    test::TempBank bank;
    try {
        // The error names the Windows-form path as given, not the native one it was looked for
        // under.
        FieldReader::Open(bank.root(), "C:\\Corvane\\History\\Disabled.txt");
        FAIL() << "expected a reading failure";
    } catch (const BankError& error) {
        EXPECT_EQ(error.path(), "C:\\Corvane\\History\\Disabled.txt");
    }
}

TEST(FieldReader, OpenReadsTheFileFromTheRoot) {
    test::TempBank bank;
    // Written through the bank's writer at the same Windows-form path that Open reads, with a
    // quoted field holding a comma.
    bank.writer().WriteFile("C:\\Corvane\\TestSets\\Categories\\Primary.txt",
                            "PPL,\"CPL, ATPL\"\r\n");
    FieldReader reader =
        FieldReader::Open(bank.root(), "C:\\Corvane\\TestSets\\Categories\\Primary.txt");
    EXPECT_EQ(reader.ReadText(), "PPL");
    EXPECT_EQ(reader.ReadText(), "CPL, ATPL");
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
} // namespace corvane
