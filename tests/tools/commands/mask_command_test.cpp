/*
 * Tests the corvane-bank mask command on a copy of the built sample bank. Each test damages
 * figures through the bank's writer, runs the tool in-process, and compares the result with a
 * snapshot taken right after the copy. The first test unmasks three figures, checks that check
 * fails, and then expects mask to restore the bank byte for byte. The second test expects mask to
 * leave a symlink and a non-JPEG file untouched and report them.
 */
#include "core/bank/bank_paths.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/figure_masking.h"
#include "tests/support/bank_snapshot.h"
#include "tests/support/temp_bank.h"
#include "tests/tools/tool_fixture.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

namespace paths = bank_paths;

// A copy of the built sample bank, some of whose figures a fault has left unmasked.
class MaskCommand : public ::testing::Test {
protected:
    // The snapshot is taken right after the copy and serves as the reference for the fully masked
    // state.
    void SetUp() override {
#ifndef CORVANE_SAMPLE_BANK
        GTEST_SKIP() << "this build has no sample bank";
#else
        bank.CopyFrom(CORVANE_SAMPLE_BANK);
        stored = SnapshotOf(bank.root().native());
#endif
    }

    // Overwrites the figure through the bank's writer with its unmasked bytes, which makes the
    // check report it.
    void Unmask(const std::string& name) const {
        const std::string path = paths::FigureFile(name);
        bank.writer().WriteFile(path, UnmaskFigureBytes(ReadWholeFile(bank.root(), path)));
    }

    ToolRun Run(const char* command) const {
        return RunTool({QString::fromLatin1(command), Arg(bank.root().native())});
    }

    TempBank bank;
    BankSnapshot stored;
};

TEST_F(MaskCommand, MasksTheFiguresFoundUnmaskedNamesThemAndTheCheckPassesAgain) {
    for (const char* name : {"altimeter", "drag_speed", "wind_triangle"}) {
        Unmask(name);
    }
    // Confirms that unmasking did change the bank, so the later equality with the snapshot means
    // something.
    ASSERT_NE(SnapshotOf(bank.root().native()), stored);
    const ToolRun failing = Run("check");
    EXPECT_EQ(failing.exitCode, 1);
    EXPECT_NE(failing.out.find("FigFiles/altimeter.jpg: not masked: a stored figure begins with "
                               "\"aaaa\" (corvane-bank mask puts the mask back)"),
              std::string::npos)
        << failing.out;

    const ToolRun run = Run("mask");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Each masked figure gets its own line, followed by the total.
    EXPECT_EQ(run.out, "masked FigFiles/altimeter.jpg\n"
                       "masked FigFiles/drag_speed.jpg\n"
                       "masked FigFiles/wind_triangle.jpg\n"
                       "3 figures masked\n");
    EXPECT_EQ(run.err, "");
    // Masking again yields the stored bytes exactly.
    EXPECT_EQ(SnapshotOf(bank.root().native()), stored);
    EXPECT_EQ(Run("check").exitCode, 0);
}

TEST_F(MaskCommand, LeavesALinkAndAFileThatIsNoPictureAsTheyAreAndSaysSo) {
    const std::filesystem::path figures = bank.root().native() / "FigFiles";
    const TempBank elsewhere;
    const std::filesystem::path outside = elsewhere.root().native() / "outside.jpg";
    // The altimeter figure is unmasked and then moved outside the bank, and a symlink is put in
    // its place. Mask must not write through the link.
    bank.writer().WriteFile(
        paths::FigureFile("altimeter"),
        UnmaskFigureBytes(ReadWholeFile(bank.root(), paths::FigureFile("altimeter"))));
    std::filesystem::rename(figures / "altimeter.jpg", outside);
    std::filesystem::create_symlink(outside, figures / "altimeter.jpg");
    // These bytes are neither masked nor JFIF, so mask has nothing it can safely do with them.
    bank.writer().WriteFile(paths::FigureFile("drag_speed"), "GIF89a, no JPEG");
    const std::string outsideBytes = ReadWholeNativeFile(outside, "outside");

    const ToolRun run = Run("mask");
    // Both figures are left as they are, so nothing is masked and the exit code reports the
    // problem.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "0 figures masked\n");
    EXPECT_NE(run.err.find("FigFiles/altimeter.jpg: a link"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("FigFiles/drag_speed.jpg: neither masked nor a JFIF picture, left as "
                           "it is"),
              std::string::npos)
        << run.err;
    // The file behind the link is unchanged.
    EXPECT_EQ(ReadWholeNativeFile(outside, "outside"), outsideBytes);
    EXPECT_EQ(ReadWholeFile(bank.root(), paths::FigureFile("drag_speed")), "GIF89a, no JPEG");
}

} // namespace
} // namespace corvane::test
