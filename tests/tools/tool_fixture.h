#pragma once

#include "authoring/bank_writer.h"
#include "core/bank/bank_paths.h"
#include "core/bank/data_root.h"
#include "core/bank/read_whole_file.h"

#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace corvane::test {

// What one run of corvane-bank printed and returned.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the tool in-process; the arguments follow the program name.
ToolRun RunTool(const QStringList& arguments);

QString Arg(const std::filesystem::path& path);

// The bytes of a file.
inline std::string Bytes(const std::filesystem::path& file) {
    return ReadWholeNativeFile(file, file.string());
}

// Every file under root by its relative path ("QuestionSet/AirLaw/Ques/Question0.txt").
std::map<std::string, std::string> ReadTree(const std::filesystem::path& root);

// What check says of the good bank: a note per test on the questions its pools can never give,
// then the summary.
inline constexpr const char* kGoodBankCheck =
    "TestSets/PPL Aeroplane/Air Law PaperSet/QuestionLink.txt: note: 5 of 80 linked questions can "
    "never be drawn (3 last of their pool, 1 first of the Low pool, 1 disabled)\n"
    "TestSets/PPL Aeroplane/Met PaperSet/QuestionLink.txt: note: 4 of 77 linked questions can "
    "never be drawn (3 last of their pool, 1 first of the Low pool)\n"
    "TestSets/Night Rating/Night SetSet/QuestionLink.txt: note: 4 of 76 linked questions can never "
    "be drawn (3 last of their pool, 1 first of the Low pool)\n"
    "ok: 2 areas, 3 tests, 80 questions, 2 figures, no problems\n";

// One-point questions of the drill set, a third of them at each level.
inline constexpr int kDrillQuestions = 75;

// The texts of the fixture source that tests compare with.
inline constexpr const char* kDegreeQuestion =
    "Two aircraft converge at 15 °C.\nWhich one gives way?";
inline constexpr const char* kDegreeComment =
    "An aircraft that has another on its right gives way. It keeps its distance, passing behind.";

// A temporary folder holding a good bank source under source/ (two areas, three tests, two
// question sets with a three-answer question, Windows-1252 characters, figures and a disabled
// question, and a drill set that every test links last so that each one composes) and room for
// banks built from it.
class ToolWorkspace {
public:
    ToolWorkspace();

    std::filesystem::path source() const { return Folder("source"); }
    std::filesystem::path Folder(const std::string& name) const;

    void WriteSource(const std::string& relative, const std::string& content) const;
    // Replaces the first occurrence of from in a source file; the test fails if there is none.
    void EditSource(const std::string& relative, const std::string& from,
                    const std::string& to) const;

    ToolRun Build(const std::string& out = "out") const;

private:
    QTemporaryDir dir_;
};

// A test on the bank built from the workspace's good source, with a writer to break it.
class BuiltBankTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(workspace.Build().exitCode, 0); }

    std::filesystem::path bank() const { return workspace.Folder("out"); }
    const DataRoot& root() const { return writer.root(); }
    // One of the built bank's question files.
    std::filesystem::path File(bank_paths::QuestionFile file, const std::string& set,
                               int bankNo) const {
        return root().Native(bank_paths::QuestionFilePath(file, set, bankNo));
    }

    ToolWorkspace workspace;
    BankWriter writer{DataRoot(workspace.Folder("out"))};
};

// The suite of the tests that show, scramble and unscramble the built bank's files.
using BuiltBank = BuiltBankTest;

} // namespace corvane::test
