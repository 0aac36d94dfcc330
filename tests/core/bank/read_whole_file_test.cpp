/*
 * Checks ReadWholeFile, which reads a bank file by its Windows-form path under a TempBank root and
 * throws a BankError carrying that path on failure. FailureOf returns the error's message, or "no
 * failure", and also checks that the error names kPath.
 */
#include "core/bank/bank_error.h"
#include "core/bank/read_whole_file.h"
#include "tests/support/temp_bank.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace corvane {
namespace {

const std::string kPath = "C:\\Corvane\\TestSets\\Categories\\Primary.txt";

std::string FailureOf(const test::TempBank& bank) {
    try {
        ReadWholeFile(bank.root(), kPath);
    } catch (const BankError& error) {
        EXPECT_EQ(error.path(), kPath);
        return error.what();
    }
    return "no failure";
}

TEST(ReadWholeFile, ReadsEveryByteUntranslated) {
    test::TempBank bank;
    // 17 bytes given by length, so the embedded NUL is kept. The \r\n and high bytes must come
    // back unchanged; an empty file reads as "".
    const std::string bytes("Air Law\r\n\x93Met\x94\0end", 17);
    bank.writer().WriteFile(kPath, bytes);
    EXPECT_EQ(ReadWholeFile(bank.root(), kPath), bytes);
    bank.writer().WriteFile(kPath, "");
    EXPECT_EQ(ReadWholeFile(bank.root(), kPath), "");
}

TEST(ReadWholeFile, AMissingFileOrAFolderIsNotFound) {
    test::TempBank bank;
    EXPECT_EQ(FailureOf(bank), "file not found: " + kPath);
    // A folder where the file should be is reported just like a missing file.
    std::filesystem::create_directories(bank.Native(kPath));
    EXPECT_EQ(FailureOf(bank), "file not found: " + kPath);
}

#ifndef _WIN32
TEST(ReadWholeFile, APipeInThePlaceOfAFileIsRefusedWithoutWaiting) {
    test::TempBank bank;
    std::filesystem::create_directories(bank.Native(kPath).parent_path());
    // A named pipe would block a reader until some writer opened it. The read must refuse it as
    // not found instead of hanging the test.
    ASSERT_EQ(::mkfifo(bank.Native(kPath).c_str(), 0600), 0);
    EXPECT_EQ(FailureOf(bank), "file not found: " + kPath);
}
#endif

} // namespace
} // namespace corvane
