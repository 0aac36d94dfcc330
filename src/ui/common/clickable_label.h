#pragma once

#include <QLabel>

namespace corvane {

// A label that acts as a button, with the program's own pointer.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);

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

private:
    bool inDoubleClick_ = false;
    QColor frameColour_;
};

// The pointer shown over every clickable surface: a small pointing hand drawn in code.
const QCursor& ProjectCursor();

} // namespace corvane
