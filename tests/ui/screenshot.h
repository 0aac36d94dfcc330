#pragma once

#include <QDir>
#include <QString>

namespace corvane::test {

// Where a test writes its picture of a window, when CORVANE_SCREENSHOTS names a folder (the
// pictures in docs/ are made this way); empty otherwise.
inline QString ScreenshotPath(const QString& fileName) {
    const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

} // namespace corvane::test
