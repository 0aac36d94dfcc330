#pragma once

#include <QLabel>
#include <optional>
#include <utility>

namespace corvane {

// A label that acts as a button, with the program's own pointer.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);

    // A label that acts as a button (Start, the number boxes, a result row) is a button to a
    // screen reader and is pressed, when it has the focus, with Space or Enter; the others
    // (bars, headings, tutorial texts) only answer clicks.
    void setActsAsButton(bool button) { button_ = button; }
    bool actsAsButton() const { return button_; }

    // A label that shows a number (the remaining minutes) gives it to a screen reader as a
    // value from `minimum` to `maximum`, read from its text.
    void setValueRange(double minimum, double maximum) { valueRange_ = {minimum, maximum}; }
    std::optional<std::pair<double, double>> valueRange() const { return valueRange_; }

    // What a click does: clicked(), when the label is enabled.
    void click();

    // A box frame in this colour, whatever colour the text has (a frame is otherwise drawn in
    // the text colour). Invalid: the frame as QFrame draws it.
    void setFrameColour(const QColor& colour);

signals:
    void clicked();
    // A double click delivers one click and then this. While nothing is connected here, the
    // second click of a double click is an ordinary click.
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool inDoubleClick_ = false;
    bool button_ = false;
    std::optional<std::pair<double, double>> valueRange_;
    QColor frameColour_;
};

// The pointer shown over every clickable surface: a small pointing hand drawn in code.
const QCursor& ProjectCursor();

} // namespace corvane
