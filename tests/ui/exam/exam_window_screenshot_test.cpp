/*
 * Builds a twenty-question paper, opens and starts the real exam window, and drives it through
 * answers, tags, jumps between questions and countdown ticks. It then grabs the window as a
 * pixmap, checks the grab against the window's size at the screen's device pixel ratio, and checks
 * the minutes shown, the figure list and that no message was raised. The grab is saved as a PNG
 * only when ScreenshotPath returns a non-empty path.
 */
#include "core/bank/bank_paths.h"
#include "exam_fixture.h"
#include "tests/ui/screenshot.h"
#include "ui/common/clickable_label.h"

#include <QComboBox>
#include <QPixmap>
#include <QTimer>

namespace corvane::test {
namespace {

// Every question built here has "a" as its correct letter, and its points default to the string
// "2".
QuestionSource Question(std::string text, std::string a, std::string b, std::string c,
                        std::string d, std::string points = "2") {
    QuestionSource q;
    q.points = std::move(points);
    q.question = std::move(text);
    q.answerA = std::move(a);
    q.answerB = std::move(b);
    q.answerC = std::move(c);
    q.answerD = std::move(d);
    q.correct = "a";
    return q;
}

std::vector<QuestionSource> MeteorologyPaper() {
    // The written questions include one whose fourth answer is empty and one whose text holds a
    // CRLF line break, so the grab shows both cases.
    std::vector<QuestionSource> paper = {
        Question("Which cloud type is most likely to produce hail?", "Cumulonimbus", "Nimbostratus",
                 "Altocumulus", "Cirrostratus"),
        Question("What is the standard mean sea level pressure in the ICAO standard atmosphere?",
                 "1013.25 hPa", "1000 hPa", "1020 hPa", "29.00 inHg"),
        Question("Advection fog forms when", "moist air moves over a colder surface",
                 "the ground cools by radiation on a clear night", "rain falls into cold, dry air",
                 ""),
        Question("In the northern hemisphere, a pilot flying towards a low-pressure area at "
                 "constant indicated altitude will experience a wind from the left and may, "
                 "without a change of the altimeter setting, be flying lower than indicated.\r\n"
                 "Which statement about the true altitude is correct?",
                 "The aircraft is lower than the altimeter indicates",
                 "The aircraft is higher than the altimeter indicates",
                 "The true altitude does not change", "The error depends only on the temperature"),
    };
    // Numbering starts at 5 after the four written questions, so the paper holds 20 questions in
    // all.
    for (int n = 5; n <= 20; ++n) {
        paper.push_back(Question("Question " + std::to_string(n) + " of the paper", "First answer",
                                 "Second answer", "Third answer", "Fourth answer"));
    }
    return paper;
}

// The exam window during a paper, grabbed as the candidate sees it (docs/exam-window.png, and
// docs/exam-window-2x.png when the run scales the screen by 2).
class ExamWindowScreenshotTest : public ExamFixture {};

TEST_F(ExamWindowScreenshotTest, GrabsTheRealWindowDuringAPaper) {
    WritePaper(MeteorologyPaper());
    // Writes the figure array for set "Met", question 4, with "isobars" as its first of eleven
    // fields, so that the figure list holds one entry.
    bank.writer().WriteFields(bank_paths::RefsFile("Met", 4, "FigArray.txt"),
                              {"isobars", "", "", "", "", "", "", "", "", "", ""});
    ExamWindow& form = OpenAndStart();
    form.OnAnswerClicked(1); // question 1: b
    form.OnNextClicked();
    form.OnAnswerClicked(0); // question 2: a
    form.OnNextClicked();
    form.OnTagClicked(); // question 3 tagged
    // Number boxes are indexed from 0, so box 5 is question 6 and box 3 below is question 4.
    form.OnNumberBoxClicked(5);
    form.OnTagClicked(); // question 6 tagged
    form.OnNumberBoxClicked(3);
    // Sets the shown correct letter of question 4 to "a" before that question is answered.
    exam().ShownCorrectLetter[3] = "a";
    form.OnAnswerClicked(2); // question 4: c
    // After these 37 ticks the minutes label is expected to read "75.4".
    for (int tick = 0; tick < 37; ++tick) {
        form.OnCountdownTick();
    }

    const QPixmap shot = form.grab();
    ASSERT_FALSE(shot.isNull());
    const double scale = form.devicePixelRatioF();
    // The logical size of the grab matches the window, and its pixel size is the window size times
    // the ratio; for example, a ratio of 2 doubles both sides.
    EXPECT_EQ(shot.deviceIndependentSize().toSize(), form.size());
    EXPECT_EQ(shot.size(), (QSizeF(form.size()) * scale).toSize());
    EXPECT_EQ(form.minutesLabel->text(), "75.4");
    EXPECT_EQ(form.figureList->count(), 1);
    EXPECT_TRUE(platform.messages.empty());
    // At a ratio of 1 the name is "exam-window.png"; otherwise the ratio goes into the name, so a
    // ratio of 2 gives "exam-window-2x.png".
    const QString path =
        ScreenshotPath(scale == 1.0 ? QStringLiteral("exam-window.png")
                                    : QStringLiteral("exam-window-%1x.png").arg(scale));
    // An empty path skips saving, but the checks above still run.
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}

} // namespace
} // namespace corvane::test
