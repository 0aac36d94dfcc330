#include "floor_ratio.h"

#include <QGuiApplication>

// The tool decodes figures, which needs Qt's image plugins: an application, off screen.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    return corvane::bench::RunWithRatios(argc, argv);
}
