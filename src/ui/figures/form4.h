#pragma once

#include <QWidget>

class QImage;
class QLabel;

namespace corvane {

class Session;

// The figure window: one picture at its natural size in the top left corner.
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(Session& session);

    // Puts the picture into Image1 and shows the window with an outer size (frame included)
    // of the picture + 20 twips wide and + 500 twips high.
    void ShowPicture(const QImage& picture);

    // The window's size with its frame, as far as the platform reports the frame.
    QSize OuterSize() const;

    QLabel* Image1 = nullptr;

private:
    void SetOuterSize(QSize outer);

    Session& session_;
};

} // namespace corvane
