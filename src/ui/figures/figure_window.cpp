#include "figure_window.h"

#include "figure_window_layout.h"
#include "ui/common/geometry.h"
#include "ui/common/layout_builders.h"
#include "ui/session.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace corvane {

using namespace figure_window_layout;

FigureWindow::FigureWindow(Session& session) : session_(session) {
    // Closing the window discards it; the next figure creates it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    NameWindow(this, kWindow);
    resize(ClientSize(kWindow));
    CentreWindow(this);
    picture = MakeImage(this, Row("picture"));
    picture->setScaledContents(false);
}

QSize FigureWindow::OuterSize() const {
    return frameGeometry().size();
}

void FigureWindow::SetOuterSize(QSize outer) {
    const QSize frame = frameGeometry().size() - size();
    resize(outer - frame);
}

void FigureWindow::ShowPicture(const QImage& image) {
    setWindowState(Qt::WindowNoState);
    picture->setScaledContents(false);
    picture->setPixmap(QPixmap::fromImage(image));
    picture->resize(picture->pixmap().deviceIndependentSize().toSize());

    const QSize outer(Twips(PixelsToTwips(picture->width()) + kExtraWidth),
                      Twips(PixelsToTwips(picture->height()) + kExtraHeight));
    SetOuterSize(outer);
    show();
    raise();
    // The frame is known once the window is shown; size it again so that it counts.
    SetOuterSize(outer);
}

} // namespace corvane
