/*
 * Checks the message helpers for counts, shown bank paths and failure lines built from a
 * BankError.
 */
#include "core/bank/bank_error.h"
#include "tools/corvane-bank/common/tool_text.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using namespace corvane::tool;

TEST(ToolText, CountsNameOneThingInTheSingular) {
    EXPECT_EQ(Count(0, "area", "areas"), "0 areas");
    EXPECT_EQ(Count(1, "area", "areas"), "1 area");
    EXPECT_EQ(Count(12, "mistake", "mistakes"), "12 mistakes");
}

// A bank path in messages is relative to the bank's root, with forward slashes, in UTF-8.
TEST(ToolText, AReadingFailureNamesItsFileRelativeToTheRoot) {
    // A Windows path with a code-page byte in a folder name is shown from its QuestionSet folder
    // on, with forward slashes and that byte in UTF-8.
    const std::string path = "C:\\Corvane\\QuestionSet\\Met \xB0\\Ques\\Question0.txt";
    EXPECT_EQ(ShownBankPath(path), "QuestionSet/Met \xC2\xB0/Ques/Question0.txt");

    const BankError missing("file not found", path);
    EXPECT_EQ(Reason(missing), "file not found");
    EXPECT_EQ(FailureLine(missing), "QuestionSet/Met \xC2\xB0/Ques/Question0.txt: file not found");

    // A BankError without a path gives a failure line that is its reason alone.
    const BankError pathless("bank number \"x\" is not a number");
    EXPECT_EQ(Reason(pathless), "bank number \"x\" is not a number");
    EXPECT_EQ(FailureLine(pathless), "bank number \"x\" is not a number");
}

// NativePath followed by ShownPath returns the argument unchanged, including a space, a slash and
// a non-ASCII UTF-8 name.
TEST(ToolText, AnArgumentBecomesAPathAndComesBackTheSame) {
    for (const char* argument : {"bank", "my bank/out", "caf\xC3\xA9"}) {
        const QString given = QString::fromUtf8(argument);
        EXPECT_EQ(ShownPath(NativePath(given)), argument);
    }
}

} // namespace
} // namespace corvane::test
