/*
 * Breaks the exam fixture's bank in one of four ways and drives the program until it reports the
 * broken file. Provoke sets up the fault and takes the program as far as the message. The test
 * then converts the case's bank-form path to a native path under the data root. It checks that
 * this path starts with the root and that the single message shown contains exactly that path
 * between the case's before and after texts.
 */
#include "core/bank/bank_paths.h"
#include "tests/support/case_name.h"
#include "tests/ui/exam/exam_fixture.h"
#include "ui/exam/exam_window.h"

#include <QComboBox>
#include <filesystem>

namespace corvane::test {
namespace {

enum class Fault { NoAreaList, MissingQuestionFile, MissingFigure, FigureThatDoesNotDecode };

struct MessageCase {
    const char* name;
    Fault fault;
    std::string file; // the bank's own (Windows) form of the file the message names
    std::string before, after;
};

// A message about a bank file names the file as it is on this machine, under the data root
// the program was given, never in the bank's own C:\Corvane\ form.
class BankFileMessageTest : public ExamFixture, public ::testing::WithParamInterface<MessageCase> {
protected:
    void Provoke(Fault fault) {
        switch (fault) {
        case Fault::NoAreaList:
            // With the list of areas removed, loading the selection window is enough to produce
            // the message.
            std::filesystem::remove(bank.Native(bank_paths::PrimaryList()));
            session.Load<TestSelection>();
            return;
        case Fault::MissingQuestionFile:
            // A paper is written before its question file for bank number 2 is deleted; opening
            // the exam window then tries to read that file.
            WritePaper(2);
            std::filesystem::remove(bank.Native(
                bank_paths::QuestionFilePath(bank_paths::QuestionFile::Question, kSet, 2)));
            session.Load<TestSelection>();
            session.OpenExamWindow(kTestName);
            return;
        case Fault::MissingFigure:
        case Fault::FigureThatDoesNotDecode: {
            WritePaper(1);
            // The reference file gets eleven fields, with figure c13 first and the rest empty.
            bank.writer().WriteFields(bank_paths::RefsFile(kSet, 1, "FigArray.txt"),
                                      {"c13", "", "", "", "", "", "", "", "", "", ""});
            // For MissingFigure no file is written, so c13 is simply absent; for the other fault
            // the file exists but holds text rather than a picture.
            if (fault == Fault::FigureThatDoesNotDecode) {
                bank.writer().WriteFile(bank_paths::FigureFile("c13"), "aaaa not a picture");
            }
            ExamWindow& form = OpenAndStart();
            // The first figure is selected and the handler is called directly, which makes the
            // window try to load c13.
            form.figureList->setCurrentIndex(0);
            form.OnFigureChosen();
            return;
        }
        }
    }
};

TEST_P(BankFileMessageTest, NamesTheFileAsItIsOnThisMachine) {
    const MessageCase& c = GetParam();
    Provoke(c.fault);
    const std::string native = bank.Native(c.file).string();
    // A result of 0 from rfind at position 0 means the native path begins with the data root.
    ASSERT_EQ(native.rfind(bank.root().native().string(), 0), 0u);
    // The vector comparison also requires that this is the only message shown.
    EXPECT_EQ(platform.messages, std::vector<std::string>{c.before + native + c.after});
}

INSTANTIATE_TEST_SUITE_P(
    Messages, BankFileMessageTest,
    ::testing::Values(
        MessageCase{"NoAreaList", Fault::NoAreaList, bank_paths::PrimaryList(),
                    "Corvane cannot start: the list of subject areas ",
                    " could not be read (file not found)."},
        MessageCase{"MissingQuestionFile", Fault::MissingQuestionFile,
                    bank_paths::QuestionFilePath(bank_paths::QuestionFile::Question, "Met", 2),
                    "This paper cannot be sat: the question file ", " cannot be read."},
        MessageCase{"MissingFigure", Fault::MissingFigure, bank_paths::FigureFile("c13"),
                    "The figure file ", " was not found."},
        MessageCase{"FigureThatDoesNotDecode", Fault::FigureThatDoesNotDecode,
                    bank_paths::FigureFile("c13"), "The figure file ", " cannot be shown."}),
    CaseName{});

} // namespace
} // namespace corvane::test
