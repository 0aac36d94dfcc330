#include "tools/corvane-bank/source/render_figure.h"

#include "authoring/bank_writer.h"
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
constexpr int kMaxSide = 4096;

} // namespace

RenderedFigure RenderFigure(std::string_view svg) {
    RenderedFigure result;
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid()) {
        result.problem = "not a readable SVG drawing";
        return result;
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide) {
        result.problem = "the drawing's size must be from 1 to 4096 pixels a side, it is " +
                         std::to_string(size.width()) + " x " + std::to_string(size.height());
        return result;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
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
    if (result.jpeg.substr(0, kJpegStart.size()) != AsText(kJpegStart)) {
        result.problem = "the JPEG encoder did not write a JFIF picture";
    }
    return result;
}

} // namespace corvane::tool
