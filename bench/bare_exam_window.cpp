/*
 * Builds the exam window's controls as plain Qt widgets from the layout's control rows and number
 * boxes, and then changes only what a move, an answer or a figure shows. The constructor makes one
 * widget per row through MakeBare, keeps the question pane, the four answer panes, the number
 * label, the figure list and the number boxes, and ends with MoveTo(0). answers_ holds one chosen
 * box per question, with -1 for none, and current_ is the question shown. MoveTo and Answer both
 * recolour number boxes and call PaintPanes, which recolours only the panes whose selection
 * changed, as tracked in paneSelected_.
 */
#include "bare_exam_window.h"

#include "ui/common/geometry.h"
#include "ui/exam/exam_window_layout.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <string_view>

namespace corvane::bench {

using namespace exam_window_layout;

namespace {

QString Caption(const ControlRow& row) {
    // Builds from the caption's pointer and size, so the caption need not end in a null character.
    return QString::fromLatin1(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
}

// The kind of control the designed form has for the row, which its designed name begins with.
bool DesignedAs(const ControlRow& row, std::string_view kind) {
    return row.designed.starts_with(kind);
}

// The row's widget class with its rectangle, font and caption.
QWidget* MakeBare(QWidget* parent, const ControlRow& row) {
    QWidget* widget = nullptr;
    // The control kind is chosen by the prefix of the designed name, and any row that matches none
    // of the four prefixes becomes a label.
    if (DesignedAs(row, "RichTextBox")) {
        auto* pane = new QPlainTextEdit(parent);
        pane->setReadOnly(true);
        pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget = pane;
    } else if (DesignedAs(row, "Command")) {
        widget = new QPushButton(Caption(row), parent);
    } else if (DesignedAs(row, "Combo")) {
        auto* combo = new QComboBox(parent);
        // Editable, so the caption shows in its edit field while no item is current; MoveTo relies
        // on this when it rebuilds the list.
        combo->setEditable(true);
        combo->setEditText(Caption(row));
        widget = combo;
    } else if (DesignedAs(row, "ProgressBar")) {
        widget = new QProgressBar(parent);
    } else {
        auto* label = new QLabel(Caption(row), parent);
        label->setWordWrap(row.wordWrap);
        // An alignment of zero leaves the label's default alignment.
        if (row.align) {
            label->setAlignment(row.align);
        }
        widget = label;
    }
    widget->setGeometry(TwipsRect(row.rect));
    if (row.font.points > 0) {
        widget->setFont(ArialFont(row.font.points, row.font.bold));
    }
    return widget;
}

} // namespace

BareExamWindow::BareExamWindow(std::vector<BareQuestion> paper)
    : paper_(std::move(paper)), answers_(paper_.size(), -1) {
    resize(ClientSize(kWindow));
    for (const ControlRow& row : kControls) {
        QWidget* widget = MakeBare(this, row);
        if (row.back) {
            SetBack(widget, *row.back);
        }
        if (row.fore) {
            SetFore(widget, *row.fore);
        }
        if (row.role == "questionPane") {
            question_ = static_cast<QPlainTextEdit*>(widget);
        } else if (row.role.starts_with("answerPane")) {
            // The role's last letter gives the pane index: "answerPaneA" gives 0 and "answerPaneD"
            // gives 3.
            panes_[static_cast<std::size_t>(row.role.back() - 'A')] =
                static_cast<QPlainTextEdit*>(widget);
        } else if (row.role == "questionNumberLabel") {
            number_ = static_cast<QLabel*>(widget);
        } else if (row.role == "figureList") {
            figures_ = static_cast<QComboBox*>(widget);
        }
    }
    for (std::size_t k = 0; k < kNumberBoxes.count; ++k) {
        auto* box = static_cast<QLabel*>(MakeBare(this, kNumberBoxes.Element(k)));
        box->setFrameShape(QFrame::Box);
        if (k < paper_.size()) {
            box->setText(QString::number(k + 1));
        }
        SetBack(box, k == 0 ? kFirstNumberBoxBack : *kNumberBoxes.first.back);
        SetFore(box, *kNumberBoxes.first.fore);
        boxes_.push_back(box);
    }
    // With current_ already 0, this shows question 1, and previous == position forces the figure
    // list to be filled.
    MoveTo(0);
}

void BareExamWindow::SetBack(QWidget* widget, uint32_t colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), VbColor(colour));
    // Base is set as well, because text edits and combo fields paint their background from it.
    palette.setColor(QPalette::Base, VbColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void BareExamWindow::SetFore(QWidget* widget, uint32_t colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), VbColor(colour));
    palette.setColor(QPalette::Text, VbColor(colour));
    widget->setPalette(palette);
}

void BareExamWindow::PaintPanes() {
    const int selected = answers_[current_];
    for (std::size_t box = 0; box < panes_.size(); ++box) {
        const int shown = static_cast<int>(box) == selected;
        // Only a change repaints, so a move between two unanswered questions recolours no pane.
        if (paneSelected_[box] != shown) {
            const PaneColours& colours = shown ? kSelectedAnswer : kOtherAnswer;
            SetBack(panes_[box], colours.back);
            SetFore(panes_[box], colours.fore);
            paneSelected_[box] = shown;
        }
    }
}

void BareExamWindow::MoveTo(std::size_t position) {
    // The box being left gets its answered or unanswered colour back before current_ moves on.
    SetBack(boxes_[current_], answers_[current_] >= 0 ? kAnsweredBox : kUnansweredBox);
    const std::size_t previous = current_;
    current_ = position;
    const BareQuestion& shown = paper_[position];
    question_->setPlainText(shown.question);
    for (std::size_t box = 0; box < panes_.size(); ++box) {
        panes_[box]->setPlainText(shown.answers[box]);
    }
    panes_[3]->setVisible(!shown.answers[3].isEmpty());
    PaintPanes();
    number_->setText(QString::number(position + 1));
    // The list is rebuilt only when the figures differ from those of the question left, or when
    // moving to the same question, as at construction.
    if (shown.figures != paper_[previous].figures || previous == position) {
        figures_->clear();
        figures_->addItems(shown.figures);
        figures_->setCurrentIndex(-1);
        figures_->setEditText(Caption(Row("figureList")));
    }
    SetBack(boxes_[position], kCurrentBox);
}

void BareExamWindow::Answer(int box) {
    int& answer = answers_[current_];
    // A click toggles: with any answer recorded it clears, whatever box was clicked; otherwise it
    // records that box. Clicking box 1 twice gives 1, then -1.
    answer = answer >= 0 ? -1 : box;
    SetBack(boxes_[current_], answer >= 0 ? kAnsweredBox : kUnansweredBox);
    PaintPanes();
}

QWidget* BareExamWindow::OpenFigure(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    // A file that fails to decode gives a null image, and so an empty pixmap and an empty window.
    const QPixmap picture = QPixmap::fromImage(QImage::fromData(in.readAll()));
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* label = new QLabel(window);
    label->setPixmap(picture);
    label->resize(picture.size());
    window->resize(picture.size());
    window->show();
    window->raise();
    return window;
}

} // namespace corvane::bench
