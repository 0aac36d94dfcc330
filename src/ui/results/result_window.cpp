/*
 * Shows a marked paper as a fixed grid of cells, one page at a time, with the score line, paging
 * buttons, printing and a per-row review in the references window. MarkPaper marks the paper
 * through the core functions, then fills the rows, the area column, the score labels and the
 * paging buttons from the shared ProgramState results. Next Page and First Page refill the same
 * cells, so every refill must be followed by DescribeRows, which rebuilds each row's accessible
 * name from the cells' current text. Review and printing also read back what the cells and labels
 * show, so they depend on the current page having been drawn.
 */
#include "result_window.h"

#include "core/bank/bank_error.h"
#include "core/exam/paper_refused.h"
#include "core/exam/record_work_area.h"
#include "core/platform/platform.h"
#include "core/program_state.h"
#include "core/results/mark_paper.h"
#include "core/results/print_result_report.h"
#include "core/results/review_question.h"
#include "references_window.h"
#include "result_window_layout.h"
#include "ui/common/accessibility.h"
#include "ui/common/bank_text.h"
#include "ui/common/clickable_label.h"
#include "ui/common/focus_frame.h"
#include "ui/common/layout_builders.h"
#include "ui/common/window_keys.h"
#include "ui/exam/exam_window.h"
#include "ui/session.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace corvane {

using namespace result_window_layout;

namespace {

// Shown when starting or printing the report throws PrinterError.
constexpr std::string_view kPrinterSetUp = "Please check your printer set-up. A default printer "
                                           "must be installed before the print button can be used.";

// Every area cell gets this tooltip; Enter is handled in KeyPressed.
constexpr auto kRowHint = "Review this question (Enter)";

// Asked when the title-bar close button is used; a No keeps the window open.
constexpr std::string_view kEndQuestion = "End this examination? Its result will be gone.";

} // namespace

ResultWindow::ResultWindow(Session& session) : session_(session) {
    NameWindow(this, kWindow);
    candidateHeading = MakeLabel(this, Row("candidateHeading"));
    candidateLabel = MakeLabel(this, Row("candidateLabel"));
    testNoHeading = MakeLabel(this, Row("testNoHeading"));
    testNoLabel = MakeLabel(this, Row("testNoLabel"));
    reviewHint = MakeLabel(this, Row("reviewHint"));
    numberHeading = MakeLabel(this, Row("numberHeading"));
    areaHeading = MakeLabel(this, Row("areaHeading"));
    topicHeading = MakeLabel(this, Row("topicHeading"));
    resultHeading = MakeLabel(this, Row("resultHeading"));
    bankNoHeading = MakeLabel(this, Row("bankNoHeading"));

    // Rows overlap by their frame line; made from the bottom up, each row stands in front of
    // the next, so that the next one's frame does not cut its text off. Within a row the
    // number comes first, the bank number last.
    for (std::size_t r = kRows; r-- > 0;) {
        // The condition r-- > 0 tests before it decrements, so r runs from kRows - 1 down to 0 and
        // the unsigned index never wraps.
        numberCells[r] = MakeTextBox(this, kNumberCells, r);
        // Until the paper is marked, each row shows the prefix and its 1-based number, e.g. row 0
        // shows the prefix then "1".
        numberCells[r]->setText(FromBankText(kFirstShownNumberPrefix) + QString::number(r + 1));
        areaCells[r] = MakeTextBox(this, kAreaCells, r);
        // Each lambda captures its own row by value, so a click on any cell reports that cell's
        // row.
        const int row = static_cast<int>(r);
        connect(areaCells[r], &ClickableLabel::clicked, this, [this, row] { OnAreaClicked(row); });
        connect(areaCells[r], &ClickableLabel::doubleClicked, this,
                [this, row] { OnAreaDoubleClicked(row); });
        topicCells[r] = MakeTextBox(this, kTopicCells, r);
        resultCells[r] = MakeTextBox(this, kResultCells, r);
        bankNoCells[r] = MakeTextBox(this, kBankNoCells, r);
    }

    printButton = MakeButton(this, Row("printButton"));
    nextPageButton = MakeButton(this, Row("nextPageButton"));
    firstPageButton = MakeButton(this, Row("firstPageButton"));
    endButton = MakeButton(this, Row("endButton"));
    connect(printButton, &QPushButton::clicked, this, &ResultWindow::OnPrintClicked);
    connect(endButton, &QPushButton::clicked, this, &ResultWindow::OnEndClicked);
    connect(nextPageButton, &QPushButton::clicked, this, &ResultWindow::OnNextPageClicked);
    connect(firstPageButton, &QPushButton::clicked, this, &ResultWindow::OnFirstPageClicked);

    marksLabel = MakeLabel(this, Row("marksLabel"));
    marksOutOfHeading = MakeLabel(this, Row("marksOutOfHeading"));
    possibleMarksLabel = MakeLabel(this, Row("possibleMarksLabel"));
    percentageLabel = MakeLabel(this, Row("percentageLabel"));
    percentSign = MakeLabel(this, Row("percentSign"));
    verdictLabel = MakeLabel(this, Row("verdictLabel"));

    // Tab goes down the rows (made from the bottom up) and then along the buttons.
    std::vector<QWidget*> tabOrder(areaCells.begin(), areaCells.end());
    // The Tab chain is the area cells in index order followed by the four buttons; only these are
    // given Tab focus by the layout.
    tabOrder.insert(tabOrder.end(), {printButton, nextPageButton, firstPageButton, endButton});
    // Linking each widget to the next makes one chain from the first area cell to End.
    for (std::size_t k = 1; k < tabOrder.size(); ++k) {
        setTabOrder(tabOrder[k - 1], tabOrder[k]);
    }
    // A reader meets the rows from row 1 down, as Tab does, each from its number to its bank
    // number.
    QList<QWidget*> readingOrder;
    // All five cells of a row are listed, not only the focusable area cell, so each column is read
    // in turn.
    for (std::size_t r = 0; r < kRows; ++r) {
        readingOrder << numberCells[r] << areaCells[r] << topicCells[r] << resultCells[r]
                     << bankNoCells[r];
    }
    SetReadingOrder(this, readingOrder);
    for (ClickableLabel* cell : areaCells) {
        cell->setToolTip(QString::fromLatin1(kRowHint));
    }
    printButton->setToolTip(QStringLiteral("Print (Alt+P)"));
    nextPageButton->setToolTip(QStringLiteral("Next Page (N, Page Down)"));
    firstPageButton->setToolTip(QStringLiteral("First Page (Home, Page Up)"));
    endButton->setToolTip(QStringLiteral("End (Alt+E)"));
    // KeyPressed returns true only for keys it has used.
    InstallWindowKeys(this, [this](const QKeyEvent& event) { return KeyPressed(event); });
    ShowFocusFrame(this);
    setFocus();
}

// The window is maximised only when RecordWorkAreaWidth, given the exam and the platform's
// work-area width in twips, answers ExamWindowSize::Maximised.
void ResultWindow::Load() {
    SizeWindow(
        this, kWindow,
        RecordWorkAreaWidth(session_.state().exam, session_.platform().WorkAreaWidthTwips()) ==
            ExamWindowSize::Maximised);
}

// The order matters: marking comes first and may throw PaperRefused before any cell changes, and
// DescribeRows runs only after the rows and areas have been written.
void ResultWindow::MarkPaper() {
    ProgramState& state = session_.state();
    // The corvane:: qualifier is needed: unqualified, the name would find this member function
    // instead of the core one.
    const ScoreLine score = corvane::MarkPaper(state.exam, state.test, state.results);
    // Base 0 selects the first page; true allows the number prefix.
    ShowRows(PageRows(state.exam, state.results, 0), true);
    ShowAreas(LoadAreasFirstPage(state.exam, state.results, session_.root()));
    marksLabel->setText(FromBankText(score.marksObtained));
    percentageLabel->setText(FromBankText(score.percentage));
    possibleMarksLabel->setText(FromBankText(score.marksPossible));
    verdictLabel->setText(FromBankText(score.verdict));
    ShowPaging(FirstPagePaging(state.results));
    DescribeRows();
    show();
    raise();
    activateWindow();
}

// Writes only the first rows.size() rows, starting at cell 0, so rows must not hold more than
// kRowsPerPage entries; later cells keep their text.
void ResultWindow::ShowRows(const ResultRows& rows, bool firstPage) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ResultRow& row = rows[r];
        QString number = FromBankText(row.number);
        // The prefix is added only on the first page, only to marked rows, and only before any
        // page turn; for example "3" is shown as "    3".
        if (firstPage && row.marked && !bareNumbers_) {
            number.prepend(FromBankText(kFirstShownNumberPrefix));
        }
        numberCells[r]->setText(number);
        topicCells[r]->setText(FromBankText(row.topic));
        resultCells[r]->setText(FromBankText(row.result));
        bankNoCells[r]->setText(FromBankText(row.bankNo));
    }
}

// Like ShowRows, writes cells 0 to areas.size() - 1 and needs areas to fit the grid.
void ResultWindow::ShowAreas(const AreaColumn& areas) {
    for (std::size_t r = 0; r < areas.size(); ++r) {
        areaCells[r]->setText(FromBankText(areas[r]));
    }
}

// Next Page and First Page share one place in the layout, so at most one is shown; any other
// paging value hides both.
void ResultWindow::ShowPaging(PagingButton paging) {
    endButton->setVisible(true);
    printButton->setVisible(true);
    nextPageButton->setVisible(paging == PagingButton::NextPage);
    firstPageButton->setVisible(paging == PagingButton::FirstPage);
}

// NextResultPage moves the results to the next page and gives its base row and which paging button
// to show.
void ResultWindow::OnNextPageClicked() {
    ProgramState& state = session_.state();
    const ShownPage page = NextResultPage(state.results);
    // Set before ShowRows and never cleared, so later pages, and page 1 again, show bare numbers.
    bareNumbers_ = true;
    ShowRows(PageRows(state.exam, state.results, page.base), false);
    ShowAreas(LoadAreasNextPage(state.exam, state.results, session_.root(), page));
    ShowPaging(page.paging);
    DescribeRows();
}

// For example number "    3", result "Wrong", area "Navigation", an empty topic and bank number
// "12" give "Question 3, Wrong, area Navigation, bank number 12"; empty parts are skipped, and a
// blank number gives "Empty row".
void ResultWindow::DescribeRows() {
    for (std::size_t r = 0; r < areaCells.size(); ++r) {
        // Trimming keeps the prefix blanks out of the name and makes an all-blank number count as
        // empty.
        const QString number = numberCells[r]->text().trimmed();
        QString name = QStringLiteral("Empty row");
        if (!number.isEmpty()) {
            name = QStringLiteral("Question ") + number;
            const std::array<std::pair<QString, QString>, 4> parts = {
                {{QString(), resultCells[r]->text()},
                 {QStringLiteral("area "), areaCells[r]->text()},
                 {QStringLiteral("topic "), topicCells[r]->text()},
                 {QStringLiteral("bank number "), bankNoCells[r]->text()}}};
            for (const auto& [heading, text] : parts) {
                if (!text.isEmpty()) {
                    name += QStringLiteral(", ") + heading + text;
                }
            }
        }
        // The name is only set when it differs from the current one.
        if (areaCells[r]->accessibleName() != name) {
            areaCells[r]->setAccessibleName(name);
        }
    }
}

// Returns the index of the area cell that has focus, or -1 when a button or nothing has it.
int ResultWindow::FocusedRow() const {
    for (std::size_t r = 0; r < areaCells.size(); ++r) {
        if (areaCells[r] == focusWidget()) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

// Keys rejected by IsPlainKey, and any key used by none of the cases, return false and are left
// unhandled.
bool ResultWindow::KeyPressed(const QKeyEvent& event) {
    if (!IsPlainKey(event)) {
        return false;
    }
    const int row = FocusedRow();
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = event.key() == Qt::Key_Up ? -1 : 1;
        // With no row focused, both Up and Down go to row 0; otherwise the clamp keeps the row on
        // the page, so Up on row 0 stays on row 0 and Down on the last row stays there.
        const int next = row < 0 ? 0 : std::clamp(row + step, 0, kRowsPerPage - 1);
        areaCells[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter or Space outside the grid is not used.
        if (row < 0) {
            return false;
        }
        // The order matters: the click shows the references window, and the double-click handler
        // then raises it, because it acts only on a visible window.
        OnAreaClicked(row);
        OnAreaDoubleClicked(row);
        return true;
    default:
        // Print and End, which cannot be undone, take Alt with their underlined letters.
        return PressControlOfKey(event.key(), {{Qt::Key_N, nextPageButton},
                                               {Qt::Key_PageDown, nextPageButton},
                                               {Qt::Key_Home, firstPageButton},
                                               {Qt::Key_PageUp, firstPageButton}});
    }
}

// ReturnToFirstPage resets the results' paging, then MarkPaper marks the whole paper again and
// redraws page 1. The refusal is reported in a message here instead of leaving the slot as an
// exception.
void ResultWindow::OnFirstPageClicked() {
    ReturnToFirstPage(session_.state().results);
    // Set before MarkPaper, so page 1 is shown this time without the number prefix.
    bareNumbers_ = true;
    try {
        MarkPaper();
    } catch (const PaperRefused& refusal) {
        session_.platform().Message(refusal.what());
    }
}

void ResultWindow::OnEndClicked() {
    session_.EndExamination();
}

// An accepted close is passed on to QWidget first, then ends the examination as End does.
void ResultWindow::closeEvent(QCloseEvent* event) {
    if (!session_.platform().Ask(std::string(kEndQuestion))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    OnEndClicked();
}

// The heading uses the exam window's test name when that window exists, or an empty name
// otherwise. Percentage and verdict are read back from the labels, so the report shows what
// MarkPaper last wrote.
void ResultWindow::OnPrintClicked() {
    endButton->setVisible(true);
    ProgramState& state = session_.state();
    const ExamWindow* exam = session_.Get<ExamWindow>();
    const ReportHeading heading{exam ? ToBankText(exam->testNameBox->text()) : std::string(),
                                ToBankText(percentageLabel->text()),
                                ToBankText(verdictLabel->text())};
    try {
        // A document left unfinished by a failure is abandoned when it goes out of scope.
        const std::unique_ptr<ReportPrinter> printer = session_.platform().StartReport();
        PrintResultReport(*printer, state.exam, state.results, heading);
    } catch (const PrinterError&) {
        session_.platform().Message(std::string(kPrinterSetUp));
    }
}

// Converts a cell's shown text back to bank text, including any leading blanks it shows.
std::string ResultWindow::Cell(const ClickableLabel* cell) const {
    return ToBankText(cell->text());
}

// The range check guards calls from the keyboard as well as from the cell signals. A BankError
// raised while reviewing becomes a message, and the references window keeps whatever it had
// already been given.
void ResultWindow::OnAreaClicked(int row) {
    if (row < 0 || row >= kRowsPerPage) {
        return;
    }
    try {
        Review(row);
    } catch (const BankError&) {
        session_.platform().Message(std::string(kNoReference));
    }
}

// Each loader fills a field of state.results that the next line shows, so the order is fixed:
// choose the question, load the references, open the window by bank number, then the question
// text, the answer boxes and the two answer lines.
void ResultWindow::Review(int row) {
    ProgramState& state = session_.state();
    const auto r = static_cast<std::size_t>(row);
    const std::string bankNo = Cell(bankNoCells[r]);
    // The row passed is the index on the current page, not a question number.
    ChooseReviewedQuestion(state.results, row);
    LoadReferenceComments(state.exam, state.results, session_.root(), bankNo);
    ReferencesWindow& references = session_.Load<ReferencesWindow>(bankNo);
    references.backgroundPane->setPlainText(FromBankText(state.results.ReferenceComments));
    LoadReviewTexts(state.results, session_.root(), Cell(topicCells[r]), bankNo);
    references.questionPane->setPlainText(FromBankText(state.results.ReviewQuestionText));
    const AnswerBoxes boxes = ReviewedAnswerBoxes(state.exam, state.results);
    // Indexes boxes for every pane, so ReviewedAnswerBoxes must return at least as many boxes as
    // there are panes.
    for (std::size_t box = 0; box < references.answerPanes.size(); ++box) {
        references.answerPanes[box]->setPlainText(FromBankText(boxes[box]));
    }
    // Takes the number cell's text as shown, which may carry the prefix on page 1.
    const AnswerLines lines = ReviewAnswerLines(state.results, Cell(numberCells[r]));
    references.yourAnswerBox->setText(FromBankText(lines.yours));
    references.correctAnswerBox->setText(FromBankText(lines.correct));
    references.show();
}

// The row is ignored. Nothing happens unless a references window exists and is visible.
void ResultWindow::OnAreaDoubleClicked(int /*row*/) {
    if (ReferencesWindow* references = session_.Get<ReferencesWindow>();
        references && references->isVisible()) {
        references->raise();
        references->activateWindow();
    }
}

} // namespace corvane
