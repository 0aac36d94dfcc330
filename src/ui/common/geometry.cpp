#include "geometry.h"

#include "palette.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace corvane {

namespace {

constexpr uint32_t kSystemColour = 0x80000000u;
constexpr const char* kBackProperty = "corvaneBackColor";
constexpr const char* kForeProperty = "corvaneForeColor";

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

std::optional<uint32_t> ColourProperty(const QWidget* widget, const char* name) {
    const QVariant value = widget->property(name);
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.value<uint32_t>();
}

void ApplyStyle(QWidget* widget) {
    QString style;
    if (const auto back = ColourProperty(widget, kBackProperty)) {
        style += QStringLiteral("background-color: %1;").arg(VbColor(*back).name());
    }
    if (const auto fore = ColourProperty(widget, kForeProperty)) {
        style += QStringLiteral("color: %1;").arg(VbColor(*fore).name());
    }
    widget->setStyleSheet(style);
}

} // namespace

int Twips(double twips) {
    return static_cast<int>(std::lround(twips * LogicalDpi() / 1440.0));
}

QRect TwipsRect(double left, double top, double width, double height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

int PixelsToTwips(double pixels) {
    return static_cast<int>(std::lround(pixels * 1440.0 / LogicalDpi()));
}

QColor VbColor(uint32_t value) {
    if (value & kSystemColour) {
        const QPalette palette = QGuiApplication::palette();
        switch (kSystemColour | (value & 0xFFu)) {
        case kWindowBackground:
            return palette.color(QPalette::Base);
        case kWindowText:
            return palette.color(QPalette::WindowText);
        case kButtonFace:
            return palette.color(QPalette::Button);
        case kButtonText:
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

QColor VbColor(uint32_t value, int alpha) {
    QColor colour = VbColor(value);
    colour.setAlpha(alpha);
    return colour;
}

void SetBackColor(QWidget* widget, uint32_t value) {
    widget->setProperty(kBackProperty, QVariant::fromValue(value));
    ApplyStyle(widget);
}

void SetForeColor(QWidget* widget, uint32_t value) {
    widget->setProperty(kForeProperty, QVariant::fromValue(value));
    ApplyStyle(widget);
}

std::optional<uint32_t> BackColorOf(const QWidget* widget) {
    return ColourProperty(widget, kBackProperty);
}

std::optional<uint32_t> ForeColorOf(const QWidget* widget) {
    return ColourProperty(widget, kForeProperty);
}

QFont ArialFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace corvane
