#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace corvane {

class Session;

// The five-minute warning; modeless, the countdown goes on behind it.
class Dialog4 : public QWidget {
    Q_OBJECT
    // A screen reader announces it (ui/common/accessibility.h).
    Q_CLASSINFO("AccessibleRole", "Alert")
public:
    explicit Dialog4(Session& session);

    void Command1_Click(); // "OK"

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    // Opens centred on the exam window.
    void showEvent(QShowEvent* event) override;

private:
    Session& session_;
};

} // namespace corvane
