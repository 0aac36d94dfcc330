#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class QWindow;

namespace corvane {

class Session;

// The blue backdrop that covers the screen behind every other window of the program. The
// test selection places and shows it; a click on it sends it behind the others. On X11
// the X server fills it with its colour and the program paints nothing of it, so that a large
// screen costs no image of its size; elsewhere it paints itself.
//
// It asks the window manager to keep it below the other windows. Some window managers
// (openbox) still put a full-screen window over every other while it has the focus, and ignore
// a request to lower it then; so the backdrop never keeps the focus: activated (clicked, or
// reached by cycling the windows) it hands the focus back to the window in use, the one most
// recently active that is still shown, and lowers itself once it has lost the focus.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    explicit Backdrop(Session& session);

    // A click on it: it goes behind the other windows, and the window in use is active again.
    void OnClicked();

    // The shown window of the program that was active most recently; none when no other window
    // of the program is shown.
    QWindow* WindowInUse() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void NoteActiveWindow(QWindow* window);
    void HandBackFocus();
    void ActivateWindowInUse();

    Session& session_;
    std::vector<QPointer<QWindow>> recentlyActive_; // the most recent last
};

} // namespace corvane
