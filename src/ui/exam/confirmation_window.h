#pragma once

#include <QWidget>
#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvane {

class Session;

// The layout Dialog1 and Dialog2 share: "Are you sure?", a message and two buttons. Shown
// modeless, so the countdown goes on while it is open.
class ConfirmationWindow : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        int width, height;   // client area, twips
        int left;            // of the heading and the message
        int cancelWidth;     // "Revert to test"
        int okLeft, okWidth; // the other button
        const char* okCaption;
    };

    ConfirmationWindow(Session& session, const Layout& layout);

    // Puts the message (bank text) into Text1 and shows the window in front.
    void ShowMessage(std::string_view message);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    Session& session_;
};

} // namespace corvane
