#include "core/program_state.h"
#include "ui/common/qt_platform.h"
#include "ui/selection/dialog.h"
#include "ui/session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kBadUsage = 2;
constexpr int kNoDisplay = 3;

// Qt aborts with a long dump when it finds no display; say it in one line instead.
bool DisplayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));

    // The command line is read before Qt needs a display, so --help and a wrong data root
    // answer on any terminal.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Practice examinations for pilots' theory examinations."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption dataRootOption(
        QStringList{QStringLiteral("data-root")},
        QStringLiteral("The question bank's root folder (default: %1).")
            .arg(QString::fromStdString(corvane::DataRoot::Default().native().string())),
        QStringLiteral("DIR"));
    parser.addOption(dataRootOption);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "corvane: %s\n", qPrintable(parser.errorText()));
        return kBadUsage;
    }
    if (parser.isSet(helpOption)) {
        // Without an application object Qt cannot name the executable itself.
        QString help = parser.helpText();
        help.replace(QStringLiteral("<executable_name>"), QStringLiteral("corvane"));
        std::printf("%s", qPrintable(help));
        return EXIT_SUCCESS;
    }
    if (parser.isSet(versionOption)) {
        std::printf("Corvane %s\n", CORVANE_VERSION);
        return EXIT_SUCCESS;
    }

    corvane::DataRoot root = corvane::DataRoot::Default();
    if (parser.isSet(dataRootOption)) {
        root = corvane::DataRoot(parser.value(dataRootOption).toStdString());
    }
    if (!QFileInfo(QString::fromStdString(root.native().string())).isDir()) {
        std::fprintf(stderr, "corvane: the data root %s does not exist or is not a folder\n",
                     root.native().string().c_str());
        return kBadUsage;
    }
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "corvane: no display available (DISPLAY is not set); run it on a "
                             "desktop, under xvfb-run, or with QT_QPA_PLATFORM=offscreen\n");
        return kNoDisplay;
    }

    QApplication app(argc, argv);
    auto state = std::make_unique<corvane::ProgramState>();
    corvane::QtPlatform platform;
    corvane::Session session(*state, platform, root);
    session.LoadDialog();
    if (platform.quitRequested()) {
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
