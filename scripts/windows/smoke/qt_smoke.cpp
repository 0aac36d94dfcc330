// Shows a window with a label and a button, says which platform plugin and style Qt loaded and
// whether it reads and writes JPEG, saves a picture of the window when given a file name, and
// ends by itself. Exits 0 when the window was exposed and JPEG is there.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Corvane"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Qt for Windows under Wine")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    window.show();

    bool exposed = false;
    QTimer::singleShot(1000, &app, [&] {
        exposed = window.windowHandle() != nullptr && window.windowHandle()->isExposed();
        if (argc > 1) {
            window.grab().save(QString::fromLocal8Bit(argv[1]));
        }
        app.quit();
    });
    app.exec();

    // A JPEG written and read back through the image plugin.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QBuffer jpeg;
    jpeg.open(QIODevice::ReadWrite);
    const bool written = image.save(&jpeg, "JPEG");
    jpeg.seek(0);
    const bool read = !QImageReader(&jpeg, "JPEG").read().isNull();

    std::printf("platform %s, style %s, exposed %s, JPEG %s, printers %lld\n",
                qPrintable(QGuiApplication::platformName()), qPrintable(app.style()->name()),
                exposed ? "yes" : "no", written && read ? "yes" : "no",
                static_cast<long long>(QPrinterInfo::availablePrinterNames().size()));
    return exposed && written && read ? 0 : 1;
}
