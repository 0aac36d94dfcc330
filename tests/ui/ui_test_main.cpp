#include "journeys/show_figures_program.h"

#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>

// Widget tests need one QApplication; without a display they run on the offscreen platform.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    if (argc > 1 && std::strcmp(argv[1], corvane::test::kShowFiguresOption) == 0) {
        return corvane::test::ShowFiguresProgram(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
