#include "geometry.h"

#include "palette.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace corvane {

namespace {

constexpr uint32_t kSystemColour = 0x80000000u;

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

// A widget's colours, kept on it as one property (a property lookup walks the class's
// meta-object, which costs more than the rest of an unchanged colour).
constexpr const char* kColoursProperty = "corvaneColours";
constexpr uint32_t kNoColour = 0xFFFFFFFFu; // no 0x00BBGGRR or system colour has this value

struct Colours {
    std::optional<uint32_t> back;
    std::optional<uint32_t> fore;
};

Colours ColoursOf(const QWidget* widget) {
    const QVariant kept = widget->property(kColoursProperty);
    if (!kept.isValid()) {
        return {};
    }
    const auto packed = kept.value<qulonglong>();
    const auto back = static_cast<uint32_t>(packed & 0xFFFFFFFFu);
    const auto fore = static_cast<uint32_t>(packed >> 32);
    return {back == kNoColour ? std::nullopt : std::optional(back),
            fore == kNoColour ? std::nullopt : std::optional(fore)};
}

void KeepColours(QWidget* widget, const Colours& colours) {
    const qulonglong packed =
        (qulonglong{colours.fore.value_or(kNoColour)} << 32) | colours.back.value_or(kNoColour);
    widget->setProperty(kColoursProperty, QVariant::fromValue(packed));
}

QString StyleSheet(const Colours& colours) {
    QString style;
    if (colours.back) {
        style += QStringLiteral("background-color: %1;").arg(VbColor(*colours.back).name());
    }
    if (colours.fore) {
        style += QStringLiteral("color: %1;").arg(VbColor(*colours.fore).name());
    }
    return style;
}

// Labels, text boxes and windows paint their colours from the palette under every style, so
// they take them there: a new palette repaints the widget, where a new style sheet re-polishes
// it and every child (a text box's viewport and scroll bars) first, and a window without any
// style sheet starts without the style-sheet machinery. The palette gets the roles a style
// sheet would give it, and so the same look, but for one: the disabled text keeps the
// application's colour, and a disabled control looks disabled.
bool PaintsFromPalette(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || widget->isWindow();
}

// A style sheet would colour a text box's scroll bars too, in its own way of drawing them;
// they keep that look through a style sheet of their own. A new style sheet re-polishes the
// bar, and most boxes never show theirs: a bar takes its box's colours when it is shown, or at
// once when it is shown already.
class ColourScrollBar : public QObject {
public:
    static void Watch(QScrollBar* bar) {
        if (!bar->findChild<ColourScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            bar->installEventFilter(new ColourScrollBar(bar));
        }
        if (bar->isVisible()) {
            Apply(bar);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            Apply(static_cast<QScrollBar*>(watched));
        }
        return false;
    }

private:
    explicit ColourScrollBar(QScrollBar* bar) : QObject(bar) {}

    static void Apply(QScrollBar* bar) {
        QWidget* box = bar->parentWidget();
        while (box && !qobject_cast<QAbstractScrollArea*>(box)) {
            box = box->parentWidget();
        }
        if (!box) {
            return;
        }
        const QString style = StyleSheet(ColoursOf(box));
        if (bar->styleSheet() != style) {
            bar->setStyleSheet(style);
        }
    }
};

void ApplyPalette(QWidget* widget, const Colours& colours) {
    QPalette palette = widget->palette();
    if (colours.back) {
        const QColor back = VbColor(*colours.back);
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette::ColorRole role :
                 {QPalette::Base, QPalette::Button, QPalette::Window, widget->backgroundRole()}) {
                palette.setColor(group, role, back);
            }
        }
    }
    if (colours.fore) {
        const QColor fore = VbColor(*colours.fore);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (const QPalette::ColorRole role :
                 {QPalette::ButtonText, QPalette::WindowText, QPalette::Text,
                  QPalette::PlaceholderText, widget->foregroundRole()}) {
                palette.setColor(group, role, fore);
            }
        }
    }
    widget->setPalette(palette);
    if (const auto* box = qobject_cast<const QAbstractScrollArea*>(widget)) {
        for (QScrollBar* bar : {box->verticalScrollBar(), box->horizontalScrollBar()}) {
            ColourScrollBar::Watch(bar);
        }
    } else if (colours.back) {
        widget->setAutoFillBackground(true);
    }
}

// Keeps the colours on the widget and shows them, unless the widget has them already.
void SetColours(QWidget* widget, std::optional<uint32_t> fore, std::optional<uint32_t> back) {
    Colours colours = ColoursOf(widget);
    if ((!fore || colours.fore == fore) && (!back || colours.back == back)) {
        return;
    }
    if (fore) {
        colours.fore = fore;
    }
    if (back) {
        colours.back = back;
    }
    KeepColours(widget, colours);
    if (PaintsFromPalette(widget)) {
        ApplyPalette(widget, colours);
    } else {
        widget->setStyleSheet(StyleSheet(colours));
    }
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
    SetColours(widget, std::nullopt, value);
}

void SetForeColor(QWidget* widget, uint32_t value) {
    SetColours(widget, value, std::nullopt);
}

void SetColors(QWidget* widget, uint32_t fore, uint32_t back) {
    SetColours(widget, fore, back);
}

std::optional<uint32_t> BackColorOf(const QWidget* widget) {
    return ColoursOf(widget).back;
}

std::optional<uint32_t> ForeColorOf(const QWidget* widget) {
    return ColoursOf(widget).fore;
}

QFont ArialFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace corvane
