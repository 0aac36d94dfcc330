#pragma once

#include <QWidget>

namespace corvane {

class Session;

// The blue backdrop that covers the screen behind every other window of the program. The
// test-selection dialog places and shows it; a click on it sends it behind the others.
class Form5 : public QWidget {
    Q_OBJECT
public:
    explicit Form5(Session& session);

    void Form_Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Session& session_;
};

} // namespace corvane
