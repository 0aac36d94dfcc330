#pragma once

#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvane {

class Form5;
class Session;

// "Test Selection", the program's first window: the subject areas in Combo1, the tests of the
// chosen area in List1, OK to compose the chosen test and End to leave.
class Dialog : public QWidget {
    Q_OBJECT
public:
    explicit Dialog(Session& session);

    void Form_Load();
    void Combo1_Click();
    void OKButton_Click();
    void List1_DblClick();
    void CancelButton_Click();

    QLabel* Image1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the window by its title bar is "End": otherwise only the backdrop would remain.
    void closeEvent(QCloseEvent* event) override;

private:
    Form5& PlaceBackdrop();
    void ShowBackdrop(Form5& backdrop);
    void ConfirmTest();
    // The text of List1: the selected test, or nothing.
    std::string SelectedTest() const;

    Session& session_;
};

} // namespace corvane
