/*
 * Shows one figure: it chooses the entry in the session's figure tables, unmasks the figure file
 * into an in-memory JPEG, decodes it and hands the picture to the figure window. A FigureError or
 * an undecodable picture closes the figure window instead and shows a message through the
 * platform.
 */
#include "show_figure.h"

#include "core/figures/choose_figure.h"
#include "core/figures/figure_masking.h"
#include "core/platform/platform.h"
#include "core/program_state.h"
#include "figure_window.h"
#include "ui/session.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <string>

namespace corvane {

namespace {

// Decodes the picture from memory: the figure file itself is only ever read.
QImage DecodePicture(const std::string& jpeg) {
    // fromRawData does not copy, so bytes reads straight from jpeg, which outlives the buffer and
    // reader.
    QByteArray bytes = QByteArray::fromRawData(jpeg.data(), static_cast<qsizetype>(jpeg.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

} // namespace

void ShowFigure(Session& session, int entry, int16_t kind) {
    FigureTables& figures = session.state().figures;
    ChooseFigure(figures, entry, kind);

    std::string failure;
    try {
        const UnmaskedFigure figure = UnmaskFigureFile(session.root(), figures);
        const QImage picture = DecodePicture(figure.jpeg);
        if (picture.isNull()) {
            failure = FigureNotShownMessage(figure.shownPath);
        } else {
            session.Load<FigureWindow>().ShowPicture(picture);
        }
    } catch (const FigureError& error) {
        failure = error.what();
    }
    // The window is closed before the message, so no earlier picture stays on screen beside it.
    if (!failure.empty()) {
        session.Unload<FigureWindow>();
        session.platform().Message(failure);
    }
}

} // namespace corvane
