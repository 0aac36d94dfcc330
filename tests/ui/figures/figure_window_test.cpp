/*
 * Drives the exam window's figure list and the figure window it opens. SetUp writes a two-point
 * paper in which question 1's index names c12 (40 x 30) and c13 (64 x 48), and question 2 has no
 * index. Choose picks an item as a user would. Each case then checks the list's items, which
 * figure window the session holds, the picture's size, the messages the platform records, and that
 * each figure file keeps its stored bytes. Later cases build pictures with Qt and with the bank
 * tool to check photographs, transparent scans and exact sizes in twips.
 */
#include "core/bank/bank_paths.h"
#include "core/bank/read_whole_file.h"
#include "stored_jpeg.h"
#include "tests/ui/bank_tool.h"
#include "tests/ui/exam/exam_fixture.h"
#include "tests/ui/screenshot.h"
#include "ui/common/geometry.h"
#include "ui/figures/figure_window.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

namespace corvane::test {
namespace {

// The index has eleven fields, and the nine empty ones add no items, so the list shows Fig.1 and
// Fig.2 only.
const std::vector<std::string> kTwoFigures = {"c12", "c13", "", "", "", "", "", "", "", "", ""};

// Question 1 lists the figures c12 and c13; question 2 has no index file.
class FigureWindowTest : public ExamFixture {
protected:
    void SetUp() override {
        WritePaper(2);
        bank.writer().WriteFields(bank_paths::RefsFile(kSet, 1, "FigArray.txt"), kTwoFigures);
        WriteFigure("c12", StoredJpeg(40, 30));
        WriteFigure("c13", c13);
    }

    void WriteFigure(const std::string& name, const std::string& bytes) {
        bank.writer().WriteFile(bank_paths::FigureFile(name), bytes);
    }
    // The figure file as messages name it: on this machine, under the bank's root.
    std::string Shown(const std::string& name) const {
        return bank.Native(bank_paths::FigureFile(name)).string();
    }
    std::string Figure(const std::string& name) {
        // Reads the raw stored bytes, so comparing them before and after a showing reveals any
        // change left in the file.
        return ReadWholeFile(bank.root(), bank_paths::FigureFile(name));
    }

    void Choose(ExamWindow& form, const QString& item) {
        const int index = form.figureList->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        form.figureList->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so
        // the signal is emitted by hand to run the window's handler.
        emit form.figureList->activated(index);
    }

    QStringList Items(const ExamWindow& form) {
        QStringList items;
        for (int i = 0; i < form.figureList->count(); ++i) {
            items << form.figureList->itemText(i);
        }
        return items;
    }

    // c13 is sized differently from c12, so the picture's size tells which of the two figures is
    // on screen.
    const std::string c13 = StoredJpeg(64, 48);
};

TEST_F(FigureWindowTest, StartListsTheFiguresOfTheFirstQuestion) {
    ExamWindow& form = OpenAndStart();
    EXPECT_EQ(Items(form), (QStringList{"Fig.1", "Fig.2"}));
    // Index -1 with this text means the field shows a prompt, not a chosen item.
    EXPECT_EQ(form.figureList->currentText(), "Graphic Figures");
    EXPECT_EQ(form.figureList->currentIndex(), -1);
    // The index's fields land in QuestionFigures in order, so the second field, c13, is at index
    // 1.
    EXPECT_EQ(state->figures.QuestionFigures[1], "c13");
}

TEST_F(FigureWindowTest, EveryMoveRefillsTheListAndAMissingIndexEmptiesIt) {
    ExamWindow& form = OpenAndStart();
    form.OnNextClicked();
    // Question 2 has no index file, so both the items and the prompt go.
    EXPECT_TRUE(Items(form).isEmpty());
    EXPECT_EQ(form.figureList->currentText(), "");
    form.OnNumberBoxClicked(0);
    EXPECT_EQ(Items(form), (QStringList{"Fig.1", "Fig.2"}));
    EXPECT_EQ(form.figureList->currentText(), "Graphic Figures");
}

TEST_F(FigureWindowTest, Fig2ShowsC13AndLeavesItsFileAsStored) {
    ExamWindow& form = OpenAndStart();
    Choose(form, "Fig.2");
    // Fig.2 is item 1, and ChosenFigure holds that index as text.
    EXPECT_EQ(state->figures.ChosenFigure, "1");
    EXPECT_EQ(state->figures.ChosenFigureKind, 1);
    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    FigureWindow& figure = *session.Get<FigureWindow>();
    EXPECT_TRUE(figure.isVisible());
    EXPECT_EQ(figure.windowTitle(), "Figure");
    EXPECT_EQ(figure.picture->pixmap().size(), QSize(64, 48));
    // The picture sits at the window's top left, at its own pixel size.
    EXPECT_EQ(figure.picture->geometry(), QRect(0, 0, 64, 48));
    EXPECT_EQ(Figure("c13"), c13);

    // Shown twice in a row it looks the same, and the file is still as stored.
    Choose(form, "Fig.2");
    // The figure window already open is reused; no second window is opened.
    EXPECT_EQ(session.Get<FigureWindow>(), &figure);
    EXPECT_EQ(figure.picture->pixmap().size(), QSize(64, 48));
    EXPECT_EQ(Figure("c13"), c13);
    Choose(form, "Fig.1");
    EXPECT_EQ(figure.picture->pixmap().size(), QSize(40, 30));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FigureWindowTest, AFigureFileThatIsMissingShowsNothingAndCreatesNothing) {
    bank.writer().WriteFields(bank_paths::RefsFile(kSet, 1, "FigArray.txt"),
                              {"c12", "gone", "", "", "", "", "", "", "", "", ""});
    ExamWindow& form = OpenAndStart();
    // Fig.1 opens a window first, so the check after Fig.2 proves that window is closed rather
    // than left showing c12.
    Choose(form, "Fig.1");
    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    Choose(form, "Fig.2");
    EXPECT_EQ(session.Get<FigureWindow>(), nullptr); // no other picture stands in for it
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"The figure file " + Shown("gone") + " was not found."});
    // Looking for the missing file must not create it.
    EXPECT_FALSE(std::filesystem::exists(bank.Native(bank_paths::FigureFile("gone"))));
}

TEST_F(FigureWindowTest, APictureThatDoesNotDecodeIsMaskedAgainAndReported) {
    // These bytes begin with the stored form's four "aaaa" but decode to no picture.
    const std::string broken = "aaaa not a picture at all";
    WriteFigure("c13", broken);
    ExamWindow& form = OpenAndStart();
    Choose(form, "Fig.2");
    EXPECT_EQ(session.Get<FigureWindow>(), nullptr);
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"The figure file " + Shown("c13") + " cannot be shown."});
    // Even a failed showing leaves the file with exactly the bytes that were written.
    EXPECT_EQ(Figure("c13"), broken);
}

TEST_F(FigureWindowTest, TheListWorksAfterTheTimeIsOver) {
    ExamWindow& form = OpenAndStart();
    // 32 ticks are enough to run out the two-point paper's time, as the assertion below confirms.
    for (int tick = 0; tick < 32; ++tick) {
        form.OnCountdownTick();
    }
    ASSERT_EQ(state->exam.TimeOver, 1);
    EXPECT_TRUE(form.figureList->isEnabled());
    Choose(form, "Fig.1");
    EXPECT_NE(session.Get<FigureWindow>(), nullptr);
}

TEST_F(FigureWindowTest, TheFigureWindowOpensCentredAndClosingDiscardsIt) {
    // Load makes the window without showing it or loading a figure, so its default size and
    // position are what get measured.
    FigureWindow& fresh = session.Load<FigureWindow>();
    EXPECT_EQ(fresh.size(), QSize(Twips(5520), Twips(3975)));
    const QPoint offCentre =
        fresh.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    fresh.show();
    fresh.close();
    // Runs the posted deferred deletions before the session is asked, so a deletion queued by
    // close() has already happened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(session.Get<FigureWindow>(), nullptr);
}

// Outer size = the frame geometry, title bar and borders included, as the platform reports
// it. Exact twips need a DPI at which 7200 x 5000 twips are whole pixels; ctest runs this
// case again at 72 DPI (20 twips a pixel).
TEST_F(FigureWindowTest, APicture7200By5000TwipsGivesAWindow7220By5500Twips) {
    // At 72 DPI, 20 twips make a pixel. The picture is then 360 x 250 pixels and the expected
    // window 361 x 275, all whole numbers, so every round trip through pixels is exact.
    const int width = Twips(7200);
    const int height = Twips(5000);
    if (PixelsToTwips(width) != 7200 || PixelsToTwips(height) != 5000 ||
        PixelsToTwips(Twips(7220)) != 7220 || PixelsToTwips(Twips(5500)) != 5500) {
        // At 96 DPI, 15 twips make a pixel, and 5000 is not a multiple of 15, so the exact twips
        // checks cannot hold and the case is skipped.
        GTEST_SKIP() << "7200 x 5000 twips are no whole pixels at this DPI";
    }
    WriteFigure("c13", StoredJpeg(width, height));
    ExamWindow& form = OpenAndStart();
    Choose(form, "Fig.2");
    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    const FigureWindow& figure = *session.Get<FigureWindow>();
    EXPECT_EQ(PixelsToTwips(figure.picture->width()), 7200);
    EXPECT_EQ(PixelsToTwips(figure.picture->height()), 5000);
    // The outer size adds 20 twips across and 500 twips down to the picture's size.
    EXPECT_EQ(PixelsToTwips(figure.OuterSize().width()), 7220);
    EXPECT_EQ(PixelsToTwips(figure.OuterSize().height()), 5500);
}

// A picture with gradients and shapes, as a photograph or a scan might look, in a format Qt
// writes (JPEG from Qt is JFIF).
QByteArray Picture(QSize size, const char* format, bool transparent) {
    QImage image(size, QImage::Format_ARGB32);
    // The transparent scan keeps a clear background, so only the ellipse and the rectangle drawn
    // over it are opaque.
    image.fill(transparent ? Qt::transparent : Qt::darkCyan);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(250, 220, 160));
    painter.setBrush(sky);
    painter.drawEllipse(QRect(QPoint(10, 10), size - QSize(20, 20)));
    painter.setBrush(Qt::darkRed);
    painter.drawRect(size.width() / 3, size.height() / 3, size.width() / 3, size.height() / 4);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The figures of a source built by the bank tool, a photograph as JPEG and a scan as PNG, shown
// by the figure window at their own size.
TEST_F(FigureWindowTest, APhotographAndAPngBuiltFromASourceShowAtTheirSize) {
    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    QDir().mkpath(source + "/sets");
    QDir().mkpath(source + "/figures");
    // A source with one area and one test that draws on the Photos set, whose single question
    // names both figures.
    WriteFile(source + "/bank.yaml", R"(areas:
  - name: Area
    tests:
      - name: Test
        label: T
        percent: {high: 40, medium: 40, low: 20}
        duration: 1
        pass_mark: 75
        links:
          - set: Photos
)");
    WriteFile(source + "/sets/Photos.yaml", R"(set: Photos
questions:
  - number: 1
    level: High
    points: 1
    area: Instruments
    question: What does the picture show?
    answers: {a: A photograph, b: A scan, c: A drawing}
    correct: a
    comment: Both are pictures.
    figures: [photo, scan]
)");
    WriteFile(source + "/figures/photo.jpg", Picture(QSize(320, 240), "JPG", false));
    WriteFile(source + "/figures/scan.png", Picture(QSize(180, 260), "PNG", true));
    // The tool writes each figure, the PNG included, as FigFiles/<name>.jpg in the built bank, and
    // those bytes are copied unchanged into the fixture's bank below.
    const BankToolRun build = RunBankTool({QStringLiteral("build"), source, dir.filePath("bank")});
    ASSERT_EQ(build.exitCode, 0) << build.err;
    for (const char* name : {"photo", "scan"}) {
        const QString built = dir.filePath("bank/FigFiles/") + name + ".jpg";
        QFile file(built);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        WriteFigure(name, file.readAll().toStdString());
    }
    // Question 1's index now names the two built figures.
    bank.writer().WriteFields(bank_paths::RefsFile(kSet, 1, "FigArray.txt"),
                              {"photo", "scan", "", "", "", "", "", "", "", "", ""});

    ExamWindow& form = OpenAndStart();
    Choose(form, "Fig.1");
    ASSERT_NE(session.Get<FigureWindow>(), nullptr);
    FigureWindow& figure = *session.Get<FigureWindow>();
    EXPECT_EQ(figure.picture->pixmap().size(), QSize(320, 240));
    // A screenshot is saved only when ScreenshotPath gives a path.
    if (const QString path = ScreenshotPath("figure-photograph.png"); !path.isEmpty()) {
        figure.grab().save(path);
    }
    Choose(form, "Fig.2");
    EXPECT_EQ(figure.picture->pixmap().size(), QSize(180, 260));
    // Laid on white where the PNG is transparent.
    EXPECT_GE(qGray(figure.picture->pixmap().toImage().pixel(1, 1)), 245);
    if (const QString path = ScreenshotPath("figure-png.png"); !path.isEmpty()) {
        figure.grab().save(path);
    }
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace corvane::test
