#pragma once

#include <QWidget>

namespace corvane {

class Session;

class Dialog4 : public QWidget {
    Q_OBJECT
public:
    explicit Dialog4(Session& session);

private:
    Session& session_;
};

} // namespace corvane
