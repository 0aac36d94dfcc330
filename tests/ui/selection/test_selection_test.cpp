/*
 * Tests the test-selection dialog on a temporary bank built by the fixture: three areas in the
 * primary list, a test list per area, and one test that can be composed, Meteorology's Winds. The
 * dialog lists areas and tests up to the first empty field, while the program state keeps every
 * field. Missing or oversized files are reported through the recording platform's messages. On OK
 * the dialog composes the chosen test, closes and hands over to the exam window. End, closing, a
 * bad primary list and a shortage of questions each end the program, counted in quitCount.
 */
#include "core/bank/bank_paths.h"
#include "core/program_state.h"
#include "tests/support/case_name.h"
#include "tests/support/recording_platform.h"
#include "tests/support/selection_fixture.h"
#include "tests/support/temp_bank.h"
#include "ui/common/geometry.h"
#include "ui/exam/exam_window.h"
#include "ui/figures/backdrop.h"
#include "ui/selection/banner.h"
#include "ui/selection/test_selection.h"
#include "ui/session.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace corvane {
namespace {

using test::Join;
using test::Links;

const std::string kNotPrepared = "A Test-set has not been prepared for this test!";
const std::string kNoTests = "There are no Tests entered for this Phase.";

// Builds count lines of one field each, "Test 1" to "Test count", usable as a category or primary
// list. Fields(202) is one past the 201 fields the dialog holds.
std::string Fields(int count) {
    std::string content;
    for (int i = 1; i <= count; ++i) {
        content += "Test " + std::to_string(i) + "\r\n";
    }
    return content;
}

QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        items << list.item(i)->text();
    }
    return items;
}

QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items << combo.itemText(i);
    }
    return items;
}

class TestSelectionTest : public ::testing::Test {
protected:
    // The primary list has an empty line after its third area, so Hidden Area sits at index 4 of
    // AreaList but is never listed. Air Law's ",," hides Hidden Test the same way. "Select primary
    // area" has a category file of its own, holding Trap.
    TestSelectionTest() {
        WriteFile(bank_paths::PrimaryList(),
                  "Air Law,Meteorology,Select primary area\r\n\r\nHidden Area\r\n");
        WriteFile(bank_paths::CategoryFile("Air Law"), "Rules,Airspace,,Hidden Test\r\n");
        WriteFile(bank_paths::CategoryFile("Meteorology"), "Winds\r\n\r\nClouds\r\n");
        WriteFile(bank_paths::CategoryFile("Select primary area"), "Trap\r\n");
        // Meteorology's Winds composes: 40/40/20 of 30 points from ample one-point pools.
        test::WriteTestData(bank.writer(), "Meteorology", "Winds",
                            {"Winds", "40", "40", "20", "1", "75"});
        // There are twenty one-point questions in each of High (1 to 20), Medium (21 to 40) and
        // Low (41 to 60): enough for 12, 12 and 6 of the 30 points.
        test::WriteLinks(
            bank.writer(), "Meteorology", "Winds",
            Join(Join(Links("Met", 1, 20, "High", "1"), Links("Met", 21, 20, "Medium", "1")),
                 Links("Met", 41, 20, "Low", "1")),
            true);
    }

    // The session and its windows go first. Widgets whose deletion was deferred are then deleted
    // at once, while the state and the bank they use still exist.
    ~TestSelectionTest() override {
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void WriteFile(const std::string& path, const std::string& content) {
        bank.writer().WriteFile(path, content);
    }

    TestSelection& Load() {
        TestSelection& dialog = session->Load<TestSelection>();
        return dialog;
    }

    // Chooses entry index of the area list from the keyboard, as a candidate can.
    static void ChooseArea(TestSelection& dialog, int index) {
        dialog.areaList->setCurrentIndex(index - 1);
        QTest::keyClick(dialog.areaList, Qt::Key_Down);
        ASSERT_EQ(dialog.areaList->currentIndex(), index);
    }

    static void ClickTest(TestSelection& dialog, int row) {
        QListWidgetItem* item = dialog.testList->item(row);
        const QPoint at = dialog.testList->visualItemRect(item).center();
        // List widgets take mouse events on their viewport, so the click lands there, at the
        // item's centre.
        QTest::mouseClick(dialog.testList->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(item->isSelected());
    }

    test::TempBank bank;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    test::RecordingPlatform platform{42};
    std::unique_ptr<Session> session = std::make_unique<Session>(*state, platform, bank.root());
};

TEST_F(TestSelectionTest, StartsWithTheBackdropAndTheAreasUpToTheFirstEmptyField) {
    TestSelection& dialog = Load();
    EXPECT_TRUE(dialog.isVisible());
    // Only the three entries before the empty line are listed. The box's text is the prompt, not
    // an entry.
    EXPECT_EQ(Items(*dialog.areaList),
              (QStringList{"Air Law", "Meteorology", "Select primary area"}));
    EXPECT_EQ(dialog.areaList->currentText(), "Select a Category");
    EXPECT_EQ(state->selection.AreaList[4], "Hidden Area");
    EXPECT_EQ(dialog.testList->count(), 0);
    // Loading the dialog also shows the blue backdrop over the whole primary screen.
    ASSERT_NE(session->Get<Backdrop>(), nullptr);
    EXPECT_TRUE(session->Get<Backdrop>()->isVisible());
    EXPECT_EQ(session->Get<Backdrop>()->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.quitCount, 0);
}

TEST_F(TestSelectionTest, HasTheDesignedLayout) {
    TestSelection& dialog = Load();
    EXPECT_EQ(dialog.windowTitle(), "Test Selection");
    // Sizes and positions are design values in twips, converted by Twips and TwipsRect.
    EXPECT_EQ(dialog.size(), QSize(Twips(5610), Twips(8535)));
    EXPECT_EQ(dialog.banner->geometry(), TwipsRect(240, 120, 5115, 3975));
    EXPECT_EQ(dialog.titleBox->geometry(), TwipsRect(240, 4680, 5115, 375));
    EXPECT_EQ(dialog.areaList->geometry(), TwipsRect(840, 5640, 3975, 360));
    EXPECT_EQ(dialog.testList->geometry(), TwipsRect(840, 6120, 3975, 1710));
    EXPECT_EQ(dialog.endButton->geometry(), TwipsRect(840, 7920, 1095, 375));
    EXPECT_EQ(dialog.okButton->geometry(), TwipsRect(3000, 7920, 1815, 375));
    EXPECT_EQ(dialog.endButton->text(), "End");
    EXPECT_EQ(dialog.okButton->text(), "OK");

    EXPECT_EQ(dialog.titleBox->text(), "Corvane");
    EXPECT_EQ(dialog.titleBox->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(dialog.titleBox->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(dialog.titleBox->font().pointSizeF(), 15.75);
    EXPECT_TRUE(dialog.titleBox->font().bold());
    EXPECT_EQ(BackColorOf(dialog.titleBox), 0x00E0E0E0u);
    EXPECT_DOUBLE_EQ(dialog.areaList->font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(dialog.testList->font().pointSizeF(), 9.75);
    EXPECT_TRUE(dialog.areaList->isEditable());

    EXPECT_EQ(dialog.banner->pixmap().size(), QSize(kBannerWidth, kBannerHeight));
    EXPECT_TRUE(dialog.banner->hasScaledContents());

    // Window colours as painted: grey dialog, blue backdrop.
    const QImage dialogShot = dialog.grab().toImage();
    EXPECT_EQ(dialogShot.pixelColor(2, 2), VbColor(0x00E0E0E0));
    const QImage backdropShot = session->Get<Backdrop>()->grab(QRect(0, 0, 10, 10)).toImage();
    EXPECT_EQ(backdropShot.pixelColor(5, 5), QColor(0, 0, 255));
}

TEST_F(TestSelectionTest, TabsFromOkToEndToTheAreasToTheTests) {
    TestSelection& dialog = Load();
    const QWidget* const stops[] = {dialog.okButton, dialog.endButton, dialog.areaList,
                                    dialog.testList};
    // Follows the focus chain from OK and records a stop when it is reached, unless it was the one
    // just recorded. The walk ends on returning to OK or after 8 entries, so a chain that never
    // returns cannot loop forever.
    std::vector<const QWidget*> order;
    QWidget* widget = dialog.okButton;
    do {
        for (const QWidget* stop : stops) {
            if (widget == stop && (order.empty() || order.back() != stop)) {
                order.push_back(stop);
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget != dialog.okButton && order.size() < 8);
    EXPECT_EQ(order, (std::vector<const QWidget*>(std::begin(stops), std::end(stops))));
    // The title box takes no focus, so Tab passes over it.
    EXPECT_EQ(dialog.titleBox->focusPolicy(), Qt::NoFocus);
}

TEST_F(TestSelectionTest, ChoosingAnAreaListsItsTestsUpToTheFirstEmptyField) {
    TestSelection& dialog = Load();
    ChooseArea(dialog, 0);
    // Air Law's list ends at ",,": Rules and Airspace are shown, while TestList keeps Hidden Test
    // at index 3.
    EXPECT_EQ(Items(*dialog.testList), (QStringList{"Rules", "Airspace"}));
    EXPECT_EQ(state->selection.TestList[3], "Hidden Test");
    // An empty line ends the list just as two commas do.
    ChooseArea(dialog, 1);
    EXPECT_EQ(Items(*dialog.testList), (QStringList{"Winds"}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TestSelectionTest, TypingIntoTheAreaBoxChoosesNothing) {
    TestSelection& dialog = Load();
    // Typing a name and then pressing Return or leaving the field selects no entry: the test list
    // stays empty, currentIndex stays -1, and no entry is added.
    dialog.areaList->lineEdit()->clear();
    QTest::keyClicks(dialog.areaList->lineEdit(), "Air Law");
    QTest::keyClick(dialog.areaList->lineEdit(), Qt::Key_Return);
    emit dialog.areaList->lineEdit()->editingFinished(); // as when the field loses the focus
    EXPECT_EQ(dialog.testList->count(), 0);
    EXPECT_EQ(dialog.areaList->currentIndex(), -1);
    EXPECT_EQ(dialog.areaList->count(), 3);
}

// One bad Meteorology category file: it is removed when exists is false, and otherwise written
// with fields lines.
struct BadCategory {
    const char* name;
    bool exists;
    int fields;
    friend void PrintTo(const BadCategory& c, std::ostream* os) { *os << c.name; }
};

class BadCategoryFileTest : public TestSelectionTest,
                            public ::testing::WithParamInterface<BadCategory> {};

TEST_P(BadCategoryFileTest, SaysThereAreNoTestsAndKeepsTheListShown) {
    // Air Law is chosen first, so its tests are on show when Meteorology's bad file is read. They
    // stay, with a single message and no quit.
    if (GetParam().exists) {
        WriteFile(bank_paths::CategoryFile("Meteorology"), Fields(GetParam().fields));
    } else {
        std::filesystem::remove(bank.Native(bank_paths::CategoryFile("Meteorology")));
    }
    TestSelection& dialog = Load();
    ChooseArea(dialog, 0);
    ChooseArea(dialog, 1);
    EXPECT_EQ(platform.messages, (std::vector<std::string>{kNoTests}));
    EXPECT_EQ(Items(*dialog.testList), (QStringList{"Rules", "Airspace"}));
    EXPECT_EQ(platform.quitCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BadCategoryFileTest,
                         ::testing::Values(BadCategory{"missing", false, 0},
                                           BadCategory{"fields_202", true, 202}),
                         test::CaseName{});

// All 201 fields are accepted and listed, whereas the 202 of the case above are refused.
TEST_F(TestSelectionTest, HoldsTwoHundredAndOneTests) {
    WriteFile(bank_paths::CategoryFile("Meteorology"), Fields(201));
    TestSelection& dialog = Load();
    ChooseArea(dialog, 1);
    EXPECT_EQ(dialog.testList->count(), 201);
    EXPECT_TRUE(platform.messages.empty());
}

// Choosing the third entry changes only the box's text: Air Law's tests and the state's TestList
// stay, and Trap is never listed.
TEST_F(TestSelectionTest, SelectPrimaryAreaChangesNothing) {
    TestSelection& dialog = Load();
    ChooseArea(dialog, 0);
    const auto tests = state->selection.TestList;
    ChooseArea(dialog, 2);
    EXPECT_EQ(dialog.areaList->currentText(), "Select primary area");
    EXPECT_EQ(Items(*dialog.testList), (QStringList{"Rules", "Airspace"}));
    EXPECT_EQ(state->selection.TestList, tests);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TestSelectionTest, OkWithoutATestAsksForOneAndDoesNothingElse) {
    TestSelection& dialog = Load();
    ChooseArea(dialog, 1);
    // OK with an area but no test asks for one and writes nothing into the selection, test or exam
    // tables.
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"Click a test before clicking OK."}));
    EXPECT_EQ(platform.quitCount, 0);
    EXPECT_EQ(session->Get<TestSelection>(), &dialog);
    EXPECT_TRUE(state->selection.SelectedArea.empty());
    EXPECT_TRUE(state->test.TestLabel.empty());
    EXPECT_TRUE(state->exam.QuestionLevel[0].empty());
}

TEST_F(TestSelectionTest, ADoubleClickWithoutATestReadsNoDefinition) {
    // An empty test name names no folder: the definition in the folder "Air Law\Set" is not read.
    bank.writer().WriteFile("C:\\Corvane\\TestSets\\Air Law\\Set\\TestData.txt",
                            "Nameless\r\n40\r\n40\r\n20\r\n1\r\n75\r\n");
    TestSelection& dialog = Load();
    ChooseArea(dialog, 0);
    const QRect list = dialog.testList->viewport()->rect();
    // Two items leave the bottom of the viewport empty, so this double click lands on no test. The
    // dialog reports the test as not prepared, reads no definition and ends with the arrow cursor.
    QTest::mouseDClick(dialog.testList->viewport(), Qt::LeftButton, {},
                       QPoint(list.width() / 2, list.height() - 4));
    EXPECT_EQ(platform.messages, (std::vector<std::string>{kNotPrepared}));
    EXPECT_EQ(state->test.TestLabel, "");
    EXPECT_EQ(platform.quitCount, 0);
    EXPECT_EQ(session->Get<TestSelection>(), &dialog);
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TestSelectionTest, AMissingDefinitionIsReportedAndTheDialogStays) {
    TestSelection& dialog = Load();
    ChooseArea(dialog, 0);
    // Airspace has no test definition, so OK reports it as not prepared and leaves the area, the
    // lists and the state as they were.
    ClickTest(dialog, 1);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(platform.messages, (std::vector<std::string>{kNotPrepared}));
    EXPECT_EQ(session->Get<TestSelection>(), &dialog);
    EXPECT_TRUE(state->selection.SelectedArea.empty());
    EXPECT_EQ(Items(*dialog.testList), (QStringList{"Rules", "Airspace"}));
    EXPECT_EQ(dialog.areaList->currentText(), "Air Law");
}

TEST_F(TestSelectionTest, OkComposesTheTestAndHandsTheDialogOver) {
    TestSelection& dialog = Load();
    ChooseArea(dialog, 1);
    ClickTest(dialog, 0);
    // Winds composes a 30-question paper into positions 0 to 29 with 30 points in all. Position 30
    // stays empty, and the dialog is gone from the session.
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.quitCount, 0);
    EXPECT_EQ(session->Get<TestSelection>(), nullptr);
    EXPECT_EQ(state->selection.SelectedArea, "Meteorology");
    EXPECT_EQ(state->test.TestMinutes, 60);
    EXPECT_EQ(state->exam.QuestionLevel[0], "Medium");
    EXPECT_EQ(state->exam.QuestionSetName[29], "Met");
    EXPECT_TRUE(state->exam.QuestionLevel[30].empty());
    // The exam window opens on the composed paper, waiting for Start.
    ASSERT_NE(session->Get<ExamWindow>(), nullptr);
    EXPECT_TRUE(session->Get<ExamWindow>()->isVisible());
    EXPECT_EQ(state->exam.TotalPoints, 30);
    EXPECT_FALSE(state->exam.QuestionText[29].empty());
}

TEST_F(TestSelectionTest, TheAreaIsTheTextOfTheAreaBoxWhenTheTestIsConfirmed) {
    TestSelection& dialog = Load();
    // Air Law lists a test named Winds too; its folder lies under Meteorology only.
    WriteFile(bank_paths::CategoryFile("Air Law"), "Winds\r\n");
    // After Air Law is chosen, the area box is retyped to Meteorology. The confirmed area is taken
    // from the box's text, so Winds is found under Meteorology.
    ChooseArea(dialog, 0);
    dialog.areaList->lineEdit()->clear();
    QTest::keyClicks(dialog.areaList->lineEdit(), "Meteorology");
    EXPECT_EQ(dialog.areaList->currentText(), "Meteorology");
    ClickTest(dialog, 0);
    QTest::mouseDClick(dialog.testList->viewport(), Qt::LeftButton, {},
                       dialog.testList->visualItemRect(dialog.testList->item(0)).center());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(state->selection.SelectedArea, "Meteorology");
    EXPECT_EQ(session->Get<TestSelection>(), nullptr);
}

TEST_F(TestSelectionTest, AShortageSaysSoAndEndsTheProgram) {
    // Clouds has only High and Medium pools, 20 questions each. With no Low questions the
    // composition falls short, which shows one message and quits once.
    test::WriteTestData(bank.writer(), "Meteorology", "Clouds",
                        {"Clouds", "40", "40", "20", "1", "75"});
    test::WriteLinks(bank.writer(), "Meteorology", "Clouds",
                     Join(Links("Met", 1, 20, "High", "1"), Links("Met", 21, 20, "Medium", "1")));
    WriteFile(bank_paths::CategoryFile("Meteorology"), "Winds,Clouds\r\n");
    TestSelection& dialog = Load();
    ChooseArea(dialog, 1);
    ClickTest(dialog, 1);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(platform.messages,
              (std::vector<std::string>{
                  "There is a shortage of test questions for this test at its current percentage "
                  "spread. As a result, this test preparation will be terminated."}));
    EXPECT_EQ(platform.quitCount, 1);
}

TEST_F(TestSelectionTest, EndEndsTheProgramAtOnce) {
    TestSelection& dialog = Load();
    // End quits once with no message, and closing the window in the next test does the same.
    QTest::mouseClick(dialog.endButton, Qt::LeftButton);
    EXPECT_EQ(platform.quitCount, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TestSelectionTest, ClosingTheWindowIsEnd) {
    TestSelection& dialog = Load();
    dialog.close();
    EXPECT_EQ(platform.quitCount, 1);
    EXPECT_TRUE(platform.messages.empty());
}

// reason is the text expected in brackets at the end of the message.
struct BadPrimary {
    const char* name;
    bool exists;
    int fields;
    std::string reason;
    friend void PrintTo(const BadPrimary& c, std::ostream* os) { *os << c.name; }
};

class BadPrimaryListTest : public TestSelectionTest,
                           public ::testing::WithParamInterface<BadPrimary> {};

TEST_P(BadPrimaryListTest, NamesTheFileAndEndsTheProgram) {
    const std::string path = bank_paths::PrimaryList();
    if (GetParam().exists) {
        WriteFile(path, Fields(GetParam().fields));
    } else {
        std::filesystem::remove(bank.Native(path));
    }
    // Loading on a bad primary list shows one message naming the file's native path and the
    // reason. It quits once and leaves the dialog hidden.
    TestSelection& dialog = Load();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "Corvane cannot start: the list of subject areas " +
                                        bank.Native(path).string() + " could not be read (" +
                                        GetParam().reason + ").");
    EXPECT_EQ(platform.quitCount, 1);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Files, BadPrimaryListTest,
                         ::testing::Values(BadPrimary{"missing", false, 0, "file not found"},
                                           BadPrimary{"fields_202", true, 202,
                                                      "more than 201 fields"}),
                         test::CaseName{});

TEST_F(TestSelectionTest, TheBannerIsAPictureOfItsOwn) {
    const QImage banner = DrawBanner();
    EXPECT_EQ(banner.size(), QSize(kBannerWidth, kBannerHeight));
    // Sky above, ground below: not one flat colour.
    const QColor top = banner.pixelColor(10, 5);
    const QColor bottom = banner.pixelColor(10, kBannerHeight - 5);
    // Near the top, blue exceeds red; near the bottom, the picture is darker than at the top.
    EXPECT_GT(top.blue(), top.red());
    EXPECT_LT(bottom.lightness(), top.lightness());
}

} // namespace
} // namespace corvane
