#pragma once

#include <QLabel>

namespace corvane {

// A label that acts as a button, with the program's own pointer.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The pointer shown over every clickable surface: a small pointing hand drawn in code.
const QCursor& ProjectCursor();

} // namespace corvane
