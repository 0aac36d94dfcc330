#pragma once

#include "small_window.h"

class QLabel;
class QPushButton;

namespace corvane {

// The five-minute warning.
class FiveMinuteWarning : public SmallWindow {
    Q_OBJECT
    // A screen reader announces it (ui/common/accessibility.h).
    Q_CLASSINFO("AccessibleRole", "Alert")
public:
    explicit FiveMinuteWarning(Session& session);

    void OnOkClicked();

    QLabel* warningLabel = nullptr;
    QPushButton* okButton = nullptr;
};

} // namespace corvane
