#include "core/bank/bank_paths.h"
#include "core/program_state.h"
#include "tests/ui/exam/exam_fixture.h"
#include "ui/common/qt_platform.h"
#include "ui/exam/exam_window.h"
#include "ui/selection/test_selection.h"
#include "ui/session.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>

// The exam window on a fixture paper of two one-point questions, for the AT-SPI test's client
// to find and drive through the accessibility bus. Four minutes: the first countdown tick,
// 7.5 s after Start, gives the five-minute warning. Runs until its standard input closes, so
// that the test ends it on every way out; the bank goes with it (into TMPDIR otherwise).
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));

    corvane::test::TempBank bank;
    bank.writer().WriteFields(corvane::bank_paths::PrimaryList(), {"PPL Aeroplane"});
    auto state = std::make_unique<corvane::ProgramState>();
    corvane::test::LayFixturePaper(
        bank, state->exam, "Met",
        {corvane::test::FixtureQuestion(1), corvane::test::FixtureQuestion(2)});
    corvane::QtPlatform platform;
    corvane::Session session(*state, platform, bank.root());
    session.Load<corvane::TestSelection>();
    session.OpenExamWindow("PPL Meteorology");
    if (!session.Get<corvane::ExamWindow>()) {
        std::fputs("atspi_exam_app: the exam window did not open\n", stderr);
        return 1;
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char bytes[64];
        if (::read(STDIN_FILENO, bytes, sizeof bytes) <= 0) {
            input.setEnabled(false);
            // Leaves the event loop without closing the windows: closing the result window
            // would ask the candidate first.
            QApplication::exit(0);
        }
    });
    // Never outlive a test that lost track of it.
    QTimer::singleShot(120'000, &app, [] { QApplication::exit(0); });
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}
