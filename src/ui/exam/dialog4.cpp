#include "dialog4.h"

#include "ui/common/geometry.h"
#include "ui/session.h"

#include <QLabel>
#include <QPushButton>

namespace corvane {

Dialog4::Dialog4(Session& session) : QWidget(nullptr, Qt::Dialog), session_(session) {
    setWindowTitle(QStringLiteral("Dialog Caption"));
    setFixedSize(Twips(3405), Twips(1590));

    Label1 = new QLabel(QStringLiteral("You have 5 minutes of your allotted time left!"), this);
    Label1->setGeometry(TwipsRect(240, 240, 2895, 615));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(ArialFont(9.75, true));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(TwipsRect(1080, 960, 1215, 375));
    Command1->setFont(ArialFont(9, true));
    connect(Command1, &QPushButton::clicked, this, &Dialog4::Command1_Click);
}

void Dialog4::Command1_Click() {
    hide();
}

} // namespace corvane
