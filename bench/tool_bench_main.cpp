#include "floor_ratio.h"

#include <QGuiApplication>

// The bank tool reads HTML with Qt's text document, which needs a QGuiApplication; off screen.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // The import reads texts on every core: the median of several runs rides out another
    // program's burst on the machine.
    return corvane::bench::RunWithRatios(argc, argv, {"--benchmark_repetitions=5"});
}
