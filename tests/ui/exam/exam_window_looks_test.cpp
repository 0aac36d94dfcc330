#include "core/bank/bank_paths.h"
#include "exam_fixture.h"
#include "tests/support/case_name.h"
#include "ui/common/clickable_label.h"
#include "ui/common/geometry.h"
#include "ui/common/palette.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

// How the exam window's controls look, read from their pixels: disabled controls after time
// over, the frames of the number boxes, and which answer boxes a click re-colours.
namespace corvane::test {
namespace {

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Inside the frame or bevel, where only the background and the text are drawn.
QRect Inside(QWidget* widget) {
    if (const auto* frame = qobject_cast<QFrame*>(widget)) {
        return frame->contentsRect();
    }
    return widget->rect().adjusted(3, 3, -3, -3);
}

int Pixels(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// Text is drawn smoothed: its pixels mix the text colour into the background. The pixel
// farthest from the background (the most common colour of the area) is the text's
// strongest; it is explained by a text colour when it lies on the way from the background to
// that colour (and not beyond it), within a rounding margin.
struct Ink {
    QColor background;
    QColor strongest;
};

double Distance(double r, double g, double b) {
    return std::sqrt(r * r + g * g + b * b);
}

Ink InkOf(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const auto mode = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    Ink ink{QColor(mode->first), QColor(mode->first)};
    double farthest = 0;
    for (const auto& [pixel, count] : counts) {
        const QColor colour(pixel);
        const double distance =
            Distance(colour.red() - ink.background.red(), colour.green() - ink.background.green(),
                     colour.blue() - ink.background.blue());
        if (distance > farthest) {
            farthest = distance;
            ink.strongest = colour;
        }
    }
    return ink;
}

bool ExplainedBy(const Ink& ink, const QColor& text) {
    const QColor& b = ink.background;
    const double dr = text.red() - b.red();
    const double dg = text.green() - b.green();
    const double db = text.blue() - b.blue();
    const double pr = ink.strongest.red() - b.red();
    const double pg = ink.strongest.green() - b.green();
    const double pb = ink.strongest.blue() - b.blue();
    const double span = dr * dr + dg * dg + db * db;
    const double share = span == 0 ? 0 : std::clamp((pr * dr + pg * dg + pb * db) / span, 0.0, 1.0);
    return Distance(pr - share * dr, pg - share * dg, pb - share * db) <= 24;
}

// A text that needs the scroll bar of its box: `sentences` sentences.
std::string LongText(int sentences) {
    std::string text;
    for (int n = 0; n < sentences; ++n) {
        text += "A text long enough to need the scroll bar of its box. ";
    }
    return text;
}

QColor DisabledText() {
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

// Twelve questions; 1 answered, 2 tagged, 3 shown.
class ExamWindowLooksTest : public ExamFixture {
protected:
    ExamWindow& OpenAnsweredTaggedAndOnThree() {
        WritePaper(12);
        ExamWindow& form = OpenAndStart();
        form.OnAnswerClicked(0);
        form.OnNextClicked();
        form.OnTagClicked();
        form.OnNextClicked();
        return form;
    }

    void RunOutOfTime(ExamWindow& form) {
        for (int tick = 0; tick < 1000 && exam().TimeOver == 0; ++tick) {
            form.OnCountdownTick();
        }
        ASSERT_EQ(exam().TimeOver, 1);
    }
};

struct DisabledLookCase {
    const char* name;
    std::function<QWidget*(ExamWindow&)> control;
    uint32_t text; // its text colour while it can be clicked
};

class DisabledLookTest : public ExamWindowLooksTest,
                         public ::testing::WithParamInterface<DisabledLookCase> {};

// After time over a control that no longer answers shows its text in the platform's disabled
// colour, whatever colour it had, the number boxes and Tag / Clear as a) to d), Previous and
// Start do.
TEST_P(DisabledLookTest, AfterTimeOverTheTextTakesTheDisabledColour) {
    ExamWindow& form = OpenAnsweredTaggedAndOnThree();
    QWidget* control = GetParam().control(form);
    const QColor enabledText = VbColor(GetParam().text);
    const Ink enabled = InkOf(Grab(control), Inside(control));
    EXPECT_TRUE(ExplainedBy(enabled, enabledText)) << enabled.strongest.name().toStdString();
    EXPECT_FALSE(ExplainedBy(enabled, DisabledText())) << enabled.strongest.name().toStdString();

    RunOutOfTime(form);
    ASSERT_FALSE(control->isEnabled());
    const Ink disabled = InkOf(Grab(control), Inside(control));
    EXPECT_TRUE(ExplainedBy(disabled, DisabledText())) << disabled.strongest.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ExamWindow, DisabledLookTest,
    ::testing::Values(
        DisabledLookCase{"AnsweredNumberBox", [](ExamWindow& f) { return f.numberBoxes[0]; },
                         kBlack},
        DisabledLookCase{"TaggedNumberBox", [](ExamWindow& f) { return f.numberBoxes[1]; },
                         kDarkRed},
        DisabledLookCase{"CurrentNumberBox", [](ExamWindow& f) { return f.numberBoxes[2]; },
                         kBlack},
        DisabledLookCase{"UnvisitedNumberBox", [](ExamWindow& f) { return f.numberBoxes[9]; },
                         kBlack},
        DisabledLookCase{"TagClear", [](ExamWindow& f) { return f.tagButton; }, kBlack},
        DisabledLookCase{"AnswerA", [](ExamWindow& f) { return f.answerButtons[0]; }, kBlack},
        DisabledLookCase{"PreviousQuestion", [](ExamWindow& f) { return f.previousButton; },
                         kBlack},
        DisabledLookCase{"Start", [](ExamWindow& f) { return f.startButton; }, kBlack}),
    CaseName{});

struct NumberBoxCase {
    const char* name;
    int box;
    uint32_t back;
    uint32_t text;
};

class NumberBoxFrameTest : public ExamWindowLooksTest,
                           public ::testing::WithParamInterface<NumberBoxCase> {};

// A number box's frame is drawn in the frame colour all round; only its text shows the tag.
TEST_P(NumberBoxFrameTest, TheFrameKeepsItsColourAndTheTextShowsTheTag) {
    ExamWindow& form = OpenAnsweredTaggedAndOnThree();
    ClickableLabel* box = form.numberBoxes[static_cast<std::size_t>(GetParam().box)];
    ASSERT_EQ(BackColorOf(box), GetParam().back);

    const QImage picture = Grab(box);
    const QRect ring = box->rect();
    const QColor frame = VbColor(kTextBoxFrame);
    const int ringPixels = 2 * (ring.width() + ring.height()) - 4;
    const QRect top(ring.left(), ring.top(), ring.width(), 1);
    const QRect bottom(ring.left(), ring.bottom(), ring.width(), 1);
    const QRect left(ring.left(), ring.top() + 1, 1, ring.height() - 2);
    const QRect right(ring.right(), ring.top() + 1, 1, ring.height() - 2);
    EXPECT_EQ(Pixels(picture, top, frame) + Pixels(picture, bottom, frame) +
                  Pixels(picture, left, frame) + Pixels(picture, right, frame),
              ringPixels);
    const Ink ink = InkOf(picture, Inside(box));
    EXPECT_EQ(ink.background, VbColor(GetParam().back));
    EXPECT_TRUE(ExplainedBy(ink, VbColor(GetParam().text))) << ink.strongest.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ExamWindow, NumberBoxFrameTest,
    ::testing::Values(NumberBoxCase{"Answered", 0, kGreen, kBlack},
                      NumberBoxCase{"TaggedLeft", 1, kWindowBackground, kDarkRed},
                      NumberBoxCase{"Current", 2, kCyan, kBlack},
                      NumberBoxCase{"Unvisited", 9, kWindowBackground, kBlack}),
    CaseName{});

// Counts the palette and style changes of the answer boxes.
class RecolourCounter : public QObject {
public:
    explicit RecolourCounter(const std::vector<QPlainTextEdit*>& boxes) {
        for (QPlainTextEdit* box : boxes) {
            box->installEventFilter(this);
            counts[box] = 0;
        }
    }
    std::map<QObject*, int> counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
            ++counts[watched];
        }
        return false;
    }
};

// Showing a question re-colours only the answer boxes whose colours change: a move between
// unanswered questions none, an answer the chosen box, clearing it that box again.
TEST_F(ExamWindowLooksTest, OnlyAnswerBoxesThatChangeColourAreRecoloured) {
    WritePaper(4);
    ExamWindow& form = OpenAndStart();
    const std::vector<QPlainTextEdit*> boxes = {form.answerPanes[0], form.answerPanes[1],
                                                form.answerPanes[2], form.answerPanes[3]};
    RecolourCounter counter(boxes);
    form.OnNextClicked();
    form.OnNumberBoxClicked(3);
    for (QPlainTextEdit* box : boxes) {
        EXPECT_EQ(counter.counts[box], 0) << box->objectName().toStdString();
    }

    form.OnAnswerClicked(1);
    EXPECT_EQ(BackColorOf(form.answerPanes[1]), kGreen);
    form.OnAnswerClicked(1);
    EXPECT_EQ(BackColorOf(form.answerPanes[1]), kWhite);
    EXPECT_GT(counter.counts[form.answerPanes[1]], 0);
    for (QPlainTextEdit* box : {form.answerPanes[0], form.answerPanes[2], form.answerPanes[3]}) {
        EXPECT_EQ(counter.counts[box], 0) << box->objectName().toStdString();
    }
}

// An answer shows its question again from the top, as a move to it does, though its texts
// are not set anew.
TEST_F(ExamWindowLooksTest, AnAnswerShowsTheQuestionFromTheTop) {
    QuestionSource question = FixtureQuestion(1);
    question.question = LongText(40);
    WritePaper({question, FixtureQuestion(2)});
    ExamWindow& form = OpenAndStart();
    QCoreApplication::processEvents();
    QScrollBar* bar = form.questionPane->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());

    form.OnAnswerClicked(1);
    EXPECT_EQ(exam().CandidateAnswer[0], "b");
    EXPECT_EQ(bar->value(), 0);
}

// An answer box whose text needs its scroll bar shows the bar in the box's colours, as a
// style sheet on the box would: selected and cleared again, and when the bar first appears.
TEST_F(ExamWindowLooksTest, AnAnswerBoxScrollBarTakesTheBoxColours) {
    QuestionSource first = FixtureQuestion(1);
    first.answerB = LongText(12);
    WritePaper({FixtureQuestion(2), first});
    ExamWindow& form = OpenAndStart();
    exam().ShownCorrectLetter[1] = "a"; // the bank's order: b in box b
    form.OnNextClicked();
    QCoreApplication::processEvents();
    QScrollBar* bar = form.answerPanes[1]->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const auto colourIn = [&](uint32_t colour) {
        return bar->styleSheet().contains(VbColor(colour).name());
    };
    EXPECT_TRUE(colourIn(kWhite));

    form.OnAnswerClicked(1);
    EXPECT_TRUE(colourIn(kGreen));
    EXPECT_TRUE(colourIn(kBlue));
    form.OnAnswerClicked(1);
    EXPECT_TRUE(colourIn(kWhite));
    EXPECT_FALSE(colourIn(kGreen));
}

// A move between questions whose figure lists are the same leaves the list as it is, unless
// what it shows was changed: typed text goes, as before.
TEST_F(ExamWindowLooksTest, AMoveRefillsTheFigureListOnlyWhenItWouldShowSomethingElse) {
    WritePaper(3);
    for (int bankNo : {1, 2, 3}) {
        bank.writer().WriteFields(bank_paths::RefsFile(kSet, bankNo, "FigArray.txt"),
                                  {"c12", "", "", "", "", "", "", "", "", "", ""});
    }
    ExamWindow& form = OpenAndStart();
    ASSERT_EQ(form.figureList->count(), 1);
    const QString caption = form.figureList->currentText();
    QSignalSpy refilled(form.figureList->model(), &QAbstractItemModel::rowsInserted);
    form.OnNextClicked();
    EXPECT_EQ(refilled.count(), 0);
    EXPECT_EQ(form.figureList->currentText(), caption);

    form.figureList->setEditText(QStringLiteral("Fig.1"));
    form.OnNextClicked();
    EXPECT_EQ(exam().CurrentQuestion, 2);
    EXPECT_EQ(refilled.count(), 1);
    EXPECT_EQ(form.figureList->count(), 1);
    EXPECT_EQ(form.figureList->currentIndex(), -1);
    EXPECT_EQ(form.figureList->currentText(), caption);
}

} // namespace
} // namespace corvane::test
