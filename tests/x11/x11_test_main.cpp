#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

// These tests need a real X server and window manager: tests/x11/with_private_display.sh starts
// both and runs them there.
int main(int argc, char** argv) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb") ||
        qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs(
            "corvane_x11_tests: no X server; run through tests/x11/with_private_display.sh\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
