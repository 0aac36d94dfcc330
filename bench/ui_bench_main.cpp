#include "floor_ratio.h"

#include <QApplication>
#include <cstdio>

namespace {

// The offscreen platform cannot raise windows and says so at every figure; the sample bank's
// pictures make the JPEG reader talk while it probes them. Neither is news in a benchmark.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")) ||
        QLatin1String(context.category ? context.category : "")
            .startsWith(QLatin1String("qt.gui.imageio"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

// The window benchmarks run offscreen unless a platform is named.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    return corvane::bench::RunWithRatios(argc, argv);
}
