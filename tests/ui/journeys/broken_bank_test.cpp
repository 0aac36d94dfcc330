/*
 * Runs candidate journeys over a copy of the sample bank with one fault written into it, once for
 * each kBrokenBanks entry. Each case applies its fault, snapshots the bank's files, and walks to
 * its Stage, without the power to override permissions where the case asks. It then checks four
 * things: the one message it expects or none, whether the program quit, that the next step the
 * rules allow still works, and that the bank's files are exactly as they were before the walk.
 * Faults on the whole set go through ForEachQuestion, so whichever questions a paper draws, it
 * meets them.
 */
#include "authoring/bank_writer.h"
#include "core/bank/bank_paths.h"
#include "tests/support/bank_snapshot.h"
#include "tests/support/case_name.h"
#include "tests/ui/sample_bank_fixture.h"
#include "ui/common/clickable_label.h"
#include "ui/figures/figure_window.h"
#include "ui/results/references_window.h"
#include "unprivileged.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

namespace corvane::test {
namespace {

namespace paths = bank_paths;
using paths::QuestionFile;

// The sample bank's "Principles of Flight" test draws only from this set of 35 questions, so a
// fault written into every question of the set is met by every paper of the test.
constexpr const char* kSet = "PrinciplesOfFlight";
// Questions are numbered 1 to 35, and both ForEachQuestion and the link file below rely on this
// count.
constexpr int kSetQuestions = 35;
const QString kArea = QStringLiteral("PPL Aeroplane");
const QString kTest = QStringLiteral("Principles of Flight");

void ForEachQuestion(const std::function<void(int)>& fault) {
    for (int n = 1; n <= kSetQuestions; ++n) {
        fault(n);
    }
}

// How far the candidate goes on the broken bank.
enum class Stage {
    Start,         // the program starts
    ChooseArea,    // ... and the area with the broken category file is chosen
    ChooseTest,    // ... and the test is confirmed
    ShowFigure,    // ... the paper started and question 1's first figure chosen
    ReviewFirstRow // ... the paper finished and the first result row reviewed
};

struct BrokenBank {
    const char* name;
    // Writes the fault into the bank through the writer, before the snapshot is taken.
    std::function<void(const BankWriter&)> fault;
    Stage stage;
    std::string message;       // part of what the candidate is told; empty: nothing
    bool quits = false;        // the rules end the program here
    bool unprivileged = false; // the journey is made without the power to override permissions
};

std::string TestFile(const char* file) {
    return paths::TestFolder("PPL Aeroplane", "Principles of Flight") + file;
}

const BrokenBank kBrokenBanks[] = {
    {"primary_missing",
     [](const BankWriter& w) { std::filesystem::remove(w.root().Native(paths::PrimaryList())); },
     Stage::Start, "Corvane cannot start: the list of subject areas", true},
    {"category_missing",
     [](const BankWriter& w) {
         std::filesystem::remove(w.root().Native(paths::CategoryFile("PPL Aeroplane")));
     },
     Stage::ChooseArea, "There are no Tests entered for this Phase."},
    {"testdata_five_fields",
     [](const BankWriter& w) { w.WriteFile(TestFile("TestData.txt"), "POF,30,40,30,6\r\n"); },
     Stage::ChooseTest, "A Test-set has not been prepared for this test!"},
    {"percentage_not_a_number",
     [](const BankWriter& w) {
         // One value per line, with the second value not a number.
         w.WriteFile(TestFile("TestData.txt"), "POF\r\nthirty\r\n40\r\n30\r\n6\r\n75\r\n");
     },
     Stage::ChooseTest, "A Test-set has not been prepared for this test!"},
    {"points_missing",
     [](const BankWriter& w) {
         // Only question 7 loses its points file, and the test still cannot be prepared.
         std::filesystem::remove(
             w.root().Native(paths::QuestionFilePath(QuestionFile::Points, kSet, 7)));
     },
     Stage::ChooseTest, "A Test-set has not been prepared for this test!"},
    {"links_2100",
     [](const BankWriter& w) {
         // The 2100 lines cycle through the 35 questions. k % 35 + 1 gives 1 for k = 0, 35 for k =
         // 34 and 1 again for k = 35, so each question is linked 60 times.
         std::string links;
         for (int k = 0; k < 2100; ++k) {
             links +=
                 "0," + std::string(kSet) + "," + std::to_string(k % kSetQuestions + 1) + ",0\r\n";
         }
         w.WriteFile(TestFile("QuestionLink.txt"), links);
     },
     Stage::ChooseTest, "A Test-set has not been prepared for this test!"},
    {"question_missing",
     [](const BankWriter& w) {
         ForEachQuestion([&](int n) {
             std::filesystem::remove(
                 w.root().Native(paths::QuestionFilePath(QuestionFile::Question, kSet, n)));
         });
     },
     Stage::ChooseTest, "This paper cannot be sat: the question file"},
    {"question_is_a_folder",
     [](const BankWriter& w) {
         ForEachQuestion([&](int n) {
             // The file is removed and a folder made at its path, so the path exists but cannot be
             // read as a file.
             const auto file =
                 w.root().Native(paths::QuestionFilePath(QuestionFile::AnswerB, kSet, n));
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         });
     },
     Stage::ChooseTest, "This paper cannot be sat: the question file"},
    {"correct_empty",
     [](const BankWriter& w) {
         ForEachQuestion([&](int n) {
             w.WriteFile(paths::QuestionFilePath(QuestionFile::Correct, kSet, n), "");
         });
     },
     Stage::ChooseTest, "This paper cannot be sat"},
    {"points_all_zero",
     [](const BankWriter& w) {
         ForEachQuestion([&](int n) {
             // Every question is worth 0 points. Apart from primary_missing, this is the only case
             // where the program is expected to quit.
             w.WriteFile(paths::QuestionFilePath(QuestionFile::Points, kSet, n), "0\r\n");
         });
     },
     Stage::ChooseTest, "There is a shortage of test questions", true},
    {"question_text_200kb",
     [](const BankWriter& w) {
         std::string text;
         // The loop stops at the first length of 204800 bytes or more. No message is expected, and
         // the journey goes on as far as the results.
         while (text.size() < 200 * 1024) {
             text += "Which of the following statements about the polar curve is correct? ";
         }
         ForEachQuestion([&](int n) {
             w.WriteScrambled(paths::QuestionFilePath(QuestionFile::Question, kSet, n), text);
         });
     },
     Stage::ReviewFirstRow, ""},
    {"comments_missing",
     [](const BankWriter& w) {
         ForEachQuestion([&](int n) {
             std::filesystem::remove(w.root().Native(paths::RefsFile(kSet, n, "Comments.txt")));
         });
     },
     Stage::ReviewFirstRow, "There is no refference for this question."},
    {"figure_missing",
     [](const BankWriter& w) {
         ForEachQuestion([&](int n) {
             w.WriteFigureIndex(paths::RefsFile(kSet, n, "FigArray.txt"), {"no_such_figure"});
         });
     },
     Stage::ShowFigure, "was not found"},
    {"figure_not_a_jpeg",
     [](const BankWriter& w) {
         // These bytes start like a stored figure's but decode to no picture.
         w.WriteFile(paths::FigureFile("not_a_picture"), "aaaa this is no picture at all");
         ForEachQuestion([&](int n) {
             // Each question's index names just this one figure, so the item Walk chooses is the
             // faulty one.
             w.WriteFigureIndex(paths::RefsFile(kSet, n, "FigArray.txt"), {"not_a_picture"});
         });
     },
     Stage::ShowFigure, "cannot be shown"},
    {"figure_name_climbs_out",
     [](const BankWriter& w) {
         ForEachQuestion([&](int n) {
             // This name steps up out of the figure folder with backslashes, and it is expected to
             // be reported as not found.
             w.WriteFigureIndex(paths::RefsFile(kSet, n, "FigArray.txt"),
                                {"..\\..\\History\\Disabled"});
         });
     },
     Stage::ShowFigure, "was not found"},
    {"figure_read_only",
     [](const BankWriter& w) {
         ForEachQuestion([&](int n) {
             w.WriteFigureIndex(paths::RefsFile(kSet, n, "FigArray.txt"), {"drag_speed"});
         });
         // The file is read-only for owner, group and others. Run unprivileged, the program cannot
         // override this, yet the figure must still show with no message.
         std::filesystem::permissions(w.root().Native(paths::FigureFile("drag_speed")),
                                      std::filesystem::perms::owner_read |
                                          std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
     },
     Stage::ShowFigure, "", false, true},
    {"correct_names_empty_answer",
     [](const BankWriter& w) {
         ForEachQuestion([&](int n) {
             w.WriteScrambled(paths::QuestionFilePath(QuestionFile::AnswerD, kSet, n), "");
             // Answer D is empty while the correct-answer file names d.
             w.WriteScrambled(paths::QuestionFilePath(QuestionFile::Correct, kSet, n), "d");
         });
     },
     Stage::ChooseTest, "names an empty answer."},
};

class BrokenBankJourneyTest : public SampleBankFixture,
                              public ::testing::WithParamInterface<BrokenBank> {
protected:
    void Walk(Stage stage) {
        if (stage == Stage::Start) {
            session.Load<TestSelection>();
            return;
        }
        if (stage == Stage::ChooseArea) {
            ChooseArea(kArea);
            return;
        }
        // Every later stage starts by confirming the test. A null form means the confirmation was
        // refused, and the walk ends there.
        ExamWindow* form = Confirm(kArea, kTest);
        if (stage == Stage::ChooseTest || !form) {
            return;
        }
        QTest::mouseClick(form->startButton, Qt::LeftButton);
        if (stage == Stage::ShowFigure) {
            ASSERT_GT(form->figureList->count(), 0);
            // Item 0 is made current and the handler is called directly, as a pick from the list
            // would do.
            form->figureList->setCurrentIndex(0);
            form->OnFigureChosen();
            return;
        }
        FinishAndGetResult(*form).OnAreaClicked(0);
    }

    // Where the rules let the candidate go on, the next step works.
    void ExpectUsable(Stage stage) {
        switch (stage) {
        case Stage::Start:
            return;
        case Stage::ChooseArea:
        case Stage::ChooseTest:
            // The dialog stays, and a test of sound sets can be sat.
            ASSERT_NE(session.Get<TestSelection>(), nullptr);
            EXPECT_TRUE(session.Get<TestSelection>()->isVisible());
            // A test from another area, whose sets are sound, must still be confirmable.
            EXPECT_NE(
                Confirm(QStringLiteral("Refresher Papers"), QStringLiteral("Air Law Refresher")),
                nullptr);
            return;
        case Stage::ShowFigure: {
            // The figure is shown, or, where it cannot be, no picture stands in for it; the
            // paper goes on.
            if (GetParam().message.empty()) {
                // An empty expected message means the figure was meant to show.
                ASSERT_NE(session.Get<FigureWindow>(), nullptr);
                EXPECT_FALSE(session.Get<FigureWindow>()->picture->pixmap().isNull());
            } else {
                EXPECT_EQ(session.Get<FigureWindow>(), nullptr);
            }
            ExamWindow& form = *session.Get<ExamWindow>();
            // Next must still move the paper on, leaving CurrentQuestion at 1.
            QTest::mouseClick(form.nextButton, Qt::LeftButton);
            EXPECT_EQ(exam().CurrentQuestion, 1);
            return;
        }
        case Stage::ReviewFirstRow:
            ASSERT_NE(session.Get<ResultWindow>(), nullptr);
            QTest::mouseClick(session.Get<ResultWindow>()->endButton, Qt::LeftButton); // End
            // End returns to the test selection, which must be visible again.
            ASSERT_NE(session.Get<TestSelection>(), nullptr);
            EXPECT_TRUE(session.Get<TestSelection>()->isVisible());
            return;
        }
    }
};

TEST_P(BrokenBankJourneyTest, SaysWhatIsWrongStaysUsableAndWritesNothing) {
    const BrokenBank& c = GetParam();
    // The fault goes in before the snapshot, so the snapshot holds the broken bank and any later
    // change was made by the program.
    c.fault(BankWriter(bank.root()));
    const BankSnapshot before = SnapshotOf(bank.root().native());

    {
        // The scope ends with the walk, so the checks below and the second snapshot run with
        // normal rights again.
        const Unprivileged rights(c.unprivileged);
        Walk(c.stage);
    }

    if (c.message.empty()) {
        // gtest evaluates the streamed text only when the check fails, so front() is read only
        // when a message exists.
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    } else {
        // Exactly one message is allowed, and it must contain the case's text.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages.front().find(c.message), std::string::npos)
            << platform.messages.front();
    }
    // Quitting is checked both ways: a case that does not expect to quit must not quit.
    EXPECT_EQ(platform.quitCount, c.quits ? 1 : 0);
    if (!c.quits) {
        // A program that has quit has no next step to try.
        ExpectUsable(c.stage);
    }
    // The bank must match the snapshot byte for byte, so any figure file the program writes while
    // showing it must end as stored.
    EXPECT_EQ(SnapshotOf(bank.root().native()), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenBankJourneyTest, ::testing::ValuesIn(kBrokenBanks),
                         CaseName{});

} // namespace
} // namespace corvane::test
