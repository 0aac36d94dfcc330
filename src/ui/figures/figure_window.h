#pragma once

#include <QWidget>

class QImage;
class QLabel;

namespace corvane {

class Session;

// The figure window: one picture at its natural size in the top left corner.
class FigureWindow : public QWidget {
    Q_OBJECT
public:
    explicit FigureWindow(Session& session);

    // Puts the image into the picture label and shows the window with an outer size (frame
    // included) of the image + 20 twips wide and + 500 twips high.
    void ShowPicture(const QImage& image);

    // The window's size with its frame, as far as the platform reports the frame.
    QSize OuterSize() const;

    QLabel* picture = nullptr;

private:
    void SetOuterSize(QSize outer);

    Session& session_;
};

} // namespace corvane
