#include "confirmation_window.h"

#include "ui/common/bank_text.h"
#include "ui/common/geometry.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvane {

namespace {

constexpr uint32_t kDarkRed = 0x0000C0;
constexpr uint32_t kBrown = 0x004080;

} // namespace

ConfirmationWindow::ConfirmationWindow(Session& session, const Layout& layout)
    : QWidget(nullptr, Qt::Dialog), session_(session) {
    setWindowTitle(QStringLiteral("Dialog Caption"));
    setFixedSize(Twips(layout.width), Twips(layout.height));

    Label1 = new QLabel(QStringLiteral("Are you sure?"), this);
    Label1->setGeometry(TwipsRect(layout.left, 120, 3375, 495));
    Label1->setFont(ArialFont(14, true));
    SetForeColor(Label1, kDarkRed);

    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(TwipsRect(layout.left, 840, 3375, 975));
    Text1->setReadOnly(true);
    Text1->setFont(ArialFont(8));
    SetForeColor(Text1, kBrown);

    const QFont buttons = ArialFont(9, true);
    CancelButton = new QPushButton(QStringLiteral("Revert to test"), this);
    CancelButton->setGeometry(TwipsRect(layout.left, 2040, layout.cancelWidth, 375));
    CancelButton->setFont(buttons);
    OKButton = new QPushButton(QString::fromLatin1(layout.okCaption), this);
    OKButton->setGeometry(TwipsRect(layout.okLeft, 2040, layout.okWidth, 375));
    OKButton->setFont(buttons);
}

void ConfirmationWindow::ShowMessage(std::string_view message) {
    Text1->setPlainText(FromBankText(message));
    show();
    raise();
    activateWindow();
}

} // namespace corvane
