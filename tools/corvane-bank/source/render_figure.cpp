/*
 * Turns a source figure file into the JFIF picture the bank stores, choosing a path by its
 * extension. SVG drawings and PNG pictures are drawn onto a white canvas at their own size and
 * encoded with fixed quality and resolution; a JPEG is either kept byte for byte or sent down the
 * PNG path. Every path that decodes a picture checks its size with FigureSizeProblem, and a
 * failure comes back as a problem text with no bytes.
 */
#include "tools/corvane-bank/source/render_figure.h"

#include "core/bank/code_page.h"
#include "core/figures/figure_masking.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

namespace corvane::tool {

namespace {

constexpr int kJpegQuality = 90;
constexpr int kDotsPerMeter = 3780; // 96 dots per inch
constexpr std::string_view kAnyJpegStart = "\xFF\xD8\xFF";

QByteArray Bytes(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QImage WhiteCanvas(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // White fills whatever a transparent PNG or an SVG leaves unpainted, because RGB32 holds no
    // alpha.
    image.fill(Qt::white);
    // A fixed resolution keeps repeated encodings of one picture byte-identical.
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

RenderedFigure Encoded(const QImage& image) {
    RenderedFigure result;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(image)) {
        result.problem = "cannot be encoded as JPEG: " + writer.errorString().toStdString();
        return result;
    }
    result.jpeg = bytes.toStdString();
    // The output must begin with kJpegStart, because the bank's masking restores those start bytes
    // and would otherwise change the picture.
    if (result.jpeg.substr(0, kJpegStart.size()) != AsText(kJpegStart)) {
        result.problem = "the JPEG encoder did not write a JFIF picture";
    }
    return result;
}

RenderedFigure Problem(std::string problem) {
    return {{}, std::move(problem)};
}

RenderedFigure RenderSvg(std::string_view svg) {
    QSvgRenderer renderer(Bytes(svg));
    if (!renderer.isValid()) {
        return Problem("not a readable SVG drawing");
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) {
        return Problem("the drawing has no size");
    }
    if (std::string problem = FigureSizeProblem(size.width(), size.height()); !problem.empty()) {
        return Problem(problem);
    }
    QImage image = WhiteCanvas(size);
    {
        // The painter is scoped so that it finishes drawing before the image is encoded.
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return Encoded(image);
}

// A PNG, or a JPEG that the bank cannot store as it is: decoded, laid on white, encoded again.
RenderedFigure RenderPicture(std::string_view bytes, const char* format, const char* kind) {
    QImage picture;
    if (!picture.loadFromData(Bytes(bytes), format)) {
        return Problem(std::string("not a readable ") + kind + " picture");
    }
    if (std::string problem = FigureSizeProblem(picture.width(), picture.height());
        !problem.empty()) {
        return Problem(problem);
    }
    QImage image = WhiteCanvas(picture.size());
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    return Encoded(image);
}

RenderedFigure RenderJpeg(std::string_view bytes) {
    // Bytes that lack kAnyJpegStart are refused as not a JPEG at all.
    if (bytes.substr(0, kAnyJpegStart.size()) != kAnyJpegStart) {
        return Problem("not a readable JPEG picture");
    }
    // A JPEG without the kJpegStart bytes, such as an Exif one, is decoded and encoded again.
    if (bytes.substr(0, kJpegStart.size()) != AsText(kJpegStart)) {
        return RenderPicture(bytes, "JPG", "JPEG");
    }
    // A JFIF JPEG is decoded only to prove that it reads and to learn its size.
    QImage picture;
    if (!picture.loadFromData(Bytes(bytes), "JPG")) {
        return Problem("not a readable JPEG picture");
    }
    if (std::string problem = FigureSizeProblem(picture.width(), picture.height());
        !problem.empty()) {
        return Problem(problem);
    }
    // Returned unchanged, so a JFIF file stays byte for byte.
    return {std::string(bytes), {}};
}

} // namespace

std::string FigureSizeProblem(int width, int height) {
    // Both sides may equal kLargestFigureSide: 4096 x 4096 passes, but 4097 x 10 does not.
    if (width <= kLargestFigureSide && height <= kLargestFigureSide) {
        return {};
    }
    return "too large to show: " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, the figure window shows at most " + std::to_string(kLargestFigureSide) +
           " a side";
}

RenderedFigure RenderFigure(std::string_view bytes, std::string_view extension) {
    // Any extension other than .svg or .png, in any case, takes the JPEG path.
    const std::string type = AsciiLower(extension);
    if (type == ".svg") {
        return RenderSvg(bytes);
    }
    if (type == ".png") {
        return RenderPicture(bytes, "PNG", "PNG");
    }
    return RenderJpeg(bytes);
}

} // namespace corvane::tool
