/*
 * Draws the exam window's two small pictures into screen-scaled pixmaps: an orange diamond whose
 * corners touch the middle of each edge, and a four-by-four chequerboard on dark red with a thin
 * white pole at its left.
 */
#include "exam_window_pictures.h"

#include "exam_window_layout.h"
#include "ui/common/geometry.h"
#include "ui/common/palette.h"
#include "ui/common/screen_pixels.h"

#include <QPainter>

namespace corvane {

QPixmap BulletPicture(int side) {
    QPixmap pixmap = ScreenPixmap(side, side);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VbColor(exam_window_layout::kBulletColour));
    const double h = side / 2.0;
    // For side 9, h is 4.5: corners (4.5,0), (9,4.5), (4.5,9), (0,4.5).
    const QPointF diamond[] = {{h, 0}, {side * 1.0, h}, {h, side * 1.0}, {0, h}};
    painter.drawPolygon(diamond, 4);
    return pixmap;
}

QPixmap FlagPicture(int side) {
    QPixmap pixmap = ScreenPixmap(side, side);
    pixmap.fill(VbColor(exam_window_layout::kFlagGround));
    QPainter painter(&pixmap);
    // For side 17, cell is 3.4; the squares start 2 pixels in, are 0.8 cell high, and are white
    // where row plus column is even.
    const double cell = side / 5.0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            painter.fillRect(QRectF(2 + column * cell, 2 + row * cell * 0.8, cell, cell * 0.8),
                             VbColor((row + column) % 2 ? kBlack : kWhite));
        }
    }
    // The pole runs from y 2 to side minus 1.
    painter.fillRect(QRectF(1, 2, 1.2, side - 3), VbColor(kWhite));
    return pixmap;
}

} // namespace corvane
