#pragma once

#include <QWidget>

namespace corvane {

class Session;
struct WindowRow;

// A small window of the exam window (the Finish confirmations, the five-minute warning): a
// modeless dialog of its designed size, so that the countdown goes on while it is open, which
// opens centred on the exam window.
class SmallWindow : public QWidget {
    Q_OBJECT
public:
    SmallWindow(Session& session, const WindowRow& window);

protected:
    void showEvent(QShowEvent* event) override;

    Session& session_;
};

} // namespace corvane
