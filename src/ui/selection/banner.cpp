/*
 * Paints the test-selection banner from code with QPainter, in back-to-front layers: a sky
 * gradient with a sun glow above a fixed horizon, translucent clouds, then ground with hills and a
 * runway drawn in perspective, an aircraft outline with wing-tip trails, and finally the name and
 * subtitle. DrawBanner makes an image at the device pixel ratio and sets that ratio on it, so
 * every painter call works in logical coordinates of kBannerWidth x kBannerHeight. Later layers
 * cover earlier ones, so the order of the Paint calls decides what shows in front.
 */
#include "banner.h"

#include "ui/common/geometry.h"
#include "ui/common/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace corvane {

namespace {

// The y coordinate, in logical pixels, where sky meets ground; the sky, ground, hills and runway
// all use it.
constexpr int kHorizon = 206;

void PaintSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, VbColor(kBannerSkyTop));
    sky.setColorAt(0.55, VbColor(kBannerSkyHigh));
    sky.setColorAt(0.85, VbColor(kBannerSkyLow));
    sky.setColorAt(1.0, VbColor(kBannerHorizon));
    painter.fillRect(0, 0, kBannerWidth, kHorizon, sky);

    // The sun's alpha falls to 0 at radius 120, so filling the whole sky rectangle only tints the
    // area near the sun.
    QRadialGradient sun(QPointF(64, kHorizon - 6), 120);
    sun.setColorAt(0.0, VbColor(kBannerSunCore, 235));
    sun.setColorAt(0.18, VbColor(kBannerSunGlow, 150));
    sun.setColorAt(1.0, VbColor(kBannerSunEdge, 0));
    painter.fillRect(0, 0, kBannerWidth, kHorizon, sun);
}

// Each puff's rectangle is scaled about the point at; with scale 0.7 the puff {-34, -6, 40, 14}
// lands at at + (-23.8, -4.2) with size 28 x 9.8. The white is translucent, so where puffs overlap
// it looks brighter.
void PaintCloud(QPainter& painter, QPointF at, double scale) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(VbColor(kWhite, 120));
    const QRectF puffs[] = {{-34, -6, 40, 14}, {-14, -13, 36, 20}, {10, -8, 34, 15}};
    for (const QRectF& puff : puffs) {
        painter.drawEllipse(QRectF(at.x() + puff.x() * scale, at.y() + puff.y() * scale,
                                   puff.width() * scale, puff.height() * scale));
    }
}

void PaintGround(QPainter& painter) {
    QLinearGradient ground(0, kHorizon, 0, kBannerHeight);
    ground.setColorAt(0.0, VbColor(kBannerGroundFar));
    ground.setColorAt(1.0, VbColor(kBannerGroundNear));
    painter.fillRect(0, kHorizon, kBannerWidth, kBannerHeight - kHorizon, ground);

    QPainterPath hills;
    hills.moveTo(0, kHorizon);
    // The hill line curves above the horizon, and the path closes one pixel below it, over the top
    // row of the ground gradient.
    hills.cubicTo(60, kHorizon - 14, 110, kHorizon - 4, 160, kHorizon - 10);
    hills.cubicTo(210, kHorizon - 16, 250, kHorizon - 2, kBannerWidth, kHorizon - 6);
    hills.lineTo(kBannerWidth, kHorizon + 1);
    hills.lineTo(0, kHorizon + 1);
    hills.closeSubpath();
    painter.fillPath(hills, VbColor(kBannerHills));

    // A runway running to the horizon, with its centre line.
    const double vanish = 150;
    // A trapezoid centred on x = 150: 8 pixels wide just below the horizon, widening to 140 pixels
    // at the bottom edge.
    QPolygonF runway;
    runway << QPointF(vanish - 4, kHorizon + 2) << QPointF(vanish + 4, kHorizon + 2)
           << QPointF(vanish + 70, kBannerHeight) << QPointF(vanish - 70, kBannerHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VbColor(kBannerRunway));
    painter.drawPolygon(runway);
    painter.setBrush(VbColor(kBannerRunwayMarks));
    // t takes the values 0.08, 0.24, ... 0.88, which gives six dashes. Their y grows with t
    // squared, so the dashes spread out towards the viewer. For t = 0.08, y0 = 208 + 74 × 0.0064 ≈
    // 208.5 and y1 = 208 + 74 × 0.0225 ≈ 209.7.
    for (double t = 0.08; t < 1.0; t += 0.16) {
        const double y0 = kHorizon + 2 + (kBannerHeight - kHorizon) * t * t;
        const double y1 = kHorizon + 2 + (kBannerHeight - kHorizon) * (t + 0.07) * (t + 0.07);
        const double w0 = 0.6 + 2.2 * t;
        const double w1 = 0.6 + 2.2 * (t + 0.07);
        QPolygonF dash;
        dash << QPointF(vanish - w0, y0) << QPointF(vanish + w0, y0) << QPointF(vanish + w1, y1)
             << QPointF(vanish - w1, y1);
        painter.drawPolygon(dash);
    }
}

// A high-wing light aircraft seen from below, nose up, centred on the origin.
QPainterPath Aircraft() {
    // The fuselage, wings and tail are joined with united into one outline, so overlapping parts
    // are filled only once.
    QPainterPath fuselage;
    fuselage.moveTo(0, -62);
    fuselage.cubicTo(7, -58, 8, -42, 7, -20);
    fuselage.lineTo(4, 42);
    fuselage.lineTo(2, 58);
    fuselage.lineTo(-2, 58);
    fuselage.lineTo(-4, 42);
    fuselage.lineTo(-7, -20);
    fuselage.cubicTo(-8, -42, -7, -58, 0, -62);
    fuselage.closeSubpath();

    QPainterPath wings;
    wings.addPolygon(
        QPolygonF({QPointF(-74, -20), QPointF(74, -20), QPointF(72, -6), QPointF(-72, -6)}));
    wings.closeSubpath();
    QPainterPath tail;
    tail.addPolygon(
        QPolygonF({QPointF(-24, 44), QPointF(24, 44), QPointF(22, 53), QPointF(-22, 53)}));
    tail.closeSubpath();
    return fuselage.united(wings).united(tail);
}

// save and restore keep the move, the 38-degree rotation (clockwise, since y points down) and the
// 0.62 scale away from the lettering painted afterwards. The trails are drawn before the body, so
// the body covers where they start.
void PaintAircraft(QPainter& painter) {
    painter.save();
    painter.translate(112, 84);
    painter.rotate(38);
    painter.scale(0.62, 0.62);
    // Two faint trails from the wing tips.
    for (double x : {-72.0, 72.0}) {
        QLinearGradient trail(0, -6, 0, 190);
        trail.setColorAt(0.0, VbColor(kWhite, 150));
        trail.setColorAt(1.0, VbColor(kWhite, 0));
        painter.fillRect(QRectF(x - 1.5, -6, 3, 196), trail);
    }
    painter.fillPath(Aircraft(), VbColor(kBannerAircraft));
    painter.restore();
}

// White lettering over a soft shadow, so that it reads on the pale sky near the horizon.
void PaintText(QPainter& painter, const QRectF& box, const QFont& font, const QString& text) {
    painter.setFont(font);
    painter.setPen(VbColor(kBannerLetterShadow, 150));
    // The shadow is drawn first, 1.5 pixels down and right, and the white text is drawn over it.
    painter.drawText(box.translated(1.5, 1.5), Qt::AlignRight | Qt::AlignVCenter, text);
    painter.setPen(VbColor(kWhite));
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
}

void PaintName(QPainter& painter) {
    QFont font = ArialFont(30, true);
    // The pixel size replaces the point size given to ArialFont; the 106% letter spacing is set
    // back to 100 before the subtitle.
    font.setPixelSize(40);
    font.setLetterSpacing(QFont::PercentageSpacing, 106);
    PaintText(painter, QRectF(0, 138, kBannerWidth - 18, 46), font, QStringLiteral("Corvane"));
    font.setPixelSize(14);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    PaintText(painter, QRectF(0, 180, kBannerWidth - 20, 18), font,
              QStringLiteral("Pilot theory examination practice"));
}

} // namespace

QImage DrawBanner(double devicePixelRatio) {
    // Rounding up keeps a fractional ratio from cutting off the edge, e.g. at 1.25 the image is
    // 459 x 350 device pixels. RGB32 has no alpha, and the sky and ground fills together cover the
    // whole logical area.
    QImage banner(static_cast<int>(std::ceil(kBannerWidth * devicePixelRatio)),
                  static_cast<int>(std::ceil(kBannerHeight * devicePixelRatio)),
                  QImage::Format_RGB32);
    banner.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintSky(painter);
    PaintCloud(painter, QPointF(250, 60), 1.2);
    PaintCloud(painter, QPointF(205, 112), 0.7);
    PaintCloud(painter, QPointF(40, 150), 0.8);
    PaintGround(painter);
    PaintAircraft(painter);
    PaintName(painter);
    return banner;
}

} // namespace corvane
