#pragma once

#include <QWidget>

namespace corvane {

class Session;

class Dialog1 : public QWidget {
    Q_OBJECT
public:
    explicit Dialog1(Session& session);

private:
    Session& session_;
};

} // namespace corvane
