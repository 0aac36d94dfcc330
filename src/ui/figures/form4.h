#pragma once

#include <QWidget>

namespace corvane {

class Session;

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(Session& session);

private:
    Session& session_;
};

} // namespace corvane
