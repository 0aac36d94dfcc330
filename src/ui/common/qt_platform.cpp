#include "qt_platform.h"

#include "bank_text.h"
#include "geometry.h"
#include "qt_report_printer.h"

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

void QtPlatform::Quit() {
    quitRequested_ = true;
    QCoreApplication::exit(0);
}

std::optional<int> QtPlatform::WorkAreaWidthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return std::nullopt;
    }
    return PixelsToTwips(screen->availableGeometry().width());
}

std::unique_ptr<ReportPrinter> QtPlatform::StartReport() {
    return StartDefaultPrinterReport();
}

} // namespace corvane
