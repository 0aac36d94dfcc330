/*
 * Runs the bank tool's scramble and unscramble commands through RunTool, then checks their exit
 * code, standard output, error text and the bytes of the files they touch. Most tests use the
 * BuiltBank fixture, whose built question files are compared against the plain source text
 * kDegreeQuestion. Scrambling and unscrambling must be exact inverses of each other. A refused or
 * in-place run must leave only the file it was given, with the expected bytes.
 */
#include "core/bank/bank_paths.h"
#include "tests/tools/tool_fixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using bank_paths::QuestionFile;

// Unscramble prints the plain text. By default the code-page text is turned into UTF-8, so the one
// stored byte becomes two, while --raw prints the stored byte unchanged.
TEST_F(BuiltBank, UnscrambleOfABuiltQuestionFileGivesItsSourceText) {
    const ToolRun question =
        RunTool({QStringLiteral("unscramble"), Arg(File(QuestionFile::Question, "AirLaw", 1))});
    EXPECT_EQ(question.exitCode, 0) << question.err;
    EXPECT_EQ(question.out, kDegreeQuestion);
    const ToolRun answer =
        RunTool({QStringLiteral("unscramble"), Arg(File(QuestionFile::AnswerA, "Met", 3))});
    EXPECT_EQ(answer.out, "1.98 \xC2\xB0"
                          "C per 1000 ft");
    const ToolRun raw = RunTool({QStringLiteral("unscramble"), QStringLiteral("--raw"),
                                 Arg(File(QuestionFile::AnswerA, "Met", 3))});
    EXPECT_EQ(raw.out, "1.98 \xB0"
                       "C per 1000 ft");
}

// Unscrambling and then scrambling in place must restore the exact stored bytes. Scramble prints
// nothing in that mode. The folder must still hold its three entries, so no working file is left
// beside the question.
TEST_F(BuiltBank, InPlaceUnscrambleAndScrambleGiveBackTheFile) {
    const fs::path file = File(QuestionFile::Question, "AirLaw", 1);
    const std::string stored = Bytes(file);
    ASSERT_EQ(
        RunTool({QStringLiteral("unscramble"), QStringLiteral("--in-place"), Arg(file)}).exitCode,
        0);
    EXPECT_EQ(Bytes(file), kDegreeQuestion);
    const ToolRun scramble =
        RunTool({QStringLiteral("scramble"), QStringLiteral("--in-place"), Arg(file)});
    EXPECT_EQ(scramble.exitCode, 0) << scramble.err;
    EXPECT_EQ(scramble.out, "");
    EXPECT_EQ(Bytes(file), stored);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              3);
}

// Scrambling a plain copy must reproduce the built file byte for byte, so the command and the
// build scramble alike.
TEST_F(BuiltBank, ScrambleToStandardOutputMatchesTheBuild) {
    const fs::path plain = workspace.Folder("plain.txt");
    std::ofstream(plain, std::ios::binary) << kDegreeQuestion;
    const ToolRun run = RunTool({QStringLiteral("scramble"), Arg(plain)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Bytes(File(QuestionFile::Question, "AirLaw", 1)));
    EXPECT_EQ(Bytes(plain), kDegreeQuestion); // untouched without --in-place
}

// A character outside Windows-1252 makes the run fail with exit code 1 and a message naming its
// code point, and the file keeps its bytes even with --in-place.
TEST_F(BuiltBank, ScrambleRefusesACharacterOutsideTheCodePageAndKeepsTheFile) {
    const fs::path plain = workspace.Folder("arrow.txt");
    const std::string text = "heading \xE2\x86\x92 north";
    std::ofstream(plain, std::ios::binary) << text;
    const ToolRun run =
        RunTool({QStringLiteral("scramble"), QStringLiteral("--in-place"), Arg(plain)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("(U+2192) is not in Windows-1252"), std::string::npos) << run.err;
    EXPECT_EQ(Bytes(plain), text);
}

// This test needs no bank fixture; the missing path appears in the error exactly as it was given.
TEST(ScrambleCommand, AMissingFileIsNamed) {
    const ToolRun run = RunTool({QStringLiteral("unscramble"), QStringLiteral("no-such-file")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("file not found: no-such-file"), std::string::npos) << run.err;
}

} // namespace
} // namespace corvane::test
