/*
 * Tests the extract command, which reads a built bank back into a source folder. Extract followed
 * by build must give the bank back byte for byte. A bank written in other forms must keep every
 * value that tool::ExtractBank reads. Whatever the source cannot express must be named file by
 * file, with exit code 1, while the rest still extracts and builds. BuiltBankTest supplies bank(),
 * root(), writer and workspace; writer's edits go into the built bank before Extract runs. The
 * last test checks that nothing is written into a folder already in use or after a failed read.
 */
#include "core/bank/bank_paths.h"
#include "core/bank/read_whole_file.h"
#include "tests/support/case_name.h"
#include "tests/tools/tool_fixture.h"
#include "tools/corvane-bank/source/bank_extraction.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
namespace paths = bank_paths;
using paths::QuestionFile;

// Thin wrapper: "extract ROOT SOURCE" run through RunTool.
ToolRun Extract(const fs::path& root, const fs::path& source) {
    return RunTool({"extract", Arg(root), Arg(source)});
}

ToolRun Build(const fs::path& source, const fs::path& out) {
    return RunTool({"build", Arg(source), Arg(out)});
}

// The round trip: the extracted source, built again, must equal the built bank file for file.
TEST_F(BuiltBankTest, ExtractThenBuildGivesTheBankBackByteForByte) {
    const ToolRun extract = Extract(bank(), workspace.Folder("extracted"));
    ASSERT_EQ(extract.exitCode, 0) << extract.err;
    EXPECT_EQ(extract.err, "");
    // rfind at position 0 makes this a prefix test: the summary must begin the output.
    EXPECT_EQ(
        extract.out.rfind("extracted 2 areas, 3 tests, 80 questions in 3 sets and 2 figures", 0),
        0u)
        << extract.out;
    ASSERT_EQ(Build(workspace.Folder("extracted"), workspace.Folder("rebuilt")).exitCode, 0);
    EXPECT_EQ(ReadTree(workspace.Folder("rebuilt")), ReadTree(bank()));
}

#ifdef CORVANE_SAMPLE_BANK
// Compiled only when CORVANE_SAMPLE_BANK is defined; the rebuilt sample must also pass check.
TEST(ExtractCommand, TheSampleBankComesBackByteForByteAndPassesCheck) {
    ToolWorkspace workspace;
    const fs::path sample(CORVANE_SAMPLE_BANK);
    const ToolRun extract = Extract(sample, workspace.Folder("extracted"));
    ASSERT_EQ(extract.exitCode, 0) << extract.err;
    ASSERT_EQ(Build(workspace.Folder("extracted"), workspace.Folder("rebuilt")).exitCode, 0);
    EXPECT_EQ(ReadTree(workspace.Folder("rebuilt")), ReadTree(sample));
    EXPECT_EQ(RunTool({"check", Arg(workspace.Folder("rebuilt"))}).exitCode, 0);
}
#endif

// Compares only the values the program reads (areas, sets, disabled questions and figures), not
// file bytes or notes. Files that differ only in form therefore compare equal.
void ExpectSameValues(const tool::ExtractedBank& read, const tool::ExtractedBank& expected) {
    EXPECT_EQ(read.source.areas, expected.source.areas);
    EXPECT_EQ(read.source.sets, expected.source.sets);
    EXPECT_EQ(read.source.disabled, expected.source.disabled);
    EXPECT_EQ(read.figures, expected.figures);
}

// Files written in other forms than build's (one line, other unused link fields, LF line ends,
// quotes, a question no link reaches, a figure no index names) read as the same values.
TEST_F(BuiltBankTest, ABankMadeOtherwiseKeepsEveryValueTheProgramReads) {
    // Test data on a single line with no line end.
    writer.WriteFile(paths::TestDataFile("PPL Aeroplane", "Air Law Paper"), "AL1,40,40,20,4,75");
    const std::string links = paths::QuestionLinkFile("PPL Aeroplane", "Met Paper");
    std::string linkFile = ReadWholeFile(root(), links);
    // Replaces the nine characters of the first Met link with one that carries other unused
    // fields, spaces and quotes.
    linkFile.replace(linkFile.find("0,Met,1,0"), 9, "9,  \"Met\",1,7");
    writer.WriteFile(links, linkFile);
    // A level file ending in LF alone.
    writer.WriteFile(paths::QuestionFilePath(QuestionFile::Level, "AirLaw", 1), "Medium\n");
    writer.WriteFile(paths::RefsFile("AirLaw", 2, "Area.txt"), "\"Airspace\" and more,ignored");
    // Met question 9 is reached by no link, and its question text holds a CRLF of its own.
    writer.WriteQuestion("Met", 9, {"Low", "1", "Unlinked?\r\nYes.", "a", "b", "c", "", "c"});
    writer.WriteQuestionRefs("Met", 9, {"Spare", "Kept all the same.", {}, {}});
    // spare is made from wind's stored bytes with the first four bytes replaced; no figure index
    // names it.
    writer.WriteMaskedFigure(
        "spare",
        ReadWholeFile(root(), paths::FigureFile("wind")).replace(0, 4, "\xFF\xD8\xFF\xE0"));
    // The values read straight from the edited bank become the expected ones. None of the edits
    // may produce a note.
    const tool::ExtractedBank before = tool::ExtractBank(root());
    // front() is streamed only when the expectation fails, that is, only when notes is not empty.
    EXPECT_TRUE(before.notes.empty()) << before.notes.front();

    const ToolRun extract = Extract(bank(), workspace.Folder("extracted"));
    ASSERT_EQ(extract.exitCode, 0) << extract.err;
    const ToolRun build = Build(workspace.Folder("extracted"), workspace.Folder("rebuilt"));
    ASSERT_EQ(build.exitCode, 0) << build.err;
    // The rebuilt folder is wrapped in DataRoot so that ExtractBank can read it as it read root().
    ExpectSameValues(tool::ExtractBank(DataRoot(workspace.Folder("rebuilt"))), before);
    // Three figures: the two that the extract summary counts for the fixture, plus spare.
    EXPECT_EQ(before.figures.size(), 3u);
    // The unlinked question is kept as the last question of the last set, with its CRLF intact.
    EXPECT_EQ(before.source.sets.back().questions.back().texts.question, "Unlinked?\r\nYes.");
}

// A file written into the built bank with what the source cannot say, and the line that names it.
struct Unsayable {
    const char* file; // Windows form
    const char* content;
    // The exact line expected on standard error, with the path written in forward slashes relative
    // to the bank.
    const char* reported;
};

// Each entry breaks one thing the source cannot hold: a level in the wrong case, points that are
// not a whole number, an empty comment, a gap in a figure index, a short answer-figure index, a
// duration code out of range, a link to a missing question, a stray file in FigFiles and a picture
// that cannot be read.
const Unsayable kUnsayable[] = {
    {"C:\\Corvane\\QuestionSet\\Met\\Level\\Level2.txt", "high",
     "QuestionSet/Met/Level/Level2.txt: level \"high\" is not exactly High, Medium or Low; "
     "question left out\n"},
    {"C:\\Corvane\\QuestionSet\\AirLaw\\Points\\Points1.txt", "2.5",
     "QuestionSet/AirLaw/Points/Points1.txt: points \"2.5\" is not a whole number from 1 to 5 "
     "written plainly; question left out\n"},
    {"C:\\Corvane\\Refs\\DrillRef\\Q4\\Comments.txt", "\r\n",
     "Refs/DrillRef/Q4/Comments.txt: the text is empty; question left out\n"},
    {"C:\\Corvane\\Refs\\AirLawRef\\Q1\\FigArray.txt", ",wind,,,,,,,,,\r\n",
     "Refs/AirLawRef/Q1/FigArray.txt: Fig.2 becomes Fig.1: the source lists figures without "
     "gaps\n"},
    {"C:\\Corvane\\Refs\\DrillRef\\Q1\\AnsFigArray.txt", "gauge",
     "Refs/DrillRef/Q1/AnsFigArray.txt: missing or shorter than eleven fields; the source keeps "
     "the 1 figure read from it, the built index has all eleven fields\n"},
    {"C:\\Corvane\\TestSets\\PPL Aeroplane\\Air Law PaperSet\\TestData.txt", "AL1,40,40,20,7,75",
     "TestSets/PPL Aeroplane/Air Law PaperSet/TestData.txt: duration code \"7\" is not one of "
     "the codes 1 to 6; test Air Law Paper left out\n"},
    {"C:\\Corvane\\TestSets\\PPL Aeroplane\\Met PaperSet\\QuestionLink.txt",
     "0,Met,1,0\r\n0,Met,44,0\r\n",
     "QuestionSet/Met/Level/Level43.txt: file not found; test Met Paper left out\n"},
    {"C:\\Corvane\\FigFiles\\readme.txt", "notes",
     "FigFiles/readme.txt: not a figure the program reads (name + .jpg); left out\n"},
    {"C:\\Corvane\\FigFiles\\spare.jpg", "aaaa broken",
     "FigFiles/spare.jpg: not a readable JPEG picture\n"},
};

// Each is named with its file and what became of it; the rest is written and builds.
TEST_F(BuiltBankTest, WhatTheSourceCannotSayIsNamedFileByFile) {
    for (const Unsayable& value : kUnsayable) {
        // All the files are written before a single extract run, so every finding must show up in
        // the same error output.
        writer.WriteFile(value.file, value.content);
    }
    // A figure found unmasked is kept as the picture it is, and noted.
    const std::string unmasked =
        ReadWholeFile(root(), paths::FigureFile("wind")).replace(0, 4, "\xFF\xD8\xFF\xE0");
    // plain is written without masking; the extract must keep exactly these bytes, as checked at
    // the end.
    writer.WriteFile(paths::FigureFile("plain"), unmasked);
    const ToolRun extract = Extract(bank(), workspace.Folder("extracted"));
    // Exit code 1 reports the findings, yet the source is still written, and build accepts it.
    EXPECT_EQ(extract.exitCode, 1);
    for (const Unsayable& value : kUnsayable) {
        EXPECT_NE(extract.err.find(value.reported), std::string::npos) << extract.err;
    }
    // What goes with them: the links to left-out questions, and an area without tests.
    EXPECT_NE(extract.err.find("TestSets/Night Rating/Night SetSet/QuestionLink.txt: 2 links to "
                               "questions that are not in the source; left out\n"),
              std::string::npos);
    EXPECT_NE(extract.err.find("TestSets/Categories/PPL Aeroplane.txt: no test of the area is "
                               "left; area left out\n"),
              std::string::npos);
    // The summary line that follows the findings.
    EXPECT_NE(extract.err.find("findings above: what the source cannot say"), std::string::npos);
    EXPECT_NE(extract.err.find("FigFiles/plain.jpg: not masked; the built bank stores it masked\n"),
              std::string::npos);
    const ToolRun build = Build(workspace.Folder("extracted"), workspace.Folder("rebuilt"));
    EXPECT_EQ(build.exitCode, 0) << build.err;
    // ReadTree keys files by their relative path; the extracted figure must hold exactly the
    // unmasked bytes.
    EXPECT_EQ(ReadTree(workspace.Folder("extracted"))["figures/plain.jpg"], unmasked);
}

// A name that is not one plain name (a figure file a..b.jpg, a set folder with ".." or a
// backslash in its name, a figure index naming c..d) is noted and left out; the rest is
// extracted and builds.
TEST_F(BuiltBankTest, ANameThatIsNotPlainIsNotedAndLeftOut) {
    // The folder that holds AirLaw question 1's question file, copied below under set names that
    // are not plain.
    const fs::path question = File(QuestionFile::Question, "AirLaw", 1).parent_path();
    const std::pair<fs::path, fs::path> copies[] = {
        {root().Native(paths::FigureFile("wind")), bank() / "FigFiles" / "a..b.jpg"},
        {question, bank() / "QuestionSet" / "x..y" / "Ques"},
        {question, bank() / "QuestionSet" / "back\\slash" / "Ques"},
    };
    for (const auto& [from, to] : copies) {
        // Parents are created first because the recursive copy creates only the target folder
        // itself.
        fs::create_directories(to.parent_path());
        fs::copy(from, to, fs::copy_options::recursive);
    }
    // Figure index for AirLaw question 1: wind first, then the unplain name c..d as Fig.2.
    writer.WriteFile(paths::RefsFile("AirLaw", 1, "FigArray.txt"), "wind,c..d,,,,,,,,,\r\n");

    const ToolRun extract = Extract(bank(), workspace.Folder("extracted"));
    EXPECT_EQ(extract.exitCode, 1);
    const std::string unplain = "not one plain name, so the program reads no file by it";
    // c..d gets two notes: one for its name, and one saying that Fig.2 is left out of the index.
    for (const std::string& note : {
             "FigFiles/a..b.jpg: figure \"a..b\": " + unplain + "\n",
             "QuestionSet: set \"back\\slash\": " + unplain + "; 3 questions left out\n",
             "QuestionSet: set \"x..y\": " + unplain + "; 3 questions left out\n",
             "Refs/AirLawRef/Q1/FigArray.txt: figure \"c..d\": " + unplain + "\n",
             std::string("Refs/AirLawRef/Q1/FigArray.txt: Fig.2 \"c..d\" left out\n"),
         }) {
        EXPECT_NE(extract.err.find(note), std::string::npos) << note << extract.err;
    }
    // The summary matches the untouched bank's, so the copies under odd names add no questions,
    // sets or figures.
    EXPECT_NE(extract.out.find("extracted 2 areas, 3 tests, 80 questions in 3 sets and 2 figures"),
              std::string::npos)
        << extract.out;
    const ToolRun build = Build(workspace.Folder("extracted"), workspace.Folder("rebuilt"));
    EXPECT_EQ(build.exitCode, 0) << build.err;
}

TEST_F(BuiltBankTest, ExtractWritesNothingIntoAFolderThatIsNotEmptyOrOnAFailure) {
    fs::create_directories(workspace.Folder("taken"));
    // A file already in the target makes the folder not empty.
    std::ofstream(workspace.Folder("taken") / "mine.txt") << "keep";
    const ToolRun taken = Extract(bank(), workspace.Folder("taken"));
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_NE(taken.err.find("is not an empty folder, nothing written"), std::string::npos);
    // mine.txt must still be the only file there.
    EXPECT_EQ(ReadTree(workspace.Folder("taken")).size(), 1u);

    // Without Primary.txt, reading the bank fails, and the message names that file.
    fs::remove(root().Native(paths::PrimaryList()));
    const ToolRun failed = Extract(bank(), workspace.Folder("fresh"));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("TestSets/Categories/Primary.txt"), std::string::npos) << failed.err;
    // The target folder must not be created at all when the read fails.
    EXPECT_FALSE(fs::exists(workspace.Folder("fresh")));
    // No entry in the workspace may carry ".extracting" in its name, so no partial folder is left
    // beside the target.
    for (const auto& entry : fs::directory_iterator(workspace.Folder("."))) {
        EXPECT_EQ(entry.path().filename().string().find(".extracting"), std::string::npos);
    }
}

} // namespace
} // namespace corvane::test
