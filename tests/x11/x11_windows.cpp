/*
 * Reads the window manager's view of the program's windows by running xprop on root-window
 * properties and parsing the window ids it prints, and makes real clicks by running xdotool. Each
 * call starts a new process and waits for it to finish.
 */
#include "x11_windows.h"

#include <QProcess>
#include <QRegularExpression>

namespace corvane::test {

namespace {

// The window ids a root-window property of type WINDOW holds, in order.
std::vector<WId> RootWindows(const QString& property) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-notype"), property});
    std::vector<WId> windows;
    // A missing xprop, a run longer than ten seconds or a failing exit all give an empty list,
    // which ActiveWindow turns into nothing.
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        return windows;
    }
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& match : id.globalMatch(text)) {
        bool ok = false;
        const WId window = match.captured().toULongLong(&ok, 16);
        // Zero is skipped because the active-window property holds 0x0 when no window is active.
        if (ok && window != 0) {
            windows.push_back(window);
        }
    }
    return windows;
}

} // namespace

std::vector<WId> ClientStacking() {
    return RootWindows(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
}

std::optional<WId> ActiveWindow() {
    const std::vector<WId> active = RootWindows(QStringLiteral("_NET_ACTIVE_WINDOW"));
    if (active.empty()) {
        return std::nullopt;
    }
    return active.front();
}

bool ClickOnScreen(QPoint at) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(at.x()),
                              QString::number(at.y()), QStringLiteral("click"),
                              QStringLiteral("1")}) == 0;
}

} // namespace corvane::test
