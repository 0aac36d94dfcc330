/*
 * Implements Platform with Qt: messages and questions as modal message boxes titled with the
 * application name, quitting through the event loop, the work-area width from the primary screen
 * and reports on the default printer.
 */
#include "qt_platform.h"

#include "bank_text.h"
#include "geometry.h"
#include "qt_report_printer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace corvane {

void QtPlatform::Message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), FromBankText(text),
                    QMessageBox::Ok);
    box.exec();
}

bool QtPlatform::Ask(const std::string& question) {
    // Parented, so it opens centred on the window it asks about.
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    FromBankText(question), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Only Yes returns true; with No as the default button, Enter declines.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtPlatform::Quit() {
    // The flag is set because exit does nothing while no event loop is running, and the caller can
    // still read it then.
    quitRequested_ = true;
    QCoreApplication::exit(0);
}

std::optional<int> QtPlatform::WorkAreaWidthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        // With no primary screen, no width is given.
        return std::nullopt;
    }
    return PixelsToTwips(screen->availableGeometry().width());
}

std::unique_ptr<ReportPrinter> QtPlatform::StartReport() {
    return StartDefaultPrinterReport();
}

} // namespace corvane
