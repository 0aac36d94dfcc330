#include "core/bank/bank_paths.h"
#include "core/program_state.h"
#include "tests/support/recording_platform.h"
#include "tests/support/temp_bank.h"
#include "ui/selection/banner.h"
#include "ui/selection/test_selection.h"
#include "ui/session.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace corvane::test {
namespace {

// The banner the program keeps from its build is the one its drawing code draws: a change to
// the drawing that the stored pixels missed shows here.
TEST(StoredBannerTest, IsTheDrawnBannerPixelForPixel) {
    const QImage stored = StoredBanner();
    const QImage drawn = DrawBanner();
    ASSERT_EQ(stored.size(), drawn.size());
    ASSERT_EQ(stored.format(), drawn.format());
    EXPECT_TRUE(stored == drawn);
}

TEST(StoredBannerTest, IsWhatTheTestSelectionShows) {
    TempBank bank;
    bank.writer().WriteFields(bank_paths::PrimaryList(), {"PPL Aeroplane"});
    auto state = std::make_unique<ProgramState>();
    RecordingPlatform platform;
    Session session(*state, platform, bank.root());
    const TestSelection& dialog = session.Load<TestSelection>();
    const QImage shown = dialog.banner->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == DrawBanner());
}

} // namespace
} // namespace corvane::test
