#include "core/bank/data_root_choice.h"
#include "core/bank/read_whole_file.h"
#include "core/program_state.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_bank.h"
#include "ui/figures/figure_window.h"
#include "ui/figures/show_figure.h"
#include "ui/session.h"

#include <QLabel>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    return ReadWholeNativeFile(path, path.string());
}

// The user's copy of the installed sample bank is a bank the program works on: a figure of
// it is shown, which writes to its file, and the file is as stored again afterwards.
TEST(SampleBankCopyTest, EveryFigureOfTheCopyIsShownAndMaskedAgain) {
#ifndef CORVANE_SAMPLE_BANK
    GTEST_SKIP() << "this build has no sample bank";
#else
    TempBank scratch; // only its fresh folder
    const fs::path copy = UserBankCopy(scratch.root().native() / "Corvane");
    ASSERT_EQ(CopyBank(CORVANE_SAMPLE_BANK, copy), std::nullopt);

    auto state = std::make_unique<ProgramState>();
    RecordingPlatform platform;
    Session session(*state, platform, DataRoot(copy));
    int shown = 0;
    for (const auto& entry : fs::directory_iterator(copy / "FigFiles")) {
        const std::string stored = Read(entry.path());
        ASSERT_EQ(stored.substr(0, 4), "aaaa") << entry.path();
        state->figures.QuestionFigures[0] = entry.path().stem().string();

        ShowFigure(session, 0, 1);

        ASSERT_NE(session.Get<FigureWindow>(), nullptr) << entry.path();
        EXPECT_FALSE(session.Get<FigureWindow>()->picture->pixmap().isNull()) << entry.path();
        EXPECT_EQ(Read(entry.path()), stored) << entry.path();
        ++shown;
    }
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_GT(shown, 10);
#endif
}

} // namespace
} // namespace corvane::test
