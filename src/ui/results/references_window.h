#pragma once

#include <QWidget>
#include <array>
#include <string>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvane {

class Session;

// The references window: one reviewed question of the marked paper, as the candidate saw it,
// with its background information and its two figure lists. The review fills its texts; its
// lists are filled once, when it is created.
class ReferencesWindow : public QWidget {
    Q_OBJECT
    // A window to a screen reader, not a pane (ui/common/accessibility.h).
    Q_CLASSINFO("AccessibleRole", "Window")
public:
    // `reviewedBankNo` is the "Ques Bank No." cell of the reviewed row, which names the folder
    // of the figure index files.
    ReferencesWindow(Session& session, std::string reviewedBankNo);

    void Load();

    void OnQuestionFigureChosen();
    void OnAnswerFigureChosen();
    void OnCloseClicked();

    QLabel* questionHeading = nullptr;            // "Question"
    QPlainTextEdit* questionPane = nullptr;       // the question
    QComboBox* questionFigureList = nullptr;      // "Question Graphics"
    std::array<QLabel*, 4> answerLetters{};       // "a)" to "d)"
    std::array<QPlainTextEdit*, 4> answerPanes{}; // the answers in boxes a) to d)
    QLabel* backgroundHeading = nullptr;          // "Background information "
    QPlainTextEdit* backgroundPane = nullptr;     // the background information
    QLabel* referencesHeading = nullptr;          // "References"
    QLineEdit* yourAnswerBox = nullptr;           // the candidate's answer
    QLineEdit* correctAnswerBox = nullptr;        // the correct answer
    QPushButton* closeButton = nullptr;           // "Close"
    QComboBox* answerFigureList = nullptr;        // "Answer Graphics"

protected:
    // The title bar's close button is Close.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowChosenFigure(const QComboBox& list, int16_t kind);
    // The keys of the window: Escape or C closes it, Q and A open the question's and the
    // answers' figure lists.
    bool KeyPressed(const QKeyEvent& event);

    Session& session_;
    std::string reviewedBankNo_;
};

} // namespace corvane
