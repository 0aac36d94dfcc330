// corvane-bank export, run in-process: what it writes comes back through import.
#include "tests/tools/exchange_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// What an import brings in, exported and imported again into a new source, gives the same set
// file and the same pictures.
TEST(ExportCommand, ExportThenImportGivesTheSameSetFile) {
    // The round trip runs for the first two formats of kFormats; SCOPED_TRACE names the format in
    // any failure.
    for (const FormatCase& c : {kFormats[0], kFormats[1]}) {
        SCOPED_TRACE(c.format);
        QTemporaryDir dir;
        const fs::path root(dir.path().toStdString());
        // --skip-refused lets the fixture import succeed even when it refuses some items, so first
        // holds only what was taken.
        ASSERT_EQ(Import(c, root / "first", QStringLiteral("Imported"),
                         {QStringLiteral("--skip-refused")})
                      .exitCode,
                  0);
        const fs::path exported = root / "exported";
        const ToolRun run = RunTool({QStringLiteral("export"), QString::fromLatin1(c.format),
                                     Arg(root / "first"), Arg(exported)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The count is the imported set: 19 questions in 1 set.
        EXPECT_EQ(run.out, "exported 19 questions of 1 set to " + exported.string() + "\n");
        const ToolRun back =
            RunTool({QStringLiteral("import"), QString::fromLatin1(c.format), Arg(exported),
                     Arg(root / "second"), QStringLiteral("--set"), QStringLiteral("Imported")});
        ASSERT_EQ(back.exitCode, 0) << back.err;
        // second, imported from the export, must read as the same tree as first, pictures
        // included.
        EXPECT_EQ(ReadTree(root / "second"), ReadTree(root / "first"));
    }
}

TEST(ExportCommand, GiftListsEachFigureItCannotCarry) {
    ToolWorkspace workspace;
    const fs::path out = workspace.Folder("out.gift");
    const ToolRun run =
        RunTool({QStringLiteral("export"), QStringLiteral("gift"), Arg(workspace.source()),
                 Arg(out), QStringLiteral("--set"), QStringLiteral("AirLaw")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The export still succeeds. Each figure it drops is listed on standard error after the output
    // path, naming the set and question.
    EXPECT_NE(run.err.find(out.string() +
                           ": GIFT carries no pictures, left out: set AirLaw, question 1: figure "),
              std::string::npos)
        << run.err;
    // The question is still written, with its title between :: marks and a [plain] format marker.
    EXPECT_NE(Bytes(out).find("::Rules of the air, right of way::[plain]"), std::string::npos);
}

} // namespace
} // namespace corvane::test
