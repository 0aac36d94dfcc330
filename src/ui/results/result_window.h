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
class ResultWindow : public QWidget {
    Q_OBJECT
    // A window to a screen reader, not a pane (ui/common/accessibility.h).
    Q_CLASSINFO("AccessibleRole", "Window")
public:
    explicit ResultWindow(Session& session);

    void Load();

    // Marks the paper and shows page 1 with the score. Throws PaperRefused, writing nothing,
    // when the paper cannot be marked.
    void MarkPaper();

    void OnPrintClicked();
    void OnEndClicked();
    void OnNextPageClicked();
    void OnFirstPageClicked();
    // A click on the area cell of a row reviews its question; a double click brings the
    // references window to the front.
    void OnAreaClicked(int row);
    void OnAreaDoubleClicked(int row);

    QLabel* candidateHeading = nullptr; // "Candidate  -"
    QLabel* candidateLabel = nullptr;   // the candidate's name
    QLabel* testNoHeading = nullptr;    // "Unique Test No."
    QLabel* testNoLabel = nullptr;      // "10000"
    QLabel* reviewHint = nullptr;       // the invitation to review
    QLabel* numberHeading = nullptr;    // the headings of the grid
    QLabel* areaHeading = nullptr;
    QLabel* topicHeading = nullptr;
    QLabel* resultHeading = nullptr;
    QLabel* bankNoHeading = nullptr;
    QLabel* marksLabel = nullptr;         // marks obtained
    QLabel* marksOutOfHeading = nullptr;  // "Marks out of a posible"
    QLabel* possibleMarksLabel = nullptr; // marks possible
    QLabel* percentageLabel = nullptr;
    QLabel* percentSign = nullptr;  // "%"
    QLabel* verdictLabel = nullptr; // "Passed" or "Failed"
    // The grid's columns, row 0 first.
    std::array<ClickableLabel*, kRowsPerPage> numberCells{};
    std::array<ClickableLabel*, kRowsPerPage> areaCells{}; // area of knowledge
    std::array<ClickableLabel*, kRowsPerPage> topicCells{};
    std::array<ClickableLabel*, kRowsPerPage> resultCells{};
    std::array<ClickableLabel*, kRowsPerPage> bankNoCells{};
    QPushButton* printButton = nullptr;     // "Print "
    QPushButton* endButton = nullptr;       // "End"
    QPushButton* nextPageButton = nullptr;  // "Next Page"
    QPushButton* firstPageButton = nullptr; // "First Page"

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
