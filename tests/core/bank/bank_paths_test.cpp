/*
 * Pins the Windows-style paths the bank path helpers build under C:\Corvane, one test per kind of
 * file. It also checks that a name which is not one plain name is refused with a BankError whose
 * message begins "file not found", and so is never turned into a path.
 */
#include "core/bank/bank_error.h"
#include "core/bank/bank_paths.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace corvane {
namespace {

using bank_paths::QuestionFile;

// Bank number n names file n-1: for example, set "S" bank 1 gives Question0.txt and Air Law bank
// 12 gives Level11.txt. Folder and file stems differ by kind, such as Ansd holding Answerd.
TEST(BankPaths, QuestionFilesUseBankNumberLessOne) {
    EXPECT_EQ(bank_paths::QuestionFilePath(QuestionFile::Question, "S", 1),
              "C:\\Corvane\\QuestionSet\\S\\Ques\\Question0.txt");
    EXPECT_EQ(bank_paths::QuestionFilePath(QuestionFile::Level, "Air Law", 12),
              "C:\\Corvane\\QuestionSet\\Air Law\\Level\\Level11.txt");
    EXPECT_EQ(bank_paths::QuestionFilePath(QuestionFile::Points, "S", 1),
              "C:\\Corvane\\QuestionSet\\S\\Points\\Points0.txt");
    EXPECT_EQ(bank_paths::QuestionFilePath(QuestionFile::AnswerD, "S", 3),
              "C:\\Corvane\\QuestionSet\\S\\Ansd\\Answerd2.txt");
    // Bank 0 is not refused: it gives Correct-1.txt.
    EXPECT_EQ(bank_paths::QuestionFilePath(QuestionFile::Correct, "S", 0),
              "C:\\Corvane\\QuestionSet\\S\\Correct\\Correct-1.txt");
}

// Here the number is kept as it is, so bank 1 gives folder Q1, and the set name gains a Ref
// suffix.
TEST(BankPaths, ReferenceFoldersUseTheBankNumberItself) {
    EXPECT_EQ(bank_paths::RefsFile("S", 1, "Area.txt"), "C:\\Corvane\\Refs\\SRef\\Q1\\Area.txt");
    // The bank number may also be given as text.
    EXPECT_EQ(bank_paths::RefsFile("X", "12", "FigArray.txt"),
              "C:\\Corvane\\Refs\\XRef\\Q12\\FigArray.txt");
}

// The set name is followed by "Set" with no separator.
TEST(BankPaths, TestFolderJoinsTestNameAndSetWithoutSeparator) {
    EXPECT_EQ(bank_paths::TestDataFile("X", "Y"), "C:\\Corvane\\TestSets\\X\\YSet\\TestData.txt");
    // So "Mock Set" gives the folder "Mock SetSet".
    EXPECT_EQ(bank_paths::QuestionLinkFile("PPL", "Mock Set"),
              "C:\\Corvane\\TestSets\\PPL\\Mock SetSet\\QuestionLink.txt");
}

TEST(BankPaths, FixedFiles) {
    EXPECT_EQ(bank_paths::PrimaryList(), "C:\\Corvane\\TestSets\\Categories\\Primary.txt");
    EXPECT_EQ(bank_paths::CategoryFile("Air Law"),
              "C:\\Corvane\\TestSets\\Categories\\Air Law.txt");
    EXPECT_EQ(bank_paths::DisabledList(), "C:\\Corvane\\History\\Disabled.txt");
    EXPECT_EQ(bank_paths::FigureFile("c13"), "C:\\Corvane\\FigFiles\\c13.jpg");
}

// A name read from the bank that is not one plain name stands for a file that is not there, so
// every reader handles it as it handles a missing file.
TEST(BankPaths, ANameThatIsNotPlainNamesNoFile) {
    using Path = std::function<std::string(const std::string&)>;
    // Each entry feeds the name under test into a different helper or argument position, so every
    // kind of bank name meets the same bad names.
    const std::pair<const char*, Path> paths[] = {
        {"area", [](const std::string& n) { return bank_paths::CategoryFile(n); }},
        {"test folder area", [](const std::string& n) { return bank_paths::TestDataFile(n, "T"); }},
        {"test", [](const std::string& n) { return bank_paths::QuestionLinkFile("A", n); }},
        {"set",
         [](const std::string& n) {
             return bank_paths::QuestionFilePath(QuestionFile::Question, n, 1);
         }},
        {"reference folder",
         [](const std::string& n) { return bank_paths::RefsFile(n, 1, "Area.txt"); }},
        {"figure", [](const std::string& n) { return bank_paths::FigureFile(n); }},
    };
    // The cases are empty, parent-folder climbs with either slash, a drive-style colon and an
    // embedded NUL. The NUL needs the length-taking constructor, since a C string would end at it.
    const std::string names[] = {"", "..\\..\\etc", "../x", "a:b", std::string("a\0b", 3)};
    for (const auto& [what, path] : paths) {
        for (const std::string& name : names) {
            try {
                // Returning at all counts as a failure: every name in the list must throw.
                path(name);
                ADD_FAILURE() << what << " \"" << name << "\" named a file";
            } catch (const BankError& error) {
                // Only the first 14 characters, the length of "file not found", are compared, so
                // the message may go on after them.
                EXPECT_EQ(std::string(error.what()).substr(0, 14), "file not found") << what;
            }
        }
        // The same helper still accepts a plain name with a space, so the refusals above are not a
        // refusal of everything.
        EXPECT_NO_THROW(path("Plain Name"));
    }
}

} // namespace
} // namespace corvane
