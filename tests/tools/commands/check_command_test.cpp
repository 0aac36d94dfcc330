/*
 * Checks the tool's check command against a bank built once by the BuiltBankTest fixture, which
 * gives the bank folder, a BankWriter over it and the workspace. Each BankMistake damages one file
 * through the writer. The check must then exit with 1, print a line starting with that file's
 * bank-relative path followed by a fragment of the expected message, and mention a problem on
 * standard error. Further tests cover a missing root, names that climb out of the bank, and the
 * exact layout of a report with several problems and notes.
 */
#include "authoring/bank_writer.h"
#include "core/bank/bank_paths.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_masking.h"
#include "tests/support/case_name.h"
#include "tests/tools/tool_fixture.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
namespace paths = bank_paths;
using paths::QuestionFile;

class CheckCommand : public BuiltBankTest {
protected:
    // Runs "check" on the fixture's bank folder and returns the exit code and both output streams.
    ToolRun Check() const { return RunTool({QStringLiteral("check"), Arg(bank())}); }
};

TEST_F(CheckCommand, PassesABuiltBankWithASummary) {
    const ToolRun run = Check();
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The whole summary must match kGoodBankCheck exactly, and nothing may go to standard error.
    EXPECT_EQ(run.out, kGoodBankCheck);
    EXPECT_EQ(run.err, "");
}

// A missing root ends with exit code 2, set apart from exit code 1, which means the bank has
// problems.
TEST_F(CheckCommand, AMissingRootIsAUsageError) {
    const ToolRun run = RunTool({QStringLiteral("check"), Arg(workspace.Folder("none"))});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("is not a folder"), std::string::npos);
}

// One mistake in an otherwise good bank: what to break, the file the report must name and
// a piece of what it must say about it.
struct BankMistake {
    const char* name;
    // Receives the writer over the already built bank and changes or removes one file.
    std::function<void(const BankWriter&)> breakBank;
    const char* file;
    const char* says;
};

// Removal must succeed, or a mistake aimed at a wrong path would quietly check an intact bank. The
// ASSERT only ends this helper, but it still marks the test as failed.
void Remove(const BankWriter& writer, const std::string& path) {
    ASSERT_TRUE(fs::remove(writer.root().Native(path))) << path;
}

// These helpers take bank numbers, and bank number 1 maps to file index 0: Level("AirLaw", 1) is
// Level0.txt.
std::string Level(const std::string& set, int bankNo) {
    return paths::QuestionFilePath(QuestionFile::Level, set, bankNo);
}
std::string Points(const std::string& set, int bankNo) {
    return paths::QuestionFilePath(QuestionFile::Points, set, bankNo);
}
std::string Text(QuestionFile file, const std::string& set, int bankNo) {
    return paths::QuestionFilePath(file, set, bankNo);
}

// Each entry's file is the bank-relative path that the report line must start with. Where a line
// number follows (":3"), it is the line of that file holding the bad field.
const BankMistake kMistakes[] = {
    {"LevelInLowerCase", [](const BankWriter& w) { w.WriteFields(Level("AirLaw", 1), {"high"}); },
     "QuestionSet/AirLaw/Level/Level0.txt", "level \"high\" is not exactly High, Medium or Low"},
    {"LevelMissing", [](const BankWriter& w) { Remove(w, Level("Met", 1)); },
     "QuestionSet/Met/Level/Level0.txt", "file not found"},
    {"PointsNotWhole", [](const BankWriter& w) { w.WriteFields(Points("AirLaw", 2), {"2.5"}); },
     "QuestionSet/AirLaw/Points/Points1.txt", "points \"2.5\" are not a whole number 1 to 5"},
    {"PointsEmptyFile", [](const BankWriter& w) { w.WriteFile(Points("Met", 3), ""); },
     "QuestionSet/Met/Points/Points2.txt", "the file is empty"},
    {"PointsMissing", [](const BankWriter& w) { Remove(w, Points("Met", 3)); },
     "QuestionSet/Met/Points/Points2.txt", "file not found"},
    {"CorrectWithALineBreak",
     [](const BankWriter& w) { w.WriteScrambled(Text(QuestionFile::Correct, "Met", 1), "b\r\n"); },
     "QuestionSet/Met/Correct/Correct0.txt", "\"b\\r\\n\" is not exactly one of the letters"},
    {"CorrectInUpperCase",
     [](const BankWriter& w) { w.WriteScrambled(Text(QuestionFile::Correct, "Met", 1), "B"); },
     "QuestionSet/Met/Correct/Correct0.txt", "is not exactly one of the letters a, b, c, d"},
    {"CorrectNamesAnEmptyAnswer",
     [](const BankWriter& w) { w.WriteScrambled(Text(QuestionFile::Correct, "AirLaw", 2), "d"); },
     "QuestionSet/AirLaw/Correct/Correct1.txt", "names answer d, which is empty"},
    {"AnswerDWithCEmpty",
     [](const BankWriter& w) { w.WriteScrambled(Text(QuestionFile::AnswerC, "AirLaw", 1), ""); },
     "QuestionSet/AirLaw/Ansc/Answerc0.txt", "answer c is empty while answer d is not"},
    {"AnswerFileMissing",
     [](const BankWriter& w) { Remove(w, Text(QuestionFile::AnswerB, "AirLaw", 3)); },
     "QuestionSet/AirLaw/Ansb/Answerb2.txt", "file not found"},
    {"QuestionTextEmpty",
     [](const BankWriter& w) { w.WriteScrambled(Text(QuestionFile::Question, "Met", 3), ""); },
     "QuestionSet/Met/Ques/Question2.txt", "the question text is empty"},
    {"FigureNameDoesNotResolve",
     [](const BankWriter& w) {
         // "Fig.2" counts the fields from 1, so it names the second one, windy.
         w.WriteFigureIndex(paths::RefsFile("AirLaw", 1, "FigArray.txt"), {"wind", "windy"});
     },
     "Refs/AirLawRef/Q1/FigArray.txt", "Fig.2 names \"windy\", which is not in FigFiles"},
    {"FigureNotMasked",
     [](const BankWriter& w) {
         std::string bytes = ReadWholeFile(w.root(), paths::FigureFile("wind"));
         // Restoring the real JPEG start leaves the bytes decodable but unmasked, which the check
         // must still refuse.
         w.WriteFile(paths::FigureFile("wind"), bytes.replace(0, 4, AsText(kJpegStart)));
     },
     "FigFiles/wind.jpg", "not masked"},
    {"FigureNotAPicture",
     [](const BankWriter& w) { w.WriteFile(paths::FigureFile("gauge"), "aaaa but no picture"); },
     "FigFiles/gauge.jpg", "not a JPEG picture once unmasked"},
    {"FigureIndexShort",
     [](const BankWriter& w) {
         // Only three of the eleven fields are written.
         w.WriteFields(paths::RefsFile("AirLaw", 2, "AnsFigArray.txt"), {"gauge", "wind", ""});
     },
     "Refs/AirLawRef/Q2/AnsFigArray.txt", "holds 3 of the eleven fields"},
    {"FigureIndexMissing",
     [](const BankWriter& w) { Remove(w, paths::RefsFile("Met", 3, "FigArray.txt")); },
     "Refs/MetRef/Q3/FigArray.txt", "file not found"},
    {"AreaFileMissing",
     [](const BankWriter& w) { Remove(w, paths::RefsFile("Met", 1, "Area.txt")); },
     "Refs/MetRef/Q1/Area.txt", "file not found"},
    {"CommentsMissing",
     [](const BankWriter& w) { Remove(w, paths::RefsFile("AirLaw", 3, "Comments.txt")); },
     "Refs/AirLawRef/Q3/Comments.txt", "file not found"},
    {"CommentsWithoutClosingQuote",
     [](const BankWriter& w) {
         w.WriteFile(paths::RefsFile("AirLaw", 1, "Comments.txt"), "\"It gives way, always.\r\n");
     },
     "Refs/AirLawRef/Q1/Comments.txt", "a quoted field has no closing quote"},
    {"AreaListedWithoutCategoryFile",
     [](const BankWriter& w) {
         // The primary list names an area that has no category file.
         w.WritePrimaryList({"PPL Aeroplane", "Night Rating", "Gliders"});
     },
     "TestSets/Categories/Gliders.txt", "file not found"},
    {"PrimaryWithoutClosingQuote",
     [](const BankWriter& w) {
         w.WriteFile(paths::PrimaryList(), "PPL Aeroplane\r\n\"Night Rating\r\n");
     },
     "TestSets/Categories/Primary.txt", "a quoted field has no closing quote"},
    {"EmptyFieldHidesTests",
     [](const BankWriter& w) {
         // An empty first field hides the one test that follows it, which the report counts as
         // "the 1 tests".
         w.WriteCategoryFile("PPL Aeroplane", {"", "Met Paper"});
     },
     "TestSets/Categories/PPL Aeroplane.txt",
     "field 1 is empty: the program does not list the 1 tests after it"},
    {"TestListedWithoutFolder",
     [](const BankWriter& w) {
         // Night Paper has no folder; a test's folder is its name followed by "Set".
         w.WriteCategoryFile("Night Rating", {"Night Set", "Night Paper"});
     },
     "TestSets/Night Rating/Night PaperSet/TestData.txt", "file not found"},
    {"TestDataWithFiveFields",
     [](const BankWriter& w) {
         w.WriteFields(paths::TestDataFile("PPL Aeroplane", "Met Paper"),
                       {"MT1", "30", "50", "20", "1"});
     },
     "TestSets/PPL Aeroplane/Met PaperSet/TestData.txt", "holds 5 fields, six are needed"},
    {"PercentageNotANumber",
     [](const BankWriter& w) {
         // The pass mark is passed as the number 70; the medium percentage is the word "fifty".
         w.WriteTestDefinition("PPL Aeroplane", "Met Paper", {"MT1", "30", "fifty", "20", "1", 70});
     },
     "TestSets/PPL Aeroplane/Met PaperSet/TestData.txt",
     "the medium percentage \"fifty\" is not a number"},
    {"PassMarkNotANumber",
     [](const BankWriter& w) {
         w.WriteFields(paths::TestDataFile("Night Rating", "Night Set"),
                       {"N", "0", "100", "0", "6", "sixty"});
     },
     "TestSets/Night Rating/Night SetSet/TestData.txt",
     "pass mark: field \"sixty\" is not a number"},
    {"LinkRecordCutShort",
     [](const BankWriter& w) {
         // The second record has two of its four fields before the file ends.
         w.WriteFile(paths::QuestionLinkFile("PPL Aeroplane", "Met Paper"),
                     "0,Met,1,0\r\n0,Met\r\n");
     },
     "TestSets/PPL Aeroplane/Met PaperSet/QuestionLink.txt",
     "record 2: record cut short by the end of the file"},
    {"LinkToAMissingQuestion",
     [](const BankWriter& w) {
         // Met has no question 2, so the check reports the first file it cannot find for it,
         // Level1.txt.
         w.WriteQuestionLinks("PPL Aeroplane", "Met Paper", {{"Met", 1}, {"Met", 2}});
     },
     "QuestionSet/Met/Level/Level1.txt", "file not found"},
    {"AreaNameClimbsOut",
     [](const BankWriter& w) {
         w.WriteFile(paths::PrimaryList(),
                     "PPL Aeroplane\r\nNight Rating\r\n..\\..\\..\\trap\\A\r\n");
     },
     "TestSets/Categories/Primary.txt:3",
     "area name \"..\\..\\..\\trap\\A\" is not one plain name"},
    {"AreaNameCutShortByANul",
     [](const BankWriter& w) {
         // The explicit length 28 keeps the NUL and everything after it: 15 bytes for the first
         // line, then Night, NUL, /../x and CRLF. The report shows the NUL as \x00.
         w.WriteFile(paths::PrimaryList(), std::string("PPL Aeroplane\r\nNight\0/../x\r\n", 28));
     },
     "TestSets/Categories/Primary.txt:2", "area name \"Night\\x00/../x\" is not one plain name"},
    {"TestNameClimbsOut",
     [](const BankWriter& w) {
         w.WriteFile(paths::CategoryFile("Night Rating"), "Night Set\r\n../../../trap/T\r\n");
     },
     "TestSets/Categories/Night Rating.txt:2",
     "test name \"../../../trap/T\" is not one plain name"},
    {"SetNameClimbsOut",
     [](const BankWriter& w) {
         w.WriteFile(paths::QuestionLinkFile("PPL Aeroplane", "Met Paper"),
                     "0,Met,1,0\r\n0,..\\..\\trap\\Met,2,0\r\n");
     },
     "TestSets/PPL Aeroplane/Met PaperSet/QuestionLink.txt:2",
     "set name \"..\\..\\trap\\Met\" is not one plain name"},
    {"DisabledSetNameClimbsOut",
     [](const BankWriter& w) { w.WriteFile(paths::DisabledList(), "3,AirLaw\r\n4,C:Met\r\n"); },
     "History/Disabled.txt:2", "set name \"C:Met\" is not one plain name"},
    {"FigureNameClimbsOut",
     [](const BankWriter& w) {
         w.WriteFigureIndex(paths::RefsFile("AirLaw", 1, "FigArray.txt"), {"wind", "..\\wind"});
     },
     "Refs/AirLawRef/Q1/FigArray.txt:2", "figure name \"..\\wind\" is not one plain name"},
    {"DisabledRecordCutShort",
     [](const BankWriter& w) { w.WriteFile(paths::DisabledList(), "3,AirLaw\r\n4\r\n"); },
     "History/Disabled.txt", "record 2: record cut short"},
};

// Joins the built-bank fixture with a BankMistake parameter, so every case starts from a fresh
// good bank.
class BrokenBanks : public CheckCommand, public ::testing::WithParamInterface<BankMistake> {};

TEST_P(BrokenBanks, TheCheckNamesTheFileAndFails) {
    const BankMistake& mistake = GetParam();
    mistake.breakBank(writer);
    const ToolRun run = Check();
    EXPECT_EQ(run.exitCode, 1);
    // Every place where "file: " appears in the output is tried, and the says fragment must sit on
    // the same line. At the last line lineEnd is npos, so substr runs to the end of the output.
    const std::string expected = std::string(mistake.file) + ": ";
    bool found = false;
    for (std::size_t at = 0; (at = run.out.find(expected, at)) != std::string::npos; ++at) {
        const std::size_t lineEnd = run.out.find('\n', at);
        found = found || run.out.substr(at, lineEnd - at).find(mistake.says) != std::string::npos;
    }
    EXPECT_TRUE(found) << "expected " << expected << "..." << mistake.says << " in:\n" << run.out;
    EXPECT_NE(run.err.find("problem"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(CheckCommand, BrokenBanks, ::testing::ValuesIn(kMistakes),
                         test::CaseName{});

// Names that climb out of the bank lead to files beside it, whose lines the check must never
// print: it names the name, not what the file it would lead to holds.
TEST_F(CheckCommand, ANameClimbingOutOfTheBankIsNamedAndNothingOutsideIsRead) {
    // Builds files beside the bank where the climbing names would lead. If the check read them,
    // TRAP-TEXT would show up in its output.
    const std::filesystem::path trap = workspace.Folder("trap");
    std::filesystem::create_directories(trap / "ASet" / "Met");
    for (const char* file : {"A.txt", "ASet/Met/x.txt"}) {
        std::ofstream(trap / file) << "TRAP-TEXT\r\n";
    }
    writer.WriteFile(paths::PrimaryList(), "PPL Aeroplane\r\n..\\..\\..\\trap\\A\r\n");
    writer.WriteFile(paths::CategoryFile("PPL Aeroplane"), "Met Paper\r\n..\\..\\..\\trap\\A\r\n");
    const ToolRun run = Check();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.find("TRAP-TEXT"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("TRAP-TEXT"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("TestSets/Categories/Primary.txt:2: area name"), std::string::npos);
    EXPECT_NE(run.out.find("TestSets/Categories/PPL Aeroplane.txt:2: test name"),
              std::string::npos);
}

TEST_F(CheckCommand, EveryProblemIsReportedOnceOnItsOwnLine) {
    // Question 2 of AirLaw is linked by two tests but must be reported once. Both file paths use
    // index 1 and 2 for bank numbers 2 and 3.
    writer.WriteFields(Level("AirLaw", 2), {"high"}); // linked by two tests
    writer.WriteFields(Points("Met", 3), {"0"});
    const ToolRun run = Check();
    EXPECT_EQ(run.exitCode, 1);
    // Problem lines come first, then notes on questions that can never be drawn, one per test.
    EXPECT_EQ(run.out, "QuestionSet/AirLaw/Level/Level1.txt: level \"high\" is not exactly High, "
                       "Medium or Low\n"
                       "QuestionSet/Met/Points/Points2.txt: points \"0\" are not a whole number "
                       "1 to 5\n"
                       "TestSets/PPL Aeroplane/Air Law PaperSet/QuestionLink.txt: note: 6 of 80 "
                       "linked questions can never be drawn (3 last of their pool, 1 first of the "
                       "Low pool, 1 disabled, 1 of no pool's level)\n"
                       "TestSets/PPL Aeroplane/Met PaperSet/QuestionLink.txt: note: 4 of 77 linked "
                       "questions can never be drawn (3 last of their pool, 1 first of the Low "
                       "pool)\n"
                       "TestSets/Night Rating/Night SetSet/QuestionLink.txt: note: 5 of 76 linked "
                       "questions can never be drawn (3 last of their pool, 1 first of the Low "
                       "pool, 1 of no pool's level)\n");
    // Notes are not counted: only the two real problems make up the total.
    EXPECT_EQ(run.err, "corvane-bank check: 2 problems\n");
}

} // namespace
} // namespace corvane::test
