#pragma once

#include <QWidget>

namespace corvane {

class Session;

class Dialog : public QWidget {
    Q_OBJECT
public:
    explicit Dialog(Session& session);

private:
    Session& session_;
};

} // namespace corvane
