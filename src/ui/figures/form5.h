#pragma once

#include <QWidget>

namespace corvane {

class Session;

class Form5 : public QWidget {
    Q_OBJECT
public:
    explicit Form5(Session& session);

private:
    Session& session_;
};

} // namespace corvane
