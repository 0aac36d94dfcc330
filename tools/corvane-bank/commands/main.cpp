#include "tools/corvane-bank/commands/corvane_bank.h"

#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Qt's chatter about the off-screen platform (no runtime folder and the like) and the JPEG
// decoder's complaints, which check turns into a problem line of its own, are no concern of an
// author; what the SVG reader says about a drawing is.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (type == QtDebugMsg || type == QtInfoMsg || category.startsWith("qt.gui.imageio") ||
        text.startsWith(QLatin1String("QStandardPaths"))) {
        return;
    }
    std::fprintf(stderr, "corvane-bank: %s%s%s\n", category.constData(),
                 category.isEmpty() ? "" : ": ", qPrintable(text));
}

} // namespace

int main(int argc, char* argv[]) {
    // Figures are drawn off screen: the tool never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&FilterQtMessages);
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // unscrambled texts keep their line breaks
#endif
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-bank"));
    corvane::tool::ToolOutput output{std::cout, std::cerr};
    const int exitCode = corvane::tool::RunCorvaneBank(QCoreApplication::arguments(), output);
    std::cout.flush();
    return exitCode;
}
