/*
 * Starts a CUPS scheduler of the test's own from a temporary folder and adds one PDF queue that
 * prints into a single file. Tests can then clear that file, wait for it to be written and count
 * its pages. The constructor runs its steps in order; on the first failure it stores the reason in
 * failure_ and stops, so no later step runs. Run reports lpadmin failures the same way. The
 * destructor stops the scheduler and removes the environment variables that pointed clients at it.
 */
#include "private_cups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace corvane::test {

namespace {

constexpr const char* kQueue = "CorvanePdf";
constexpr const char* kPdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// True only when the file opened and every UTF-8 byte of text was written.
bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

// A function-local static: built on the first call and destroyed at process exit, so the whole
// process shares one scheduler.
PrivateCups& PrivateCups::Shared() {
    static PrivateCups cups;
    return cups;
}

PrivateCups::PrivateCups() {
    if (!folder_.isValid()) {
        failure_ = QStringLiteral("no temporary folder for the scheduler");
        return;
    }
    const QString dir = folder_.path();
    // Filters run as the lp user: the folder must be readable, its temporary folder writable.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                   QFileDevice::ExeOther);
    // These are the spool, cache, state, log and temporary folders that cups-files.conf names
    // below. tmp is then opened to everyone with the sticky bit (01777).
    for (const char* sub : {"spool", "cache", "state", "log", "tmp"}) {
        QDir(dir).mkpath(QString::fromLatin1(sub));
    }
    ::chmod(QFile::encodeName(dir + QStringLiteral("/tmp")).constData(), 01777);
    const QString socket = dir + QStringLiteral("/cups.sock");
    output_ = dir + QStringLiteral("/out.pdf");
    // cupsd.conf listens on a socket inside the folder and lets anyone reach / and /admin, so
    // lpadmin needs no login. cups-files.conf keeps every path inside the folder and allows file:
    // devices, which the queue's device URI needs.
    const bool written =
        WriteText(dir + QStringLiteral("/cupsd.conf"),
                  QStringLiteral("Listen %1\nLogLevel warn\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Location /admin>\n  Order allow,deny\n  Allow all\n"
                                 "</Location>\n")
                      .arg(socket)) &&
        WriteText(dir + QStringLiteral("/cups-files.conf"),
                  QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nStateDir %1/state\n"
                                 "CacheDir %1/cache\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                                 "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                 "FileDevice Yes\n")
                      .arg(dir));
    if (!written) {
        failure_ = QStringLiteral("could not write the scheduler's configuration");
        return;
    }

    // In the child, PR_SET_PDEATHSIG makes the kernel send SIGTERM to cupsd if the test process
    // dies. The -f flag keeps cupsd in the foreground as this QProcess's child.
    scheduler_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    scheduler_.start(QStringLiteral("/usr/sbin/cupsd"),
                     {QStringLiteral("-f"), QStringLiteral("-c"),
                      dir + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                      dir + QStringLiteral("/cups-files.conf")});
    if (!scheduler_.waitForStarted(10000)) {
        failure_ = QStringLiteral("cupsd could not be started (is the cups package installed?): ") +
                   scheduler_.errorString();
        return;
    }
    // Waits up to 200 times 50 ms, about 10 s, for the socket, and stops early if cupsd has
    // exited.
    for (int k = 0; k < 200 && !QFileInfo::exists(socket); ++k) {
        if (scheduler_.state() != QProcess::Running) {
            break;
        }
        QThread::msleep(50);
    }
    if (!QFileInfo::exists(socket)) {
        failure_ = QStringLiteral("cupsd did not open its socket: ") +
                   QString::fromLocal8Bit(scheduler_.readAll());
        return;
    }
    // From here on, the CUPS library and the lp tools of this process talk to this scheduler.
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    // A default named in the environment wins over any lpoptions file of the machine's user.
    qputenv("LPDEST", kQueue);
    // The first call creates and enables the queue with the PDF driver and the output file as its
    // device; the second makes it the default. Run has already stored the reason for any failure.
    if (!Run(QStringLiteral("lpadmin"),
             {QStringLiteral("-p"), QString::fromLatin1(kQueue), QStringLiteral("-E"),
              QStringLiteral("-v"), QStringLiteral("file:") + output_, QStringLiteral("-P"),
              QString::fromLatin1(kPdfDriver)}) ||
        !Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QString::fromLatin1(kQueue)})) {
        return;
    }
}

// Asks cupsd to terminate, and kills it if it has not finished after 10 s, then waits a further 5
// s.
PrivateCups::~PrivateCups() {
    if (scheduler_.state() != QProcess::NotRunning) {
        scheduler_.terminate();
        if (!scheduler_.waitForFinished(10000)) {
            scheduler_.kill();
            scheduler_.waitForFinished(5000);
        }
    }
    qunsetenv("CUPS_SERVER");
    qunsetenv("LPDEST");
}

// Failure means a timeout after 30 s, a crash or a nonzero exit code. failure_ then holds the
// command line, its merged output and QProcess's error string.
bool PrivateCups::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        failure_ = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                   QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()) +
                   process.errorString();
        return false;
    }
    return true;
}

void PrivateCups::ClearOutput() {
    QFile::remove(output_);
}

QString PrivateCups::WaitForOutput(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Each round asks lpstat -o for open jobs. It is done when none are listed and the output file
    // has bytes; otherwise it sleeps 100 ms and asks again until the deadline.
    while (std::chrono::steady_clock::now() < deadline) {
        QProcess jobs;
        jobs.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        jobs.waitForFinished(10000);
        const bool pending = !jobs.readAllStandardOutput().trimmed().isEmpty();
        if (!pending && QFileInfo(output_).size() > 0) {
            return output_;
        }
        QThread::msleep(100);
    }
    failure_ = QStringLiteral("the print job did not finish within %1 s").arg(limit.count());
    return {};
}

// pdfinfo prints a line such as "Pages: 3", and the multiline anchor finds it anywhere in the
// output. The result is 0 on a timeout or when no such line appears.
int PdfPageCount(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000)) {
        return 0;
    }
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

} // namespace corvane::test
