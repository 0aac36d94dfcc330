/*
 * Runs as a standalone process that builds its own ProgramState, RecordingPlatform and Session on
 * the root given in argv[2]. It puts the names from argv[4] onward into the question figure slots
 * and shows them in turn. It returns 2 for too few arguments, 1 at the first failed showing and 0
 * otherwise.
 */
#include "show_figures_program.h"

#include "core/program_state.h"
#include "tests/support/recording_platform.h"
#include "ui/figures/figure_window.h"
#include "ui/figures/show_figure.h"
#include "ui/session.h"

#include <QLabel>
#include <iostream>
#include <memory>
#include <string>

namespace corvane::test {

int ShowFiguresProgram(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: " << kShowFiguresOption << " ROOT COUNT NAME...\n";
        return 2;
    }
    const auto state = std::make_unique<ProgramState>();
    RecordingPlatform platform;
    Session session{*state, platform, DataRoot(argv[2])};
    const int names = argc - 4;
    for (int k = 0; k < names; ++k) {
        state->figures.QuestionFigures[static_cast<std::size_t>(k)] = argv[4 + k];
    }
    const int count = std::stoi(argv[3]);
    for (int n = 0; n < count; ++n) {
        // n % names cycles through the slots: with COUNT 5 and two names, the slots shown are 0,
        // 1, 0, 1, 0.
        ShowFigure(session, n % names, kQuestionFigureKind);
        if (!platform.messages.empty() || !session.Get<FigureWindow>() ||
            session.Get<FigureWindow>()->picture->pixmap().isNull()) {
            std::cerr << "showing " << n + 1 << " failed: "
                      << (platform.messages.empty() ? "no picture" : platform.messages.front())
                      << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace corvane::test
