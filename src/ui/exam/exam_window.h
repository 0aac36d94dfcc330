#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QComboBox;
class QKeyEvent;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace corvane {

class ClickableLabel;
class Session;
struct ExamTables;

// The exam window: one paper, from the flashing Start to Finish. The tables live in the
// session's ProgramState; the window paints them and turns clicks into calls on them.
class ExamWindow : public QWidget {
    Q_OBJECT
    // A window to a screen reader, not a pane (ui/common/accessibility.h).
    Q_CLASSINFO("AccessibleRole", "Window")
public:
    ExamWindow(Session& session, std::string testName);

    // The start-up. Throws PaperRefused when the paper cannot be sat; the window is then
    // discarded unshown.
    void Load();

    // Draws the question at CurrentQuestion.
    void ShowQuestion();
    // Fills the figure list with the figures of the question at CurrentQuestion.
    void FillFigureList();

    // "Get Result", and Finish once the time is over: the countdown stops and the paper goes
    // to marking.
    void StopCountdownAndMark();
    // "Cancel all Tags" of FinishWithTags.
    void CancelAllTags();

    // Answering (box 0 to 3: a to d) and navigation.
    void OnAnswerClicked(std::size_t box);
    void OnPreviousClicked();
    void OnNextClicked();
    void OnNumberBoxClicked(int index);

    // Start (either part), Finish (either part or the flag), Tag / Clear, the timers and
    // Cancel.
    void OnStartClicked();
    void OnFinishClicked();
    void OnTagClicked();
    void OnCountdownTick();
    void OnFlashTick();
    void OnCancelClicked();

    // Figures.
    void OnFigureChosen();

    // Keeps the figure window and FinishWithTimeLeft in front: every handler of the window
    // starts with it, and it is the whole of a click on the surfaces that do nothing of their
    // own (the window's background, kFrontOnlySurfaces of the layout) and of typing in the
    // figure list.
    void BringToFront();

    // Controls, by their roles (exam_window_layout.h gives each its designed name).
    ClickableLabel* topBar = nullptr;
    ClickableLabel* countdownRule = nullptr;  // the rule above the countdown
    ClickableLabel* testNameSquare = nullptr; // coloured squares of the layout
    ClickableLabel* questionSquare = nullptr;
    ClickableLabel* answersSquare = nullptr;
    ClickableLabel* navigationSquare = nullptr;
    ClickableLabel* cancelSquare = nullptr;
    ClickableLabel* answerTipBullet = nullptr; // small pictures of the layout
    ClickableLabel* moveTipBullet = nullptr;
    ClickableLabel* figureTipBullet = nullptr;
    ClickableLabel* tagTipBullet = nullptr;
    ClickableLabel* startTipBullet = nullptr;
    ClickableLabel* tutorialBullet = nullptr;
    ClickableLabel* figureListBullet = nullptr;
    ClickableLabel* startBullet = nullptr;
    ClickableLabel* testNameBox = nullptr;           // the test's name
    ClickableLabel* questionNumberHeading = nullptr; // "Question Number:"
    ClickableLabel* questionNumberLabel = nullptr;   // the question number
    ClickableLabel* pointsHeading = nullptr;         // "Points for this Question:"
    ClickableLabel* pointsLabel = nullptr;           // the points of the question on screen
    ClickableLabel* answersHeading = nullptr;        // "Select the correct answer from those below"
    ClickableLabel* tutorialHeading = nullptr;       // "Tutorial"
    ClickableLabel* answerTip = nullptr;             // tutorial texts
    ClickableLabel* moveTip = nullptr;
    ClickableLabel* figureTip = nullptr;
    ClickableLabel* tagTip = nullptr;
    ClickableLabel* startTip = nullptr;
    QPlainTextEdit* questionPane = nullptr;
    std::array<QPlainTextEdit*, 4> answerPanes{}; // a to d
    std::array<QPushButton*, 4> answerButtons{};  // "a)" to "d)"
    QComboBox* figureList = nullptr;              // "Graphic Figures"
    ClickableLabel* startButton = nullptr;        // " Start"
    ClickableLabel* startLowerPart = nullptr;
    ClickableLabel* finishButton = nullptr; // "Finish"
    ClickableLabel* finishLowerPart = nullptr;
    ClickableLabel* finishFlag = nullptr;     // the flag beside Finish
    ClickableLabel* previousButton = nullptr; // "<< Previous Question"
    ClickableLabel* nextButton = nullptr;     // "Next Question >>"
    ClickableLabel* tagButton = nullptr;      // "Tag / Clear"
    QProgressBar* countdownBar = nullptr;
    ClickableLabel* minutesLabel = nullptr;        // the remaining minutes
    ClickableLabel* minutesLegend = nullptr;       // "Minutes Remaining"
    QPushButton* cancelButton = nullptr;           // "Cancel"
    std::array<ClickableLabel*, 96> numberBoxes{}; // the question-number list
    QTimer* countdownTimer = nullptr;
    QTimer* flashTimer = nullptr; // the flashing Start

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The title bar's close button is Cancel: a hidden exam window would leave the program
    // running behind the backdrop with no way back.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ConnectClicks(
        std::initializer_list<std::pair<ClickableLabel*, void (ExamWindow::*)()>> handlers);
    void ConnectFrontOnlySurfaces();
    void BuildDecorations();
    void BuildNumberList();
    // The common start of the handlers that need a running countdown; shows the refusal.
    bool Running();
    void MoveSteps();
    void ApplyAnswerLayout(bool fourAnswers);
    void PaintNumberBox(std::size_t position, uint32_t colour);
    void PaintLeftBox(std::size_t position);
    void PaintTag(std::size_t position, bool tagged);
    void TimeOverState();
    // The keys of the window (exam_window_keys.h): each presses the control a click would.
    bool KeyPressed(const QKeyEvent& event);
    bool GoToTypedNumber();
    // Tooltips that name the keys, and what a screen reader is told of each control.
    void DescribeControls();
    // The state the colours show, in words, for a screen reader ("Question 12, answered,
    // tagged"); called by every handler that changes it.
    void DescribeState();
    void DescribeNumberBoxes();
    // Enabled at start-up, disabled when the time is over.
    std::array<QWidget*, 5> StartMoveAndTagControls() const;
    ExamTables& exam();

    Session& session_;
    std::string testName_;
    bool timeOverMessageOpen_ = false;

    // Digits typed so far to go to a question.
    QString typedNumber_;
    // What a number box says of its question.
    struct BoxState {
        bool question = false;
        bool current = false;
        bool answered = false;
        bool tagged = false;
        bool operator==(const BoxState&) const = default;
    };
    std::array<std::optional<BoxState>, 96> describedBoxes_{};
    QString describedMinutes_;
};

} // namespace corvane
