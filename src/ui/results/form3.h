#pragma once

#include <QWidget>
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
class Form3 : public QWidget {
    Q_OBJECT
    // A window to a screen reader, not a pane (ui/common/accessibility.h).
    Q_CLASSINFO("AccessibleRole", "Window")
public:
    // `reviewedBankNo` is the "Ques Bank No." cell of the reviewed row, which names the folder
    // of the figure index files.
    Form3(Session& session, std::string reviewedBankNo);

    void Form_Load();

    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();

    QLabel* Label1 = nullptr; // "References"
    QLabel* Label2 = nullptr; // "Background information "
    QLabel* Label3 = nullptr; // "Question"
    QLabel* Label5 = nullptr; // "a)" to "d)"
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPlainTextEdit* RichTextBox2 = nullptr; // the background information
    QPlainTextEdit* RichTextBox3 = nullptr; // the question
    QPlainTextEdit* RichTextBox4 = nullptr; // the answers in boxes a) to d)
    QPlainTextEdit* RichTextBox5 = nullptr;
    QPlainTextEdit* RichTextBox6 = nullptr;
    QPlainTextEdit* RichTextBox7 = nullptr;
    QLineEdit* Text1 = nullptr;      // the candidate's answer
    QLineEdit* Text2 = nullptr;      // the correct answer
    QComboBox* Combo1 = nullptr;     // "Question Graphics"
    QComboBox* Combo2 = nullptr;     // "Answer Graphics"
    QPushButton* Command1 = nullptr; // "Close"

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
