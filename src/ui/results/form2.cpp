/*
 * Runs the results window: MarkPaper marks the paper through the core functions, fills a page of
 * rows (a number cell in Text2, an area cell in Text1, and topic, result and bank-number cells in
 * Text3), then shows and activates the window. Next Page and First Page redraw the rows from the
 * results state's paging, Print sends a report to the platform's printer, and End or the title
 * bar's close ends the examination. A click on an area cell loads that question's review into
 * Form3, and a double click raises Form3; KeyPressed maps keys onto the same handlers.
 */
#include "form2.h"

#include "core/bank/bank_error.h"
#include "core/exam/paper_refused.h"
#include "core/exam/record_work_area.h"
#include "core/platform/platform.h"
#include "core/program_state.h"
#include "core/results/mark_paper.h"
#include "core/results/print_result_report.h"
#include "core/results/review_question.h"
#include "form2_layout.h"
#include "form3.h"
#include "ui/common/accessibility.h"
#include "ui/common/bank_text.h"
#include "ui/common/clickable_label.h"
#include "ui/common/focus_frame.h"
#include "ui/common/layout_builders.h"
#include "ui/common/window_keys.h"
#include "ui/exam/form1.h"
#include "ui/session.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace corvane {

using namespace form2_layout;

namespace {

// Shown for any PrinterError raised while the report is started or printed.
constexpr std::string_view kPrinterSetUp = "Please check your printer set-up. A default printer "
                                           "must be installed before the print button can be used.";

// Text3 holds its columns one after another: topic cells from 0, result cells from this offset,
// bank-number cells from the next.
constexpr std::size_t kResultColumn = kRowsPerPage;
constexpr std::size_t kBankNoColumn = 2 * kRowsPerPage;

// Enter or Space on a focused row does what a click and then a double click do.
constexpr auto kRowHint = "Review this question (Enter)";

// Asked when the title bar closes the window; only a yes ends the examination.
constexpr std::string_view kEndQuestion = "End this examination? Its result will be gone.";

} // namespace

Form2::Form2(Session& session) : session_(session) {
    NameWindow(this, kWindow);
    Label1 = MakeLabel(this, Row("Label1"));
    Label2 = MakeLabel(this, Row("Label2"));
    Label3 = MakeLabel(this, Row("Label3"));
    Label4 = MakeLabel(this, Row("Label4"));
    Label16 = MakeLabel(this, Row("Label16"));
    Label5 = MakeLabel(this, Row("Label5"));
    Label6 = MakeLabel(this, Row("Label6"));
    Label7 = MakeLabel(this, Row("Label7"));
    Label8 = MakeLabel(this, Row("Label8"));
    Label15 = MakeLabel(this, Row("Label15"));

    // Rows overlap by their frame line; made from the bottom up, each row stands in front of
    // the next, so that the next one's frame does not cut its text off.
    for (std::size_t r = kRows; r-- > 0;) {
        // A number cell first reads the first-page prefix and its row number (index 0 shows the
        // prefix and 1) until ShowRows writes the marked rows.
        Text2[r] = MakeTextBox(this, kNumberCells, r);
        Text2[r]->setText(FromBankText(kFirstShownNumberPrefix) + QString::number(r + 1));
        Text1[r] = MakeTextBox(this, kAreaCells, r);
        const int index = static_cast<int>(r);
        connect(Text1[r], &ClickableLabel::clicked, this, [this, index] { Text1_Click(index); });
        connect(Text1[r], &ClickableLabel::doubleClicked, this,
                [this, index] { Text1_DblClick(index); });
        for (std::size_t c = 0; c < kText3Columns.size(); ++c) {
            Text3[c * kRows + r] = MakeTextBox(this, kText3Columns[c], r);
        }
    }

    Command1 = MakeButton(this, Row("Command1"));
    Command3 = MakeButton(this, Row("Command3"));
    Command4 = MakeButton(this, Row("Command4"));
    Command2 = MakeButton(this, Row("Command2"));
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);

    Label9 = MakeLabel(this, Row("Label9"));
    Label10 = MakeLabel(this, Row("Label10"));
    Label11 = MakeLabel(this, Row("Label11"));
    Label12 = MakeLabel(this, Row("Label12"));
    Label14 = MakeLabel(this, Row("Label14"));
    Label13 = MakeLabel(this, Row("Label13"));

    // Tab goes down the rows (made from the bottom up) and then along the buttons.
    std::vector<QWidget*> tabOrder(Text1.begin(), Text1.end());
    tabOrder.insert(tabOrder.end(), {Command1, Command3, Command4, Command2});
    // Linking each widget to the one before it sets the whole chain in one pass, rows first and
    // buttons last.
    for (std::size_t k = 1; k < tabOrder.size(); ++k) {
        setTabOrder(tabOrder[k - 1], tabOrder[k]);
    }
    // A reader meets the rows from row 1 down, as Tab does, each from its number to its bank
    // number.
    QList<QWidget*> readingOrder;
    for (std::size_t r = 0; r < kRows; ++r) {
        readingOrder << Text2[r] << Text1[r];
        for (std::size_t c = 0; c < kText3Columns.size(); ++c) {
            readingOrder << Text3[c * kRows + r];
        }
    }
    SetReadingOrder(this, readingOrder);
    for (ClickableLabel* cell : Text1) {
        cell->setToolTip(QString::fromLatin1(kRowHint));
    }
    Command1->setToolTip(QStringLiteral("Print (Alt+P)"));
    Command3->setToolTip(QStringLiteral("Next Page (N, Page Down)"));
    Command4->setToolTip(QStringLiteral("First Page (Home, Page Up)"));
    Command2->setToolTip(QStringLiteral("End (Alt+E)"));
    InstallWindowKeys(this, [this](const QKeyEvent& event) { return KeyPressed(event); });
    ShowFocusFrame(this);
    // The window itself takes the focus, so FocusedRow is -1 at first and the first Up or Down
    // goes to row 0.
    setFocus();
}

// Maximised when RecordWorkAreaWidth, given the exam state and the platform's work-area width in
// twips, answers ExamWindowSize::Maximised.
void Form2::Form_Load() {
    SizeWindow(
        this, kWindow,
        RecordWorkAreaWidth(session_.state().exam, session_.platform().WorkAreaWidthTwips()) ==
            ExamWindowSize::Maximised);
}

void Form2::MarkPaper() {
    ProgramState& state = session_.state();
    // Qualified, because inside the class the bare name would call this member instead of the core
    // marker.
    const ScoreLine score = corvane::MarkPaper(state.exam, state.test, state.results);
    // Base 0 with firstPage true, so marked numbers get the prefix unless a paging button has
    // already run.
    ShowRows(PageRows(state.exam, state.results, 0), true);
    ShowAreas(LoadAreasFirstPage(state.exam, state.results, session_.root()));
    Label9->setText(FromBankText(score.marksObtained));
    Label12->setText(FromBankText(score.percentage));
    Label11->setText(FromBankText(score.marksPossible));
    Label13->setText(FromBankText(score.verdict));
    ShowPaging(FirstPagePaging(state.results));
    DescribeRows();
    show();
    raise();
    activateWindow();
}

void Form2::ShowRows(const ResultRows& rows, bool firstPage) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ResultRow& row = rows[r];
        QString number = FromBankText(row.number);
        // On the first marking a marked row numbered 12 shows the prefix then 12; once either
        // paging button has set bareNumbers_, which nothing here clears, it shows 12 alone.
        if (firstPage && row.marked && !bareNumbers_) {
            number.prepend(FromBankText(kFirstShownNumberPrefix));
        }
        Text2[r]->setText(number);
        Text3[r]->setText(FromBankText(row.topic));
        Text3[kResultColumn + r]->setText(FromBankText(row.result));
        Text3[kBankNoColumn + r]->setText(FromBankText(row.bankNo));
    }
}

void Form2::ShowAreas(const AreaColumn& areas) {
    for (std::size_t r = 0; r < areas.size(); ++r) {
        Text1[r]->setText(FromBankText(areas[r]));
    }
}

void Form2::ShowPaging(PagingButton paging) {
    // Next Page and First Page each show only for their own paging value, so at most one of them
    // is visible.
    Command2->setVisible(true);
    Command1->setVisible(true);
    Command3->setVisible(paging == PagingButton::NextPage);
    Command4->setVisible(paging == PagingButton::FirstPage);
}

void Form2::Command3_Click() {
    ProgramState& state = session_.state();
    // NextResultPage moves the results state on and returns the base and paging that the rows,
    // areas and buttons all take.
    const ShownPage page = NextResultPage(state.results);
    bareNumbers_ = true;
    ShowRows(PageRows(state.exam, state.results, page.base), false);
    ShowAreas(LoadAreasNextPage(state.exam, state.results, session_.root(), page));
    ShowPaging(page.paging);
    DescribeRows();
}

void Form2::DescribeRows() {
    for (std::size_t r = 0; r < Text1.size(); ++r) {
        const QString number = Text2[r]->text().trimmed();
        QString name = QStringLiteral("Empty row");
        if (!number.isEmpty()) {
            name = QStringLiteral("Question ") + number;
            // The result takes no heading and an empty part is left out: row 12 with no area reads
            // Question 12, then its result, topic and bank number, each after a comma.
            const std::array<std::pair<QString, QString>, 4> parts = {
                {{QString(), Text3[kResultColumn + r]->text()},
                 {QStringLiteral("area "), Text1[r]->text()},
                 {QStringLiteral("topic "), Text3[r]->text()},
                 {QStringLiteral("bank number "), Text3[kBankNoColumn + r]->text()}}};
            for (const auto& [heading, text] : parts) {
                if (!text.isEmpty()) {
                    name += QStringLiteral(", ") + heading + text;
                }
            }
        }
        // Set only on a change, so an unchanged row gives a screen reader no new name.
        if (Text1[r]->accessibleName() != name) {
            Text1[r]->setAccessibleName(name);
        }
    }
}

int Form2::FocusedRow() const {
    for (std::size_t r = 0; r < Text1.size(); ++r) {
        if (Text1[r] == focusWidget()) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

bool Form2::KeyPressed(const QKeyEvent& event) {
    if (!IsPlainKey(event)) {
        return false;
    }
    const int row = FocusedRow();
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = event.key() == Qt::Key_Up ? -1 : 1;
        // With no row focused both arrows go to row 0; otherwise the step is clamped, so Up on row
        // 0 and Down on the last row stay put.
        const int next = row < 0 ? 0 : std::clamp(row + step, 0, kRowsPerPage - 1);
        Text1[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (row < 0) {
            return false;
        }
        // The click reviews the row into Form3 and the double click then raises and activates
        // Form3.
        Text1_Click(row);
        Text1_DblClick(row);
        return true;
    default:
        // Print and End, which cannot be undone, take Alt with their underlined letters.
        return PressControlOfKey(event.key(), {{Qt::Key_N, Command3},
                                               {Qt::Key_PageDown, Command3},
                                               {Qt::Key_Home, Command4},
                                               {Qt::Key_PageUp, Command4}});
    }
}

void Form2::Command4_Click() {
    // Returns the results state to its first page and marks again, which redraws rows, areas,
    // score and paging, with numbers now bare.
    ReturnToFirstPage(session_.state().results);
    bareNumbers_ = true;
    try {
        MarkPaper();
    } catch (const PaperRefused& refusal) {
        session_.platform().Message(refusal.what());
    }
}

void Form2::Command2_Click() {
    session_.EndExamination();
}

void Form2::closeEvent(QCloseEvent* event) {
    if (!session_.platform().Ask(std::string(kEndQuestion))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    Command2_Click();
}

void Form2::Command1_Click() {
    Command2->setVisible(true);
    ProgramState& state = session_.state();
    const Form1* exam = session_.form1();
    // The test name comes from the exam window's name label while that window exists, else it is
    // empty; percentage and verdict are read back from this window's labels.
    const ReportHeading heading{exam ? ToBankText(exam->Text2->text()) : std::string(),
                                ToBankText(Label12->text()), ToBankText(Label13->text())};
    try {
        // A document left unfinished by a failure is abandoned when it goes out of scope.
        const std::unique_ptr<ReportPrinter> printer = session_.platform().StartReport();
        PrintResultReport(*printer, state.exam, state.results, heading);
    } catch (const PrinterError&) {
        session_.platform().Message(std::string(kPrinterSetUp));
    }
}

std::string Form2::Cell(const ClickableLabel* cell) const {
    return ToBankText(cell->text());
}

void Form2::Text1_Click(int index) {
    // Indexes outside 0 to kRowsPerPage - 1 are ignored, so Review only gets a row that has cells.
    if (index < 0 || index >= kRowsPerPage) {
        return;
    }
    try {
        Review(index);
    } catch (const BankError&) {
        session_.platform().Message(std::string(kNoReference));
    }
}

void Form2::Review(int row) {
    ProgramState& state = session_.state();
    const auto r = static_cast<std::size_t>(row);
    // The row's bank number keys every loaded text and is what LoadForm3 is given.
    const std::string bankNo = Cell(Text3[kBankNoColumn + r]);
    ChooseReviewedQuestion(state.results, row);
    // Each Load call fills a results-state field that the following line shows, so each load must
    // come before its text is set.
    LoadReferenceComments(state.exam, state.results, session_.root(), bankNo);
    Form3& references = session_.LoadForm3(bankNo);
    references.RichTextBox2->setPlainText(FromBankText(state.results.ReferenceComments));
    LoadReviewTexts(state.results, session_.root(), Cell(Text3[r]), bankNo);
    references.RichTextBox3->setPlainText(FromBankText(state.results.ReviewQuestionText));
    const AnswerBoxes boxes = ReviewedAnswerBoxes(state.exam, state.results);
    const std::array<QPlainTextEdit*, 4> panes = {references.RichTextBox4, references.RichTextBox5,
                                                  references.RichTextBox6, references.RichTextBox7};
    for (std::size_t box = 0; box < panes.size(); ++box) {
        panes[box]->setPlainText(FromBankText(boxes[box]));
    }
    // The number cell's text goes as shown, prefix included when the page shows one.
    const AnswerLines lines = ReviewAnswerLines(state.results, Cell(Text2[r]));
    references.Text1->setText(FromBankText(lines.yours));
    references.Text2->setText(FromBankText(lines.correct));
    references.show();
}

void Form2::Text1_DblClick(int /*index*/) {
    // Raises Form3 only when it exists and is shown, as after a click's review; the index is not
    // used.
    if (Form3* references = session_.form3(); references && references->isVisible()) {
        references->raise();
        references->activateWindow();
    }
}

} // namespace corvane
