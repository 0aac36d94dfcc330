#pragma once

#include "core/results/result_pages.h"

#include <QWidget>
#include <array>
#include <string>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace corvane {

class ClickableLabel;
class Session;

// The result window: the marked paper in pages of 27 rows, the score line, the review of a
// row's question, the printed report, and End, which starts the next examination.
class Form2 : public QWidget {
    Q_OBJECT
    // A window to a screen reader, not a pane (ui/common/accessibility.h).
    Q_CLASSINFO("AccessibleRole", "Window")
public:
    explicit Form2(Session& session);

    void Form_Load();

    // Marks the paper and shows page 1 with the score. Throws PaperRefused, writing nothing,
    // when the paper cannot be marked.
    void MarkPaper();

    void Command1_Click(); // "Print "
    void Command2_Click(); // "End"
    void Command3_Click(); // "Next Page"
    void Command4_Click(); // "First Page"
    void Text1_Click(int index);
    void Text1_DblClick(int index);

    QLabel* Label1 = nullptr; // "Candidate  -" and the candidate's name
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr; // "Unique Test No." and "10000"
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr; // the headings of the grid
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;                             // the invitation to review
    QLabel* Label9 = nullptr;                              // marks obtained
    QLabel* Label10 = nullptr;                             // "Marks out of a posible"
    QLabel* Label11 = nullptr;                             // marks possible
    QLabel* Label12 = nullptr;                             // percentage
    QLabel* Label13 = nullptr;                             // "Passed" or "Failed"
    QLabel* Label14 = nullptr;                             // "%"
    std::array<ClickableLabel*, kRowsPerPage> Text1{};     // area of knowledge
    std::array<ClickableLabel*, kRowsPerPage> Text2{};     // row number
    std::array<ClickableLabel*, 3 * kRowsPerPage> Text3{}; // topic, result, bank number
    QPushButton* Command1 = nullptr;                       // "Print "
    QPushButton* Command2 = nullptr;                       // "End"
    QPushButton* Command3 = nullptr;                       // "Next Page"
    QPushButton* Command4 = nullptr;                       // "First Page"

protected:
    // The title bar's close button ends the examination like End, once the candidate says so:
    // a result window closed any other way would leave the exam window and the tables of a
    // finished paper behind.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowRows(const ResultRows& rows, bool firstPage);
    void ShowAreas(const AreaColumn& areas);
    void ShowPaging(PagingButton paging);
    std::string Cell(const ClickableLabel* cell) const;
    void Review(int row);
    // The keys of the window: Up and Down move between the rows, Enter reviews the row and
    // brings the references window to the front (what a double click does), N or Page Down and
    // Home or Page Up press Next Page and First Page. Print and End take Alt+P and Alt+E, the
    // mnemonics of their captions.
    bool KeyPressed(const QKeyEvent& event);
    int FocusedRow() const;
    // Each row's area cell tells a screen reader the whole row ("Question 3, Wrong, area ...").
    void DescribeRows();

    Session& session_;
    // Row numbers keep their designed four leading blanks until the pages are first turned.
    bool bareNumbers_ = false;
};

} // namespace corvane
