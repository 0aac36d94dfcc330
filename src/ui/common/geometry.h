#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

// The windows are designed in twips (1/1440 inch) and 0x00BBGGRR colours.
namespace corvane {

// Logical pixels for a length in twips at the primary screen's logical DPI.
int Twips(double twips);
QRect TwipsRect(double left, double top, double width, double height);
// Twips for a length in logical pixels (the reverse of Twips).
int PixelsToTwips(double pixels);

// 0x00BBGGRR to a colour; 0x800000nn stands for system colour nn of the palette
// (5 window background, 8 window text, 0x0F button face, 0x12 button text).
QColor VbColor(uint32_t value);
// The same colour with an opacity from 0 (transparent) to 255, for drawn pictures.
QColor VbColor(uint32_t value, int alpha);

// Back and text colour. Labels, text boxes and windows take them in their palette, the other
// controls (buttons, lists) through a style sheet (palettes are ignored by some native styles
// there); both look the same, but a disabled label or text box shows its text in the disabled
// colour. The values are kept on the widget so that tests and later calls can read them back,
// and a colour the widget already has costs nothing; SetColors changes both at once.
void SetBackColor(QWidget* widget, uint32_t value);
void SetForeColor(QWidget* widget, uint32_t value);
void SetColors(QWidget* widget, uint32_t fore, uint32_t back);
std::optional<uint32_t> BackColorOf(const QWidget* widget);
std::optional<uint32_t> ForeColorOf(const QWidget* widget);

QFont ArialFont(double points, bool bold = false);

} // namespace corvane
