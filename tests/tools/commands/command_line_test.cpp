/*
 * Checks the corvane-bank command line from the outside: each command's help text and argument
 * count, the tool's own help and its refusal of unknown commands and options, how each command
 * treats a ROOT that is no folder, and that the executable builds and checks a bank. Most runs go
 * through RunTool, which returns the exit code and the captured standard output and error. The
 * last test starts CORVANE_BANK_EXE with QProcess instead and compares its bank with one built by
 * workspace.Build. The expectations treat exit code 2 as a usage error and 1 as a run that failed.
 */
#include "tests/tools/tool_fixture.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace corvane::test {
namespace {

// One row per command: its name, the text its help must contain, and how many positional arguments
// it takes.
struct Usage {
    const char* command;
    const char* usage; // what the help's usage line ends with
    // The exact positional count; the test passes one more than this and expects the error to name
    // this number.
    int arguments;
};

class CommandHelp : public ::testing::TestWithParam<Usage> {};

TEST_P(CommandHelp, EveryCommandDescribesItselfAndCountsItsArguments) {
    const Usage& usage = GetParam();
    const QString command = QString::fromLatin1(usage.command);
    const ToolRun help = RunTool({command, QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find(usage.usage), std::string::npos) << help.out;

    QStringList tooMany{command};
    // The loop runs arguments + 1 times, so show, which takes 3, gets four x's, one too many.
    for (int i = 0; i <= usage.arguments; ++i) {
        tooMany << QStringLiteral("x");
    }
    const ToolRun wrong = RunTool(tooMany);
    EXPECT_EQ(wrong.exitCode, 2);
    // The search is for the prefix "expected N argument", which matches both "argument" and
    // "arguments".
    EXPECT_NE(wrong.err.find("expected " + std::to_string(usage.arguments) + " argument"),
              std::string::npos)
        << wrong.err;
}

// The last argument names each generated case after its command, so a failure shows which command
// broke.
INSTANTIATE_TEST_SUITE_P(CommandLine, CommandHelp,
                         ::testing::Values(Usage{"build", "[options] build SOURCE OUT\n", 2},
                                           Usage{"check", "[options] check ROOT\n", 1},
                                           Usage{"extract", "[options] extract ROOT SOURCE\n", 2},
                                           Usage{"mask", "[options] mask ROOT\n", 1},
                                           Usage{"show", "[options] show ROOT SET N\n", 3},
                                           Usage{"scramble", "[options] scramble FILE\n", 1},
                                           Usage{"unscramble", "[options] unscramble FILE\n", 1}),
                         [](const auto& row) { return std::string(row.param.command); });

// A ROOT that is no folder: check and mask refuse it as a usage error before they start; show,
// compose and extract read it as it is, and say that the first bank file they read is not found.
TEST(CommandLine, ARootThatIsNoFolderIsRefusedOnlyWhereTheCommandNeedsAFolder) {
    QTemporaryDir dir;
    // A path inside a fresh temporary folder that is never created, so it exists as neither file
    // nor folder.
    const std::filesystem::path missing = std::filesystem::path(dir.path().toStdString()) / "none";
    const struct {
        QStringList arguments;
        int exitCode;
        // True for commands that must stop with the exact "is not a folder" message and print
        // nothing on standard output.
        bool refused;
    } cases[] = {
        {{QStringLiteral("check"), Arg(missing)}, 2, true},
        {{QStringLiteral("mask"), Arg(missing)}, 2, true},
        {{QStringLiteral("show"), Arg(missing), QStringLiteral("Met"), QStringLiteral("1")},
         1,
         false},
        {{QStringLiteral("compose"), Arg(missing), QStringLiteral("A"), QStringLiteral("T")},
         1,
         false},
        {{QStringLiteral("extract"), Arg(missing), Arg(missing.parent_path() / "source")},
         1,
         false},
    };
    for (const auto& c : cases) {
        const std::string command = c.arguments.front().toStdString();
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << command << ": " << run.err;
        if (c.refused) {
            EXPECT_EQ(run.err,
                      "corvane-bank " + command + ": " + missing.string() + " is not a folder\n");
            EXPECT_EQ(run.out, "") << command;
        } else {
            // The "not found" message may come on either stream, so both streams are searched
            // together.
            const std::string said = run.out + run.err;
            EXPECT_NE(said.find("not found"), std::string::npos) << command << ": " << said;
        }
    }
    // extract must not create its SOURCE folder when its ROOT cannot be read.
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path() / "source"));
}

TEST(CommandLine, TheToolListsItsCommandsAndRefusesOthers) {
    const ToolRun help = RunTool({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command :
         {"build SOURCE OUT", "check ROOT", "extract ROOT SOURCE", "mask ROOT", "show ROOT SET N",
          "scramble FILE", "unscramble FILE"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    // A run with no arguments at all is a usage error.
    EXPECT_EQ(RunTool({}).exitCode, 2);
    const ToolRun unknown = RunTool({QStringLiteral("bake")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unknown command \"bake\""), std::string::npos);
    // An unknown option is a usage error even when the argument count is right.
    EXPECT_EQ(
        RunTool({QStringLiteral("check"), QStringLiteral("--bogus"), QStringLiteral("x")}).exitCode,
        2);
}

// The installed program, not only the library behind it: builds and checks off screen.
TEST(CommandLine, TheExecutableBuildsAndChecksABank) {
    ToolWorkspace workspace;
    QProcess build;
    build.start(QStringLiteral(CORVANE_BANK_EXE),
                {QStringLiteral("build"), Arg(workspace.source()), Arg(workspace.Folder("out"))});
    // The wait is limited to 60 seconds; ASSERT ends the test on a timeout, so no exit code is
    // read from a process still running.
    ASSERT_TRUE(build.waitForFinished(60000));
    EXPECT_EQ(build.exitCode(), 0) << build.readAllStandardError().toStdString();
    // The lambda builds the same source through workspace.Build into in-process; both trees must
    // read the same.
    EXPECT_EQ(ReadTree(workspace.Folder("out")), [&] {
        EXPECT_EQ(workspace.Build("in-process").exitCode, 0);
        return ReadTree(workspace.Folder("in-process"));
    }());

    QProcess check;
    check.start(QStringLiteral(CORVANE_BANK_EXE),
                {QStringLiteral("check"), Arg(workspace.Folder("out"))});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0);
    // kGoodBankCheck is the report that check must print for a good bank, with nothing on standard
    // error.
    EXPECT_EQ(check.readAllStandardOutput().toStdString(), kGoodBankCheck);
    EXPECT_EQ(check.readAllStandardError().toStdString(), "");
}

} // namespace
} // namespace corvane::test
