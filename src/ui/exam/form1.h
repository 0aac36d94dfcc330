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
class Form1 : public QWidget {
    Q_OBJECT
    // A window to a screen reader, not a pane (ui/common/accessibility.h).
    Q_CLASSINFO("AccessibleRole", "Window")
public:
    Form1(Session& session, std::string testName);

    // The start-up. Throws PaperRefused when the paper cannot be sat; the window is then
    // discarded unshown.
    void Form_Load();

    // Draws the question at CurrentQuestion.
    void ShowQuestion();
    // Fills Combo1 with the figures of the question at CurrentQuestion.
    void FillFigureList();

    // "Get Result", and Finish once the time is over: the countdown stops and the paper goes
    // to marking.
    void StopCountdownAndMark();
    // "Cancel all Tags" of Dialog2.
    void CancelAllTags();

    // Answering and navigation.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Label20_Click();
    void Label21_Click();
    void Text7_Click(int index);

    // Start, Finish, Tag / Clear, the timers and Cancel.
    void Label16_Click();
    void Label18_Click();
    void Label17_Click();
    void Label19_Click();
    void Picture9_Click();
    void Label22_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Command5_Click();

    // Figures.
    void Combo1_Click();

    // Keeps the figure window and Dialog1 in front: every handler of the window starts with
    // it, and it is the whole of a click on the surfaces that do nothing of their own (the
    // window's background, kFrontOnlySurfaces of the layout) and of typing in the figure list.
    void BringToFront();

    // Controls, by their designed names.
    ClickableLabel* Label1 = nullptr;  // "Tutorial"
    ClickableLabel* Label2 = nullptr;  // "Minutes Remaining"
    ClickableLabel* Label3 = nullptr;  // "Question Number:"
    ClickableLabel* Label4 = nullptr;  // the question number
    ClickableLabel* Label5 = nullptr;  // the remaining minutes
    ClickableLabel* Label6 = nullptr;  // the bar along the top
    ClickableLabel* Label7 = nullptr;  // "Points for this Question:"
    ClickableLabel* Label8 = nullptr;  // the points of the question on screen
    ClickableLabel* Label9 = nullptr;  // the rule above the countdown
    ClickableLabel* Label10 = nullptr; // "Select the correct answer from those below"
    ClickableLabel* Label11 = nullptr; // coloured squares of the layout
    ClickableLabel* Label12 = nullptr;
    ClickableLabel* Label13 = nullptr;
    ClickableLabel* Label14 = nullptr;
    ClickableLabel* Label15 = nullptr;
    ClickableLabel* Label16 = nullptr;  // " Start"
    ClickableLabel* Label17 = nullptr;  // "Finish"
    ClickableLabel* Label18 = nullptr;  // lower part of Start
    ClickableLabel* Label19 = nullptr;  // lower part of Finish
    ClickableLabel* Label20 = nullptr;  // "<< Previous Question"
    ClickableLabel* Label21 = nullptr;  // "Next Question >>"
    ClickableLabel* Label22 = nullptr;  // "Tag / Clear"
    ClickableLabel* Picture1 = nullptr; // small pictures of the layout
    ClickableLabel* Picture2 = nullptr;
    ClickableLabel* Picture3 = nullptr;
    ClickableLabel* Picture4 = nullptr;
    ClickableLabel* Picture5 = nullptr;
    ClickableLabel* Picture6 = nullptr;
    ClickableLabel* Picture7 = nullptr;
    ClickableLabel* Picture8 = nullptr;
    ClickableLabel* Picture9 = nullptr; // the flag beside Finish
    ClickableLabel* Text1 = nullptr;    // tutorial texts
    ClickableLabel* Text2 = nullptr;    // the test's name
    ClickableLabel* Text3 = nullptr;
    ClickableLabel* Text4 = nullptr;
    ClickableLabel* Text5 = nullptr;
    ClickableLabel* Text6 = nullptr;
    QPlainTextEdit* RichTextBox1 = nullptr; // the question
    QPlainTextEdit* RichTextBox2 = nullptr; // answer boxes a to d
    QPlainTextEdit* RichTextBox3 = nullptr;
    QPlainTextEdit* RichTextBox4 = nullptr;
    QPlainTextEdit* RichTextBox5 = nullptr;
    QPushButton* Command1 = nullptr; // "a)" to "d)"
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;         // "Cancel"
    std::array<ClickableLabel*, 96> Text7{}; // the question-number list
    QComboBox* Combo1 = nullptr;             // "Graphic Figures"
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr; // the countdown
    QTimer* Timer2 = nullptr; // the flashing Start

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The title bar's close button is Cancel: a hidden exam window would leave the program
    // running behind the backdrop with no way back.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void
    ConnectClicks(std::initializer_list<std::pair<ClickableLabel*, void (Form1::*)()>> handlers);
    void ConnectFrontOnlySurfaces();
    void BuildDecorations();
    void BuildNumberList();
    // The common start of the handlers that need a running countdown; shows the refusal.
    bool Running();
    void AnswerButton(std::string_view letter);
    void Start();
    void Finish();
    void MoveSteps();
    void ApplyAnswerLayout(bool fourAnswers);
    void PaintNumberBox(std::size_t position, uint32_t colour);
    void PaintLeftBox(std::size_t position);
    void PaintTag(std::size_t position, bool tagged);
    void TimeOverState();
    // The keys of the window (form1_keys.h): each presses the control a click would.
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
    std::array<QPlainTextEdit*, 4> answerBoxes_{};
    std::array<QPushButton*, 4> answerButtons_{};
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
