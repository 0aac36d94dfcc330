#include "authoring/bank_writer.h"
#include "core/bank/bank_paths.h"
#include "core/bank/read_whole_file.h"
#include "outside_folder.h"
#include "tests/support/bank_snapshot.h"
#include "tests/support/case_name.h"
#include "tests/ui/sample_bank_fixture.h"
#include "ui/common/bank_text.h"

#include <QListWidget>
#include <functional>

namespace corvane::test {
namespace {

namespace paths = bank_paths;

constexpr const char* kClimbArea = "PPL Aeroplane";
constexpr const char* kClimbTest = "Principles of Flight";
constexpr const char* kClimbSet = "PrinciplesOfFlight";
constexpr const char* kTrapText = "TRAP-TEXT";

// What the journey chooses in the test selection; no test: only the area.
struct Choice {
    std::string area;
    std::string test;
};

// Names read from the bank that would lead out of it, each to a trap beside the bank that,
// were it read, would give the candidate something to see (test names, a paper).
struct ClimbingName {
    const char* name;
    std::function<Choice(const BankWriter&, OutsideFolder&)> fault;
    std::string message; // empty: the paper is sat as usual
};

// From a folder two levels below the root, climbing to the folder beside the bank.
std::string Up(const OutsideFolder& outside, int levels) {
    std::string up;
    for (int k = 0; k < levels; ++k) {
        up += "..\\";
    }
    return up + outside.name() + "\\";
}

void Append(const BankWriter& w, const std::string& file, const std::string& line) {
    // Rereads the whole file and writes it back with the line and a CRLF added, so the new name
    // becomes the file's last entry.
    w.WriteFile(file, ReadWholeFile(w.root(), file) + line + "\r\n");
}

const ClimbingName kClimbingNames[] = {
    {"area",
     [](const BankWriter& w, OutsideFolder& outside) {
         const std::string area = Up(outside, 3) + "Area";
         Append(w, paths::PrimaryList(), area);
         outside.WriteTrap("Area.txt", "TRAP-TEXT\r\n"); // a test list of kTrapText
         return Choice{area, {}};
     },
     "There are no Tests entered for this Phase."},
    {"test",
     [](const BankWriter& w, OutsideFolder& outside) {
         const std::string test = Up(outside, 3) + "Climber";
         Append(w, paths::CategoryFile(kClimbArea), test);
         std::filesystem::copy(w.root().Native(paths::TestFolder(kClimbArea, kClimbTest)),
                               outside.path() / "ClimberSet");
         // A definition labelled kTrapText.
         outside.WriteTrap("ClimberSet/TestData.txt", "TRAP-TEXT\r\n40\r\n40\r\n20\r\n1\r\n75\r\n");
         outside.SetTraps(outside.path() / "ClimberSet");
         return Choice{kClimbArea, test};
     },
     "A Test-set has not been prepared for this test!"},
    {"set",
     [](const BankWriter& w, OutsideFolder& outside) {
         const std::string set = Up(outside, 2) + kClimbSet;
         const std::string links = paths::QuestionLinkFile(kClimbArea, kClimbTest);
         std::string text = ReadWholeFile(w.root(), links);
         for (std::size_t at = 0; (at = text.find(kClimbSet, at)) != std::string::npos;
              at += set.size()) {
             text.replace(at, std::string_view(kClimbSet).size(), set);
         }
         w.WriteFile(links, text);
         // A full copy of the real set sits where the climbing name leads, so the name points at a
         // usable set and only the traps can show that it was read.
         std::filesystem::copy(w.root().native() / "QuestionSet" / kClimbSet,
                               outside.path() / kClimbSet,
                               std::filesystem::copy_options::recursive);
         outside.SetTraps(outside.path() / kClimbSet);
         return Choice{kClimbArea, kClimbTest};
     },
     "A Test-set has not been prepared for this test!"},
    {"disabled_entry",
     [](const BankWriter& w, OutsideFolder& outside) {
         std::string disabled;
         // Replaces the whole disabled list with entries 1 to 35, each naming the climbing set;
         // the expected message is empty, so the paper must still open as usual.
         for (int n = 1; n <= 35; ++n) {
             disabled += std::to_string(n) + "," + Up(outside, 2) + kClimbSet + "\r\n";
         }
         w.WriteFile(paths::DisabledList(), disabled);
         return Choice{kClimbArea, kClimbTest};
     },
     ""},
};

class ClimbingNameJourneyTest : public SampleBankFixture,
                                public ::testing::WithParamInterface<ClimbingName> {};

TEST_P(ClimbingNameJourneyTest, IsAFileNotFoundAndNothingOutsideTheBankIsRead) {
    const ClimbingName& c = GetParam();
    OutsideFolder outside(bank.root());
    const Choice choice = c.fault(BankWriter(bank.root()), outside);
    const bool accessTimesTell = outside.TrapsRecordReading();
    // Taken after the fault's own writes, so at the end only changes made by the journey itself
    // can differ.
    const BankSnapshot before = SnapshotOf(bank.root().native());

    ChooseArea(FromBankText(choice.area));
    if (!choice.test.empty()) {
        Confirm(FromBankText(choice.area), FromBankText(choice.test));
    }

    if (c.message.empty()) {
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_NE(session.Get<ExamWindow>(), nullptr);
    } else {
        EXPECT_EQ(platform.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(session.Get<ExamWindow>(), nullptr);
        EXPECT_TRUE(session.Get<TestSelection>() && session.Get<TestSelection>()->isVisible());
    }
    if (const TestSelection* dialog = session.Get<TestSelection>()) {
        EXPECT_TRUE(dialog->testList
                        ->findItems(QString::fromLatin1(kTrapText),
                                    Qt::MatchContains | Qt::MatchCaseSensitive)
                        .isEmpty());
    }
    EXPECT_EQ(state->test.TestLabel.find(kTrapText), std::string::npos);
    if (accessTimesTell) {
        EXPECT_TRUE(outside.TrapsUntouched());
    }
    EXPECT_EQ(SnapshotOf(bank.root().native()), before);
}

INSTANTIATE_TEST_SUITE_P(Names, ClimbingNameJourneyTest, ::testing::ValuesIn(kClimbingNames),
                         CaseName{});

} // namespace
} // namespace corvane::test
