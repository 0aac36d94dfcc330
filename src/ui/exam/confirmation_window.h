#pragma once

#include "ui/common/layout_table.h"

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
    // The window's rows, from Dialog1's or Dialog2's layout table.
    struct Layout {
        const WindowRow& window;
        const ControlRow& Label1;
        const ControlRow& Text1;
        const ControlRow& CancelButton;
        const ControlRow& OKButton;
    };

    ConfirmationWindow(Session& session, const Layout& layout);

    // Puts the message (bank text) into Text1 and shows the window in front.
    void ShowMessage(std::string_view message);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    // Opens centred on the exam window.
    void showEvent(QShowEvent* event) override;

    Session& session_;
};

} // namespace corvane
