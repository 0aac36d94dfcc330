/*
 * Runs three journeys over a shared bank. In the first, two separate processes of this test
 * program show the same figure at once. In the second, an ordinary user sits a read-only bank
 * through every figure of a paper. In the third, a figure's bank file is a symbolic link to a file
 * in an OutsideFolder. Each journey checks that the figures are shown with no message, and that
 * the bank or the linked file ends byte for byte as it began.
 */
#include "core/bank/bank_paths.h"
#include "core/exam/exam_tables.h"
#include "core/figures/figure_tables.h"
#include "outside_folder.h"
#include "show_figures_program.h"
#include "tests/support/bank_snapshot.h"
#include "tests/ui/sample_bank_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/figures/figure_window.h"
#include "ui/figures/show_figure.h"
#include "unprivileged.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <array>
#include <fstream>
#include <sstream>

namespace corvane::test {
namespace {

// A bank on a shared folder, on read-only media or from someone else: the program only reads
// it.
class SharedBankJourneyTest : public SampleBankFixture {
protected:
    std::filesystem::path FigureFile(const std::string& name) const {
        return bank.Native(bank_paths::FigureFile(name));
    }

    static std::string Bytes(const std::filesystem::path& file) {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }
};

TEST_F(SharedBankJourneyTest, TwoProgramsShowingTheSameFigureLeaveEveryFileAsItWas) {
    const BankSnapshot before = SnapshotOf(bank.root().native());
    // Runs this binary in ShowFiguresProgram mode on the bank root, with 200 showings of
    // drag_speed.
    const QStringList arguments = {QString::fromLatin1(kShowFiguresOption),
                                   QString::fromStdString(bank.root().native().string()),
                                   QStringLiteral("200"), QStringLiteral("drag_speed")};
    std::array<QProcess, 2> desks;
    // Both processes are started before either is awaited, so their showings overlap.
    for (QProcess& desk : desks) {
        desk.start(QCoreApplication::applicationFilePath(), arguments);
    }
    for (QProcess& desk : desks) {
        // Waits up to 180000 ms, three minutes, for each process.
        ASSERT_TRUE(desk.waitForFinished(180000)) << desk.errorString().toStdString();
        EXPECT_EQ(desk.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(desk.exitCode(), 0) << desk.readAllStandardError().toStdString();
    }
    EXPECT_EQ(SnapshotOf(bank.root().native()), before);
}

TEST_F(SharedBankJourneyTest, AReadOnlyBankSatAsAnOrdinaryUserShowsEveryFigureOfAPaper) {
    namespace fs = std::filesystem;
    constexpr fs::perms kReadOnlyFile =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms kReadOnlyFolder =
        kReadOnlyFile | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // The iterator does not visit the root itself, so the root gets its permissions afterwards.
    // Folders keep their execute bits so they can still be entered and listed.
    for (const auto& entry : fs::recursive_directory_iterator(bank.root().native())) {
        fs::permissions(entry.path(), entry.is_directory() ? kReadOnlyFolder : kReadOnlyFile);
    }
    fs::permissions(bank.root().native(), kReadOnlyFolder);
    const BankSnapshot before = SnapshotOf(bank.root().native());

    int shown = 0;
    {
        // Takes the kNobody uid only when running as root. The rights come back at the end of this
        // block, before the final checks.
        const Unprivileged rights(true);
        ExamWindow& form =
            Choose(QStringLiteral("PPL Aeroplane"), QStringLiteral("PPL Mock Examination"));
        QTest::mouseClick(form.startButton, Qt::LeftButton); // Start
        for (int question = 0; question < PaperLength(exam()); ++question) {
            ASSERT_EQ(exam().CurrentQuestion, question);
            for (int item = 0; item < form.figureList->count(); ++item) {
                form.figureList->setCurrentIndex(item);
                form.OnFigureChosen();
                ASSERT_NE(session.Get<FigureWindow>(), nullptr) << "question " << question + 1;
                EXPECT_FALSE(session.Get<FigureWindow>()->picture->pixmap().isNull());
                ++shown;
            }
            QTest::mouseClick(form.nextButton, Qt::LeftButton); // Next
        }
    }
    // Makes sure the mock paper had at least one figure, so the loop really showed something.
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_EQ(SnapshotOf(bank.root().native()), before);
}

TEST_F(SharedBankJourneyTest, AFigureThatLinksToAFileOutsideTheBankIsShownAndThatFileStaysAsItWas) {
    const OutsideFolder outside(bank.root());
    const std::filesystem::path target = outside.path() / "drag_speed.jpg";
    // The real figure moves outside and a link takes its place, so the bank reaches the figure
    // only through the link.
    std::filesystem::rename(FigureFile("drag_speed"), target);
    std::filesystem::create_symlink(target, FigureFile("drag_speed"));
    const std::string stored = Bytes(target);

    state->figures.QuestionFigures[0] = "drag_speed";
    ShowFigure(session, 0, kQuestionFigureKind);
    // A second showing of the same figure, once the figure window already exists.
    ShowFigure(session, 0, kQuestionFigureKind);

    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    EXPECT_FALSE(session.Get<FigureWindow>()->picture->pixmap().isNull());
    EXPECT_EQ(Bytes(target), stored);
    EXPECT_TRUE(std::filesystem::is_symlink(FigureFile("drag_speed")));
}

} // namespace
} // namespace corvane::test
