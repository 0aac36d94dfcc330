#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The floor of the start-up benchmark: a bare Qt dialog with about the controls of the test
// selection (a picture, a line of text, a list to choose from, a list, two buttons), shown as
// soon as the application exists.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare Test Selection"));
    dialog.resize(374, 569);
    auto* picture = new QLabel(&dialog);
    picture->setGeometry(16, 8, 341, 265);
    picture->setText(QStringLiteral("Picture"));
    auto* name = new QLineEdit(QStringLiteral("Bare"), &dialog);
    name->setGeometry(16, 312, 341, 25);
    auto* areas = new QComboBox(&dialog);
    areas->setEditable(true);
    areas->addItems({QStringLiteral("First"), QStringLiteral("Second")});
    areas->setGeometry(56, 376, 265, 24);
    auto* tests = new QListWidget(&dialog);
    tests->setGeometry(56, 408, 265, 114);
    auto* end = new QPushButton(QStringLiteral("End"), &dialog);
    end->setGeometry(56, 528, 73, 25);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(200, 528, 121, 25);
    dialog.show();
    return QApplication::exec();
}
