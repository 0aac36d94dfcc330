#pragma once

#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvane {

class Backdrop;
class Session;

// "Test Selection", the program's first window: the subject areas in the area list, the tests
// of the chosen area in the test list, OK to compose the chosen test and End to leave.
class TestSelection : public QWidget {
    Q_OBJECT
public:
    explicit TestSelection(Session& session);

    void Load();
    void OnAreaChosen();
    void OnOkClicked();
    void OnTestDoubleClicked();
    void OnEndClicked();

    QLabel* banner = nullptr;
    QLineEdit* titleBox = nullptr; // "Corvane"
    QComboBox* areaList = nullptr;
    QListWidget* testList = nullptr;
    QPushButton* endButton = nullptr;
    QPushButton* okButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the window by its title bar is "End": otherwise only the backdrop would remain.
    void closeEvent(QCloseEvent* event) override;

private:
    Backdrop& PlaceBackdrop();
    void ShowBackdrop(Backdrop& backdrop);
    void ConfirmTest();
    // The text of the test list: the selected test, or nothing.
    std::string SelectedTest() const;

    Session& session_;
};

} // namespace corvane
