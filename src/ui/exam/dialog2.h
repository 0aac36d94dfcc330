#pragma once

#include <QWidget>

namespace corvane {

class Session;

class Dialog2 : public QWidget {
    Q_OBJECT
public:
    explicit Dialog2(Session& session);

private:
    Session& session_;
};

} // namespace corvane
