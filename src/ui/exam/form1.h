#pragma once

#include <QWidget>

namespace corvane {

class Session;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(Session& session);

private:
    Session& session_;
};

} // namespace corvane
