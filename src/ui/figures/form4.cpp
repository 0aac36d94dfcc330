#include "form4.h"

#include "form4_layout.h"
#include "ui/common/geometry.h"
#include "ui/common/layout_builders.h"
#include "ui/session.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace corvane {

using namespace form4_layout;

Form4::Form4(Session& session) : session_(session) {
    // Closing the window discards it; the next figure creates it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    NameWindow(this, kWindow);
    resize(ClientSize(kWindow));
    CentreWindow(this);
    Image1 = MakeImage(this, Row("Image1"));
    Image1->setScaledContents(false);
}

QSize Form4::OuterSize() const {
    return frameGeometry().size();
}

void Form4::SetOuterSize(QSize outer) {
    const QSize frame = frameGeometry().size() - size();
    resize(outer - frame);
}

void Form4::ShowPicture(const QImage& picture) {
    setWindowState(Qt::WindowNoState);
    Image1->setScaledContents(false);
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->resize(Image1->pixmap().deviceIndependentSize().toSize());

    const QSize outer(Twips(PixelsToTwips(Image1->width()) + kExtraWidth),
                      Twips(PixelsToTwips(Image1->height()) + kExtraHeight));
    SetOuterSize(outer);
    show();
    raise();
    // The frame is known once the window is shown; size it again so that it counts.
    SetOuterSize(outer);
}

} // namespace corvane
