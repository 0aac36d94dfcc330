#include "stored_jpeg.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <algorithm>
#include <stdexcept>

namespace corvane::test {

std::string StoredJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG")) {
        throw std::runtime_error("no JPEG writer");
    }
    std::string stored = bytes.toStdString();
    if (stored.compare(0, 4, "\xFF\xD8\xFF\xE0") != 0) {
        throw std::runtime_error("not a JFIF picture");
    }
    // Written in place: GCC 12 at -O2 takes replace() for an overflowing move (a false
    // stringop-overflow warning, an error here).
    std::fill_n(stored.begin(), 4, 'a');
    return stored;
}

} // namespace corvane::test
