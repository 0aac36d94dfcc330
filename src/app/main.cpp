/*
 * Starts the practice-exam program. It settles the command line and the question bank's root
 * folder before any Qt application object exists, so --help, --version and a refused data root
 * answer without a display. Places gathers the candidate folders, ChooseDataRoot picks one of
 * them, and a new user copy of the installed sample bank is made when that is the choice. Only
 * then is the display checked, QApplication created and the test selection screen loaded. The
 * event loop runs unless loading asked the platform to quit.
 */
#include "core/bank/data_root_choice.h"
#include "core/program_state.h"
#include "ui/common/qt_platform.h"
#include "ui/selection/test_selection.h"
#include "ui/session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// kCannotStart is returned when the bank copy fails or loading asks to quit, kBadUsage for a bad
// command line or a refused data root, and kNoDisplay when no display is found.
constexpr int kCannotStart = 1;
constexpr int kBadUsage = 2;
constexpr int kNoDisplay = 3;

// Qt aborts with a long dump when it finds no display; say it in one line instead.
bool DisplayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // A platform set to anything other than xcb or wayland (offscreen, for example) counts as
    // having a display. An unset value, or an xcb or wayland one, falls through to the display
    // variables.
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

// Goes through QFile::encodeName so the path holds the bytes the local file system uses.
std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The sample bank installed with the program, found from the executable's own folder
// (<prefix>/bin/../share/corvane/sample-bank), so an installed tree works under any prefix.
// Read before QApplication exists, which would need a display.
std::filesystem::path InstalledSampleBank(const char* argv0) {
    QString executable;
#ifdef Q_OS_LINUX
    // Through /proc/self/exe the real executable is found even when argv[0] is relative or a link.
    // canonicalFilePath gives an empty string when it cannot resolve the path.
    executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#endif
    if (executable.isEmpty()) {
        QString named = QFile::decodeName(argv0);
        // A name without a slash was found through PATH, so it is looked up there. A name with a
        // slash is resolved against the working directory.
        if (!named.contains(QLatin1Char('/'))) {
            named = QStandardPaths::findExecutable(named);
        }
        executable = QFileInfo(named).canonicalFilePath();
    }
    // When no executable is found, the installed bank stays an empty path.
    if (executable.isEmpty()) {
        return {};
    }
    // lexically_normal removes the ".." parts without touching the disk, so the folder reads
    // cleanly in the help text even if it does not exist.
    return (NativePath(QFileInfo(executable).path()) / CORVANE_INSTALLED_BANK).lexically_normal();
}

corvane::DataRootPlaces Places(const char* argv0) {
    corvane::DataRootPlaces places;
    // An empty CORVANE_DATA_ROOT counts as unset and leaves places.environment empty.
    const QByteArray environment = qgetenv("CORVANE_DATA_ROOT");
    if (!environment.isEmpty()) {
        places.environment = std::filesystem::path(environment.toStdString());
    }
    places.usualRoot = corvane::DataRoot::Default().native();
    places.userData = NativePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    places.installedBank = InstalledSampleBank(argv0);
    return places;
}

// Builds the --help description with the usual root, the user copy and the installed bank filled
// in from places, so it names the folders this installation would use.
QString OrderText(const corvane::DataRootPlaces& places) {
    const auto text = [](const std::filesystem::path& path) {
        return QFile::decodeName(QByteArray::fromStdString(path.string()));
    };
    return QStringLiteral("Practice examinations for pilots' theory examinations.\n\n"
                          "The question bank is the first of:\n"
                          "  1. the folder given with --data-root;\n"
                          "  2. the folder in the environment variable CORVANE_DATA_ROOT;\n"
                          "  3. %1, when it exists;\n"
                          "  4. %2, a copy of the installed sample bank\n"
                          "     (%3) that the first start makes.\n"
                          "A folder given by 1 or 2 that does not exist is refused, and so is\n"
                          "a folder of 1 to 3 that holds a bank's source (bank.yaml and sets/):\n"
                          "corvane-bank build makes the bank of it.")
        .arg(text(places.usualRoot), text(corvane::UserBankCopy(places.userData)),
             text(places.installedBank));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvane.Corvane"));

    // The command line and the data root are settled before Qt needs a display, so --help and
    // a wrong data root answer on any terminal.
    QStringList arguments;
    // parse is given an explicit list because no QCoreApplication exists yet to supply the
    // arguments.
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Runs before the parser is set up, since the help text names the folders it finds.
    corvane::DataRootPlaces places = Places(argv[0]);
    QCommandLineParser parser;
    parser.setApplicationDescription(OrderText(places));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption dataRootOption(QStringList{QStringLiteral("data-root")},
                                            QStringLiteral("The question bank's root folder."),
                                            QStringLiteral("DIR"));
    parser.addOption(dataRootOption);
    // Unlike process, parse does not exit by itself; an unknown option or a missing DIR value
    // comes back through errorText.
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

    // The option is recorded in places only after help and version are handled, and before the
    // choice, so it can take first place.
    if (parser.isSet(dataRootOption)) {
        places.option = NativePath(parser.value(dataRootOption));
    }
    const corvane::DataRootChoice choice = corvane::ChooseDataRoot(places);
    if (choice.source == corvane::DataRootSource::Refused) {
        std::fprintf(stderr, "corvane: %s\n", choice.refusal.c_str());
        return kBadUsage;
    }
    // For a new user copy the chosen root does not exist yet, so the sample bank is copied there
    // first. CopyBank returns a message only on failure.
    if (choice.source == corvane::DataRootSource::NewUserCopy) {
        if (const auto failure = corvane::CopyBank(places.installedBank, choice.root)) {
            std::fprintf(stderr, "corvane: %s\n", failure->c_str());
            return kCannotStart;
        }
        std::fprintf(stderr, "corvane: copied the sample bank to %s; later starts use this copy\n",
                     choice.root.string().c_str());
    }
    // Checked only after the data root is settled, so a bad root is reported even on a terminal
    // without a display.
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "corvane: no display available (DISPLAY is not set); run it on a "
                             "desktop, under xvfb-run, or with QT_QPA_PLATFORM=offscreen\n");
        return kNoDisplay;
    }

    QApplication app(argc, argv);
    auto state = std::make_unique<corvane::ProgramState>();
    corvane::QtPlatform platform;
    // state and platform are declared before session, so they are destroyed after it.
    corvane::Session session(*state, platform, corvane::DataRoot(choice.root));
    session.Load<corvane::TestSelection>();
    // If loading the first screen requested a quit, the program ends without entering the event
    // loop.
    if (platform.quitRequested()) {
        return kCannotStart;
    }
    return QApplication::exec();
}
